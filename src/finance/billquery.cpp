/*
 * Reads the checkout bills of a period through one helper, which joins the period condition, the
 * caller's narrowing and the newest-first order into one text for KeyedRows. The public queries
 * differ only in the narrowing and the parameter bound for it.
 */
#include "finance/billquery.h"
#include "finance/paytime.h"

namespace {
const QString kColumns = QStringLiteral(
    "[帐单号],[场地号],[会员姓名] as [宾客姓名],[押金] as [已收押金],[消费金额] as [应收金额],[实收金额],"
    "[进场时间],[收款时间] as [结算时间],[结帐状态] as [结算状态],[结帐备注] as [备注]");

KeyedRows bills(Database &db, const QueryPeriod &period, const QString &narrowing, Params p)
{
    // A statement of its own, so that p is complete before it is passed on. The narrowing follows
    // this condition directly and must be empty or begin with " and ".
    const QString paid = PaidInPeriod(period, p);
    return KeyedRows(db, QStringLiteral("[结帐单]"), kColumns,
                     paid + narrowing + QStringLiteral(" order by [收款时间] desc, rowid desc"), p);
}
}

namespace Queries {

KeyedRows BillQueryRows(Database &db, const QueryPeriod &period, const QString &keyword)
{
    if (keyword.trimmed().isEmpty())
        return bills(db, period, {}, {});
    // The keyword goes in untrimmed because contains_typed trims it; that function must be
    // registered on db.
    return bills(db, period, QStringLiteral(" and contains_typed(:keyword,[帐单号],[场地号],[会员姓名])"),
                 {{QStringLiteral("keyword"), keyword}});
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

KeyedRows BillQueryRowsOfState(Database &db, const QueryPeriod &period, const QString &state)
{
    // the column compares without regard to case; the filter compares the value exactly
    return bills(db, period, QStringLiteral(" and [结帐状态]=:state collate binary"),
                 {{QStringLiteral("state"), state}});
}

}   // namespace Queries
