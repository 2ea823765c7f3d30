#pragma once
// The count-card lines of a checkout "预结帐单中的计次卡消费项目": the lines
// of 临时计次结帐单, all ticked by the opener; the operator unticks those paid
// otherwise, "确定" checks the uses left and returns the count-card amount.
// The uses are taken when the combined payment books.
#include "checkout/forms/cashierslots.h"
#include "data/money.h"

#include <QDialog>

struct PreparedCheckout;
class QLabel;
class QPushButton;
class QTableView;
class RowSetModel;

class TjcjzdForm : public QDialog {
    Q_OBJECT
public:
    TjcjzdForm();
    void FormCreate();

    // The opener's contract: the work table is filled; both fields reset,
    // the grid loaded, the window shown modally. True when confirmed
    // (FCountCardAmount then holds the amount).
    bool Run(const QString &memberNo);
    void Prepare(const QString &memberNo);

    QTableView *DBGrid1;
    QLabel *Label1;
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

    int FConfirmed = 0;
    Money FCountCardAmount;

public Q_SLOTS:
    void DBGrid1CellClick(const QModelIndex &index);
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void reload();
    RowSetModel *m_model = nullptr;
    QString m_memberNo;
};

// The count-card hand-off of the pre-bill, the member entry and the
// on-account settlement: the count-card lines of the checkout (already in the
// work table) and, once confirmed, the combined payment with their amount and
// in the checkout's settle mode.
CountCardOutcome SettleWithCountCard(const PreparedCheckout &checkout);
