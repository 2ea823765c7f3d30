#pragma once
// Open bills: one row per occupied court in OpenBill ("顾客开单"), its lines in
// OpenBillItem ("顾客消费").
#include "data/database.h"
#include "data/money.h"

#include <QVariant>
#include <optional>

// Sets the running total of one court of a bill to the sum of its lines (0
// without lines). The one place a bill's total is summed: every booking that
// adds, returns, gives away, moves or re-prices lines calls it for each court
// of a bill it changed, inside its own transaction, and sums nothing itself.
void ResumOpenBill(Database &db, const QString &billNo, const QString &courtNo);

// The sum of the lines of one court of a bill.
Money OpenBillLinesTotal(Database &db, const QString &billNo, const QString &courtNo);

// Deletes the open-bill rows of a bill, of one court when `courtNo` is given (a checkout).
void DeleteOpenBillRows(Database &db, const QString &billNo, const std::optional<QString> &courtNo = std::nullopt);

// One court's row of a newly opened bill ("正在消费", no checkout number yet).
struct NewOpenBillRow {
    QString memberNo;
    QString courtNo;
    Money deposit;   // the main court's; 0 on the others
    QString billNo;
    QString enterTime;       // "yyyy-MM-dd HH:mm:ss"
    QVariant plannedLeave;   // null when none
    QString billingType;
    QString openedBy;
    QString remark;
};
void InsertOpenBillRow(Database &db, const NewOpenBillRow &row);

// Steps of the caller's unit of work that move open-bill rows: every row on
// the old court goes to the new one (a court change); the row of one court of
// a bill goes to the main bill (a merge).
void MoveOpenBillRowsToCourt(Database &db, const QString &oldCourt, const QString &newCourt);
void MoveOpenBillRowToBill(Database &db, const QString &mainBill, const QString &billNo, const QString &courtNo);

// The deposit and remark of the court's open-bill rows (the registration amended).
void SetOpenBillRegistration(Database &db, const QString &courtNo, Money deposit, const QString &remark);
