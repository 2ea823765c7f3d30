#include "data/moneysum.h"

QList<Money> SumMoneyColumns(Database &db, const QString &table, const QStringList &columns, const QString &where,
                             const Params &params)
{
    // the yuan of any real number of rows stay far below 2^63 even where
    // their units would not
    QStringList parts;
    for (const QString &c : columns)
        parts << QStringLiteral("coalesce(sum([%1]/%2),0)").arg(c).arg(Money::Scale)
              << QStringLiteral("coalesce(sum([%1]%%2),0)").arg(c).arg(Money::Scale);
    QString sql = QStringLiteral("select %1 from [%2]").arg(parts.join(QLatin1Char(',')), table);
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    const RowSet r = db.query(sql, params);
    QList<Money> sums;
    for (int i = 0; i < columns.size(); ++i)
        sums << Money::fromYuan(r.value(0, 2 * i).toLongLong()) + Money::fromRaw(r.value(0, 2 * i + 1).toLongLong());
    return sums;
}
