#pragma once
// The running consumption of an occupied court "个人消费明细查询": the court's
// lines on its open bill with their total, beside a tree of the occupied
// courts by court type from which another court can be picked.
#include "data/rowset.h"
#include "finance/courtconsumption.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class RowSetModel;

class TxfmxForm : public QDialog {
    Q_OBJECT
public:
    TxfmxForm();

    // What the court pop-up's "消费明细" fills for the chosen court: refuses
    // no court and a court that is not occupied (shown), then the guest
    // count, the tree and the court's lines. False when nothing is to be
    // shown (a refusal, or no open bill on the court).
    bool PrepareForCourt(const QString &courtNo);

    QLabel *Panel4;     // 在场宾客人数
    QLineEdit *Edit1;   // 指定场地
    QTreeWidget *TreeView1;
    QLabel *Label2;         // 消费合计
    QLabel *Label3;         // 所在场地
    QPushButton *BitBtn1;   // 打印
    QTableView *DBGrid1;

    const RowSet &lines() const;

    void TreeView1Click();   // a court node shows its lines
    void Edit1KeyPress();    // Enter: the node of the typed number, and its court's lines
    void BitBtn1Click();     // 打印
    // billChanged: while shown, the court's lines and total read again on the
    // same row when the change reaches them; a bill no longer open on the
    // court leaves no lines
    void FollowBillChange(const QString &billNo, const QString &courtNo);

protected:
    void done(int r) override;

private:
    void fillTree(const QString &courtNo);
    QTreeWidgetItem *nodeOf(const QString &text) const;
    // false when the court has no open bill (nothing changes)
    bool showCourt(const QString &courtNo);
    void showLines(const QString &courtNo, const Queries::CourtConsumption &c);

    RowSetModel *m_model;
    QString m_shownCourt, m_shownBill;
};
