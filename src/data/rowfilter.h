#pragma once
// Client-side filters of the settings grids: the rows of a RowSet that match.
#include "data/rowset.h"

#include <functional>

RowSet FilterRows(const RowSet &rows, const std::function<bool(int row)> &keep);
// rows whose column contains the text (case-insensitive, as the grids' filters)
RowSet RowsContaining(const RowSet &rows, const QString &column, const QString &text);
// rows whose column equals the text (case-insensitive)
RowSet RowsEqual(const RowSet &rows, const QString &column, const QString &text);
