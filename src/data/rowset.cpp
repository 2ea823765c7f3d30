/*
 * Gives typed access to cells held as QVariant. The getters by column name go through value(),
 * which finds the column with ColumnIndex and throws DbError for an unknown name or a row out of
 * range, so they need no checks of their own.
 */
#include "data/rowset.h"
#include "data/clock.h"
#include "data/errors.h"

int ColumnIndex(const QStringList &columns, const QString &name)
{
    // Where names repeat or differ only in case, the first one wins.
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int RowSet::column(const QString &name) const { return ColumnIndex(columns, name); }

QVariant RowSet::value(int row, const QString &col) const
{
    const int c = column(col);
    if (c < 0)
        throw DbError(QStringLiteral("没有此字段：%1").arg(col));
    if (row < 0 || row >= rows.size())
        throw DbError(QStringLiteral("没有此记录：%1").arg(row));
    return rows[row][c];
}

QString RowSet::text(int row, const QString &col) const { return value(row, col).toString(); }
qint64 RowSet::integer(int row, const QString &col) const { return value(row, col).toLongLong(); }
double RowSet::real(int row, const QString &col) const { return value(row, col).toDouble(); }
// SQLite has no boolean type: 0 and null read as false, other whole numbers as true.
bool RowSet::boolean(int row, const QString &col) const { return value(row, col).toLongLong() != 0; }
// The cell holds raw units, not a decimal amount; null reads as zero, so ask isNull where the
// difference matters.
Money RowSet::money(int row, const QString &col) const { return Money::fromRaw(value(row, col).toLongLong()); }
QDateTime RowSet::dateTime(int row, const QString &col) const { return parseDateTime(value(row, col).toString()); }
bool RowSet::isNull(int row, const QString &col) const { return value(row, col).isNull(); }

QStringList RowSet::texts(const QString &col) const
{
    QStringList out;
    out.reserve(size());
    for (int i = 0; i < size(); ++i)
        out << text(i, col);
    return out;
}
