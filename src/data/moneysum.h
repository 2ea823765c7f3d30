#pragma once
// Exact sums of money columns in SQL that cannot stop with SQLite's own
// "integer overflow": SQLite's sums where they are exact (whole units, no
// running sum beyond 64 bits), otherwise whole yuan and the rest summed apart
// and joined with checked arithmetic, so a sum beyond what Money holds throws
// NumberOverflow.
#include "data/database.h"

#include <QList>
#include <QStringList>

// The sums of `columns` over the rows of `table` matching `where` (empty:
// every row), in the order of `columns`.
QList<Money> SumMoneyColumns(Database &db, const QString &table, const QStringList &columns, const QString &where = {},
                             const Params &params = {});
