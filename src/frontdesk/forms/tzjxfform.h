#pragma once
#include "data/money.h"
#include "data/rowset.h"
#include "frontdesk/billlines.h"

#include <QDialog>

class QLineEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class RowSetModel;

// The open-bill editor "增加消费" of one occupied court.
class TzjxfForm : public QDialog {
    Q_OBJECT
public:
    TzjxfForm();

    QLineEdit *Edit1;       // 项目搜索
    QLineEdit *Edit2;       // 消费数量
    QLabel *Label3;         // 消费场地
    QPushButton *BitBtn7;   // 加单 (left)
    QTabWidget *PageControl1;
    QTableView *DBGrid1;      // goods list
    QTreeWidget *TreeView1;   // goods tree
    QLabel *Panel4;
    QTableView *DBGrid2;   // bill lines
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn5, *BitBtn4, *BitBtn6;
    RowSetModel *goodsModel, *billModel;

    QString FBillNo, FCourtNo;
    QString FItemCode, FItemName;
    Money FUnitPrice;

    // Readies the editor for one court (without showing it).
    void PrepareBillEditor(const QString &courtNo);
    void ReloadBillLines();
    // billChanged: while shown, the lines read again on the same row when
    // the change reaches this court's lines of the bill
    void FollowBillChange(const QString &billNo, const QString &courtNo);

    void ChooseGoodsRow(int row);
    void ChooseTreeNode(QTreeWidgetItem *node);
    void Edit1Change();
    void AddLineClick();   // 加单
    void BitBtn2Click();   // 退单
    void BitBtn3Click();   // 赠单
    void BitBtn5Click();   // 转单
    void BitBtn4Click();   // 打印
    void BitBtn6Click();   // 退出
    void SelectBillLine(int row);

protected:
    void done(int r) override;

private:
    void clearChoice();
    void fillTree();
    void applyFilter();
    int selectedBillRow() const;
    std::optional<BillLine> selectedLine() const;
    RowSet m_goods;
};

// The editor's openers (tool button and pop-up item "增加消费"): refuses
// without a court or on a court that is not occupied, then shows the editor.
void OpenBillEditorFor(const QString &courtNo);
// The board's double-click on an occupied court: no checks.
void ShowBillEditor(const QString &courtNo);
