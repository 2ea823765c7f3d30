/*
 * Lists the bills paid in a period, narrowed by cashier and means of payment either in the SQL or
 * over rows already in memory. Both ways treat an empty value as no narrowing and compare exactly,
 * so a change to one must be made to the other. The first entry of each choice list is a caption:
 * passed on as it stands it would be compared like a name, so callers must pass an empty text for
 * it.
 */
#include "finance/collections.h"
#include "data/rowfilter.h"
#include "finance/paytime.h"

namespace Queries {

QStringList CashierChoices(Database &db)
{
    QStringList names{kAllCashiers};
    names << db.query(QStringLiteral("select [操作人员] from [操作人员] order by rowid"))
                 .texts(QStringLiteral("操作人员"));
    return names;
}

const QStringList &PayMethodChoices()
{
    static const QStringList choices{kAllPayMethods,           QStringLiteral("现金"),   QStringLiteral("信用卡"),
                                     QStringLiteral("储值卡"), QStringLiteral("代金券"), QStringLiteral("联合")};
    return choices;
}

KeyedRows CollectionRows(Database &db, const QueryPeriod &period) { return CollectionRows(db, period, {}, {}); }

KeyedRows CollectionRows(Database &db, const QueryPeriod &period, const QString &cashier, const QString &payMethod)
{
    // the columns compare without regard to case; the narrowing compares values exactly
    Params p;
    QString where = PaidInPeriod(period, p);
    if (!cashier.isEmpty()) {
        where += QStringLiteral(" and [收款人]=:skr collate binary");
        // Bound only together with its clause, so the SQL and the parameters name the same things.
        p.insert(QStringLiteral("skr"), cashier);
    }
    if (!payMethod.isEmpty()) {
        where += QStringLiteral(" and [收款方式]=:skfs collate binary");
        p.insert(QStringLiteral("skfs"), payMethod);
    }
    return KeyedRows(db, QStringLiteral("[结帐单]"), QStringLiteral("*"),
                     where + QStringLiteral(" order by [收款时间], rowid"), p);
}

RowSet FilterCollections(const RowSet &bills, const QString &cashier, const QString &payMethod)
{
    return FilterRows(bills, [&](int r) {
        return (cashier.isEmpty() || bills.text(r, QStringLiteral("收款人")) == cashier)
            && (payMethod.isEmpty() || bills.text(r, QStringLiteral("收款方式")) == payMethod);
    });
}

}   // namespace Queries
