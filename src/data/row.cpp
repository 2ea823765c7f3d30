/*
 * Wraps a single result row in a one-row RowSet; queryOne runs the query through query() and keeps
 * just the first row.
 */
#include "data/row.h"
#include "data/database.h"

Row::Row(QStringList columns, QVector<QVariant> values)
{
    m_set.columns = std::move(columns);
    m_set.rows.append(std::move(values));
}

std::optional<Row> Database::queryOne(const QString &sql, const Params &params)
{
    RowSet rs = query(sql, params);
    if (rs.isEmpty())
        return std::nullopt;
    return Row(std::move(rs.columns), std::move(rs.rows.first()));
}
