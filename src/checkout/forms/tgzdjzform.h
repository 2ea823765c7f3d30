#pragma once
// The bills left on account "挂帐单结帐": the list with the lines of the
// bill chosen, a filter by member, the printed list, and the settlement of a
// bill — through the cashier window in settle-on-account mode, or for a
// count-card member through the count-card lines and the combined payment.
// Opened by the main window's "已挂帐单结帐" and the query hub's "挂帐单查询",
// each setting the caption to its own name.
#include "data/rowset.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RowSetModel;

class TgzdjzForm : public QDialog {
    Q_OBJECT
public:
    TgzdjzForm();

    // The openers: the list read again, its first bill's lines, the search
    // box emptied, the caption set; shown modally.
    void Open(const QString &caption);
    void Prepare(const QString &caption);

    QLabel *Label1;
    QLineEdit *Edit1;            // 宾客编号/姓名
    QPushButton *SpeedButton1;   // 查询
    QPushButton *SpeedButton2;   // 结帐
    QPushButton *SpeedButton3;   // 刷新
    QPushButton *SpeedButton4;   // 打印
    QPushButton *SpeedButton6;   // 退出
    QLabel *Panel3;              // 会员挂帐单
    QTableView *DBGrid1;
    QLabel *Panel1;   // 消费明细
    QTableView *DBGrid2;

    // the bills as listed now (with the filter)
    const RowSet &shownBills() const;

public Q_SLOTS:
    void DBGrid1CellClick();
    void DBGrid1DblClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton6Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void reloadList();   // the query again, without filter
    void showBills(const RowSet &bills);
    void loadLines();   // the lines of the current bill
    QString currentBillNo() const;
    RowSet m_all;
    RowSetModel *m_bills = nullptr;
    RowSetModel *m_lines = nullptr;
};
