#include "finance/billquery.h"
#include "data/rowfilter.h"
#include "data/textmatch.h"
#include "data/thalvexdm.h"

namespace {
const DatasetDefinition kBills("ADOQ_jzdcx",
                               "select [帐单号],[场地号],[会员姓名] as [宾客姓名],[押金] as [已收押金],"
                               "[消费金额] as [应收金额],[实收金额],[进场时间],[收款时间] as [结算时间],"
                               "[结帐状态] as [结算状态],[结帐备注] as [备注] from [结帐单] "
                               "where [收款时间]>=:time1 and [收款时间]<=:time2 order by [收款时间] desc, rowid desc");
}

namespace Queries {

RowSet BillQueryRows(Database &db, const QueryPeriod &period)
{
    return queryDataset(db, QStringLiteral("ADOQ_jzdcx"),
                        {{QStringLiteral("time1"), period.from}, {QStringLiteral("time2"), period.to}});
}

RowSet FilterBillsByKeyword(const RowSet &bills, const QString &keyword)
{
    static const QString columns[] = {QStringLiteral("帐单号"), QStringLiteral("场地号"), QStringLiteral("宾客姓名")};
    return FilterRows(bills, [&](int r) {
        for (const QString &c : columns)
            if (ContainsTyped(bills.text(r, c), keyword))
                return true;
        return false;
    });
}

const QVector<StateChoice> &BillQueryStateChoices()
{
    static const QVector<StateChoice> choices{
        {QStringLiteral("结帐宾客"), QStringLiteral("已结帐")},
        {QStringLiteral("挂帐宾客"), QStringLiteral("挂帐")},
        {QStringLiteral("免费宾客"), QStringLiteral("免费")},
        {QStringLiteral("退单宾客"), QStringLiteral("退单")},
        {QStringLiteral("充值宾客"), QStringLiteral("充值卡充值")},
    };
    return choices;
}

RowSet FilterBillsOfState(const RowSet &bills, const QString &state)
{
    return FilterRows(bills, [&](int r) { return bills.text(r, QStringLiteral("结算状态")) == state; });
}

}   // namespace Queries
