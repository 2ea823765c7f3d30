/*
 * Builds one goods query from caller-supplied columns and order, which enter the SQL verbatim, and
 * typed text, which is bound.
 */
#include "settings/goodsfilter.h"

RowSet GoodsMatching(Database &db, const QString &selectList, const QString &text, const QString &orderBy)
{
    const QString t = text.trimmed();
    QString sql = QStringLiteral("select %1 from [商品信息]").arg(selectList);
    Params p;
    if (!t.isEmpty()) {
        QString pattern = t;
        // Backslashes must be doubled first, or those added for % and _ would be doubled too; "5%"
        // becomes "5\%".
        pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        pattern.replace(QLatin1Char('%'), QStringLiteral("\\%"));
        pattern.replace(QLatin1Char('_'), QStringLiteral("\\_"));
        sql += QStringLiteral(" where [项目编码] like :t escape '\\' or [项目名称] like :t escape '\\'");
        p.insert(QStringLiteral("t"), QStringLiteral("%") + pattern + QStringLiteral("%"));
    }
    sql += QStringLiteral(" order by ") + orderBy;
    return db.query(sql, p);
}
