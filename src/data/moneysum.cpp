#include "data/moneysum.h"
#include "data/errors.h"

namespace {
QString sumsSql(const QStringList &parts, const QString &table, const QString &where)
{
    QString sql = QStringLiteral("select %1 from [%2]").arg(parts.join(QLatin1Char(',')), table);
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    return sql;
}

// SQLite's own sums, when every value summed is a whole number of units and
// no running sum leaves 64 bits: then they are exact
std::optional<QList<Money>> plainSums(Database &db, const QString &table, const QStringList &columns,
                                      const QString &where, const Params &params)
{
    QStringList parts;
    for (const QString &c : columns)
        parts << QStringLiteral("sum([%1])").arg(c);
    RowSet r;
    try {
        r = db.query(sumsSql(parts, table, where), params);
    } catch (const DbError &) {
        return std::nullopt;   // "integer overflow": the split sums below decide
    }
    QList<Money> sums;
    for (int i = 0; i < columns.size(); ++i) {
        const QVariant v = r.value(0, i);
        if (v.isNull())
            sums << Money();
        else if (v.metaType().id() == QMetaType::LongLong)
            sums << Money::fromRaw(v.toLongLong());
        else
            return std::nullopt;   // a value that is no whole number of units
    }
    return sums;
}
}

QList<Money> SumMoneyColumns(Database &db, const QString &table, const QStringList &columns, const QString &where,
                             const Params &params)
{
    if (const auto sums = plainSums(db, table, columns, where, params))
        return *sums;
    // the yuan of any real number of rows stay far below 2^63 even where
    // their units would not
    QStringList parts;
    for (const QString &c : columns)
        parts << QStringLiteral("coalesce(sum([%1]/%2),0)").arg(c).arg(Money::Scale)
              << QStringLiteral("coalesce(sum([%1]%%2),0)").arg(c).arg(Money::Scale);
    const RowSet r = db.query(sumsSql(parts, table, where), params);
    QList<Money> sums;
    for (int i = 0; i < columns.size(); ++i)
        sums << Money::fromYuan(r.value(0, 2 * i).toLongLong()) + Money::fromRaw(r.value(0, 2 * i + 1).toLongLong());
    return sums;
}
