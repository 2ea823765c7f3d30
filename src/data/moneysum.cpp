/*
 * Adds up money columns in a single query and returns one total per column, in the order asked.
 * The quick form lets SQLite sum the raw units and turns to the split form when that fails or
 * yields something other than an integer. The split form sums whole yuan and remainders apart.
 */
#include "data/moneysum.h"
#include "data/errors.h"

QList<Money> SumMoneyColumns(Database &db, const QString &table, const QStringList &columns, const QString &where,
                             const Params &params)
{
    // the yuan of any real number of rows stay far below 2^63 even where
    // their units would not
    QStringList parts;
    // SQLite's division truncates towards zero and the remainder keeps the sign: -15000 splits
    // into -1 and -5000, which add back exactly. In "%%2" the first percent sign stays as the
    // remainder operator and %2 takes the scale.
    for (const QString &c : columns)
        parts << QStringLiteral("coalesce(sum([%1]/%2),0)").arg(c).arg(Money::Scale)
              << QStringLiteral("coalesce(sum([%1]%%2),0)").arg(c).arg(Money::Scale);
    QString sql = QStringLiteral("select %1 from [%2]").arg(parts.join(QLatin1Char(',')), table);
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    const RowSet r = db.query(sql, params);
    QList<Money> sums;
    // Column i has its yuan at 2i and its remainder at 2i + 1. Both steps are checked, so a total
    // that does not fit throws NumberOverflow.
    for (int i = 0; i < columns.size(); ++i)
        sums << Money::fromYuan(r.value(0, 2 * i).toLongLong()) + Money::fromRaw(r.value(0, 2 * i + 1).toLongLong());
    return sums;
}

QList<Money> SumMoneyColumnsBySqlite(Database &db, const QString &table, const QStringList &columns,
                                     const QString &where, const Params &params)
{
    QStringList parts;
    for (const QString &c : columns)
        parts << QStringLiteral("sum([%1])").arg(c);
    QString sql = QStringLiteral("select %1 from [%2]").arg(parts.join(QLatin1Char(',')), table);
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    RowSet r;
    try {
        r = db.query(sql, params);
    } catch (const DbError &) {
        // SQLite's "integer overflow": the split sums decide, exactly
        return SumMoneyColumns(db, table, columns, where, params);
    }
    QList<Money> sums;
    for (int i = 0; i < columns.size(); ++i) {
        // A plain sum over no rows is NULL, which counts as zero here; the split form gets the
        // same from coalesce.
        const QVariant v = r.value(0, i);
        if (v.isNull())
            sums << Money();
        else if (v.metaType().id() == QMetaType::LongLong)
            sums << Money::fromRaw(v.toLongLong());
        else   // a value that is no whole number of units
            return SumMoneyColumns(db, table, columns, where, params);
    }
    return sums;
}
