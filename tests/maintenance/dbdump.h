/*
 * Takes the table names from the schema in sorted order and appends each table's name and rows, so
 * that equal contents give equal strings.
 */
#pragma once
// Every row of every table as text, for whole-database comparisons.
#include "data/database.h"

#include <QStringList>

inline QString DumpDatabase(Database &db, const QStringList &skip = {})
{
    QString out;
    const RowSet tables = db.query(
        QStringLiteral("select name from sqlite_master where type='table' and name not like 'sqlite%' order by name"));
    for (int i = 0; i < tables.size(); ++i) {
        const QString t = tables.text(i, QStringLiteral("name"));
        // A skipped table leaves no trace, not even its name.
        if (skip.contains(t))
            continue;
        // SQLite promises no row order without an order by.
        const RowSet rs = db.query(QStringLiteral("select * from [%1] order by rowid").arg(t));
        out += t + QLatin1Char('\n');
        for (const auto &row : rs.rows) {
            for (const QVariant &v : row)
                out += v.toString() + QLatin1Char('|');
            out += QLatin1Char('\n');
        }
    }
    return out;
}
