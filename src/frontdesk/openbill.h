#pragma once
// Open bills: one row per occupied court in OpenBill ("顾客开单"), its lines in
// OpenBillItem ("顾客消费").
#include "data/database.h"

// Sets the running total of one court of a bill to the sum of its lines (0
// without lines). Run after every change of a bill's lines.
void ResumOpenBill(Database &db, const QString &billNo, const QString &courtNo);

// The sum of the lines of one court of a bill.
Money OpenBillLinesTotal(Database &db, const QString &billNo, const QString &courtNo);
