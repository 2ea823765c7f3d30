#pragma once
// Open bills: one row per occupied court in OpenBill ("顾客开单"), its lines in
// OpenBillItem ("顾客消费").
#include "data/database.h"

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
