/*
 * Copies the rows a predicate accepts into a new RowSet, keeping their order and column names; the
 * source is unchanged.
 */
#include "data/rowfilter.h"

RowSet FilterRows(const RowSet &rows, const std::function<bool(int row)> &keep)
{
    RowSet out;
    out.columns = rows.columns;
    for (int r = 0; r < rows.size(); ++r)
        if (keep(r))
            out.rows.push_back(rows.rows.at(r));
    return out;
}

RowSet RowsContaining(const RowSet &rows, const QString &column, const QString &text)
{
    // An empty text is contained in every value and so keeps all rows, whereas RowsEqual would
    // keep just the empty ones.
    return FilterRows(rows, [&](int r) { return rows.text(r, column).contains(text, Qt::CaseInsensitive); });
}

RowSet RowsEqual(const RowSet &rows, const QString &column, const QString &text)
{
    return FilterRows(rows, [&](int r) { return rows.text(r, column).compare(text, Qt::CaseInsensitive) == 0; });
}
