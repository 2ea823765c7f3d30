#include "finance/collections.h"
#include "data/rowfilter.h"
#include "data/thalvexdm.h"

namespace {
const DatasetDefinition kBills("ADOQ_jzd",
                               "select * from [结帐单] where [收款时间]>=:time1 and [收款时间]<=:time2 "
                               "order by [收款时间], rowid");
}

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

RowSet CollectionRows(Database &db, const QueryPeriod &period)
{
    return queryDataset(db, QStringLiteral("ADOQ_jzd"),
                        {{QStringLiteral("time1"), period.from}, {QStringLiteral("time2"), period.to}});
}

RowSet CollectionRows(Database &db, const QueryPeriod &period, const QString &cashier, const QString &payMethod)
{
    if (cashier.isEmpty() && payMethod.isEmpty())
        return CollectionRows(db, period);
    // the columns compare without regard to case; the narrowing compares values exactly
    QString sql = QStringLiteral("select * from [结帐单] where [收款时间]>=:time1 and [收款时间]<=:time2");
    Params p{{QStringLiteral("time1"), period.from}, {QStringLiteral("time2"), period.to}};
    if (!cashier.isEmpty()) {
        sql += QStringLiteral(" and [收款人]=:skr collate binary");
        p.insert(QStringLiteral("skr"), cashier);
    }
    if (!payMethod.isEmpty()) {
        sql += QStringLiteral(" and [收款方式]=:skfs collate binary");
        p.insert(QStringLiteral("skfs"), payMethod);
    }
    return db.query(sql + QStringLiteral(" order by [收款时间], rowid"), p);
}

RowSet FilterCollections(const RowSet &bills, const QString &cashier, const QString &payMethod)
{
    return FilterRows(bills, [&](int r) {
        return (cashier.isEmpty() || bills.text(r, QStringLiteral("收款人")) == cashier)
            && (payMethod.isEmpty() || bills.text(r, QStringLiteral("收款方式")) == payMethod);
    });
}

}   // namespace Queries
