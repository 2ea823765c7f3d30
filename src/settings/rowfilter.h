#pragma once
// Client-side filters of the settings grids: the rows of a RowSet that match.
#include "data/rowset.h"

#include <functional>

RowSet FilterRows(const RowSet &rows, const std::function<bool(int row)> &keep);
// rows whose column contains the text (case-insensitive, as the grids' filters)
RowSet RowsContaining(const RowSet &rows, const QString &column, const QString &text);
// rows whose column equals the text (case-insensitive)
RowSet RowsEqual(const RowSet &rows, const QString &column, const QString &text);
// A numeric field's text as a number: empty is 0; anything else that is not a
// number is refused with a message naming the text.
double NumberOfField(const QString &text);
