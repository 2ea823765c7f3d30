#pragma once
#include "data/money.h"
#include "data/rowset.h"
#include "goods/draftlines.h"

#include <QDialog>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RowSetModel;

// The goods picker "增加商品": the stock-tracked goods, searched by a part of
// their code or name, picked one at a time through the line dialog into the
// pick list; "保存" appends the picks to the entry window's draft.
class TcgjhzjspForm : public QDialog {
    Q_OBJECT
public:
    TcgjhzjspForm();
    void FormCreate();

    // An entry window's add button: the captions of its kind, the pick mode
    // (1 purchase, 2 return, 3 transfer, loss or overage), the picks emptied;
    // shows the picker. The sum of the amounts added to the draft by "保存",
    // none when the picker was left otherwise.
    std::optional<Money> PickFor(const QString &pickCaption, const QString &listCaption, int pickMode);

    const RowSet &GoodsShown() const;
    const std::vector<DraftLine> &PicksShown() const { return FPicks; }
    int CurrentGoodsRow() const;   // -1: none

    QLabel *Panel1;             // 商品项目
    QLineEdit *Edit1;           // 项目编码/名称
    QLabel *Label2;             // the name of the goods row last taken
    QLineEdit *CurrencyEdit1;   // 单价
    QLineEdit *Edit2;           // 数量
    QPushButton *BitBtn1;       // pick ("采购", "退货", ...)
    QTableView *DBGrid1;        // goods
    RowSetModel *DBGrid1Model;
    QLabel *Panel4;        // title of the pick list
    QTableView *DBGrid2;   // picks
    RowSetModel *DBGrid2Model;
    QPushButton *BitBtn2;   // 保存
    QPushButton *BitBtn3;   // 删除
    QPushButton *BitBtn4;   // 取消

    int FPickMode = 0;

public Q_SLOTS:
    void Edit1Change();
    void BitBtn1Click();   // also a double click or Enter on a goods row
    void BitBtn2Click();
    void BitBtn3Click();

private:
    void takeGoodsRow(int row);
    void showPicks(int keepRow);
    void closeLists();

    bool FOpen = false;
    RowSet FGoods;
    std::vector<DraftLine> FPicks;
    std::optional<Money> FAdded;
};
