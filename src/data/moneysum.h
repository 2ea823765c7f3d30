#pragma once
// Exact sums of money columns in SQL that cannot stop with SQLite's own
// "integer overflow": whole yuan and the rest are summed apart and joined with
// checked arithmetic, so a sum beyond what Money holds throws NumberOverflow.
#include "data/database.h"

#include <QList>
#include <QStringList>

// The sums of `columns` over the rows of `table` matching `where` (empty:
// every row), in the order of `columns`.
QList<Money> SumMoneyColumns(Database &db, const QString &table, const QStringList &columns, const QString &where = {},
                             const Params &params = {});

// The same sums, taken from SQLite's own sum() where that is exact (every
// value a whole number of units, no running sum beyond 64 bits) and from
// SumMoneyColumns otherwise: one sum a column, for sums over many rows.
QList<Money> SumMoneyColumnsBySqlite(Database &db, const QString &table, const QStringList &columns,
                                     const QString &where = {}, const Params &params = {});
