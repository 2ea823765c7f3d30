#pragma once
#include "data/money.h"
#include "data/rowset.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class RowSetModel;

// The counter sale "超市销售": goods sold over the counter without a court.
// An optional member, goods picked from a searchable list with a quantity
// each, lines corrected or deleted, then handed to the POS checkout.
class TcsxsForm : public QDialog {
    Q_OBJECT
public:
    TcsxsForm();
    void FormCreate();

    // The main window's "超市销售" (after its rights check): a fresh sale with
    // the number it would get, shown modally.
    void OpenSale();
    // A fresh, empty walk-in sale with the next number (also after a booking).
    // False when the day has no number left: the refusal was shown and the
    // sale is emptied all the same.
    bool ResetSale();

    bool IsPickerShown() const;
    bool IsQuantityEditorShown() const;
    const RowSet &ShownLines() const;
    const RowSet &ShownGoods() const;
    Money SaleTotal() const { return FSaleTotal; }
    bool PayByCard() const { return FPayByCard; }

    QGroupBox *GroupBox1;
    QLineEdit *Edit1;   // 会员编号
    QLabel *Label4;     // 当前积分： / 卡内余额： / 卡次数：
    QLabel *Label6;     // member name (card type)
    QLabel *Label7;     // level
    QLabel *Label8;     // points, balance or uses
    QLineEdit *Edit2;   // 打折比率
    QGroupBox *GroupBox2;
    QLineEdit *Edit3;   // 流水号
    QLineEdit *Edit4;   // 添加商品
    QLineEdit *Edit5;   // 点单数量
    QTabWidget *PageControl1;
    QWidget *TabSheet1;
    QTableView *DBGrid1;
    RowSetModel *DBGrid1Model;
    QPushButton *BitBtn1;   // 修改商品
    QPushButton *BitBtn2;   // 删除商品
    QPushButton *BitBtn3;   // 开始结账
    QPushButton *BitBtn4;   // 取消退出
    QFrame *Panel1;         // goods picker
    QTableView *DBGrid2;
    RowSetModel *DBGrid2Model;
    QPushButton *BitBtn5;   // 确定
    QPushButton *BitBtn6;   // 取消
    QFrame *Panel2;         // quantity editor
    QLabel *Label14;        // item name
    QLineEdit *Edit6;
    QPushButton *BitBtn7;   // 确定
    QPushButton *BitBtn8;   // 取消

public Q_SLOTS:
    void Edit1KeyPress();   // Enter: the member entry
    void Edit4Click();
    void Edit4Change();
    void BitBtn1Click();   // also a double-click on a line
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();   // also a double-click on an item
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showLines(int keepRow);
    void showPicker();
    void closePicker();
    void walkIn();
    void focusMemberBox();
    int currentLine() const;
    void placePanels();

    bool FPayByCard = false;
    // the member accepted on Enter; empty for a walk-in sale, whatever the
    // member box shows
    QString FMemberNo;
    Money FSaleTotal;
    bool FGoodsOpen = false;
    RowSet FGoods;
};
