/*
 * Gives the member bill list its columns and leaves the page itself to the shared member list
 * builder. The shape is fixed, while the rows, period, maker and count come with each call and are
 * passed on unchanged.
 */
#include "reports/thyxfqkreportform.h"
#include "reports/memberlistlayout.h"

// Caption and source column are separate texts: the bill number prints under "结帐单号" but is read
// from "帐单号", so the row set must carry the second name. Only the four amounts are summed.
Report::Layout ThyxfqkreportForm::layout(const RowSet &bills, const QString &period, const QString &maker, int count)
{
    using namespace MemberReports;
    using Report::Fmt;
    // the member is printed as the checkout stored it, "name(card type)",
    // and the bill number whole
    static const ListShape shape{
        QStringLiteral("会员消费情况"),
        QStringLiteral("会员消费情况"),
        9,
        {{QStringLiteral("会员编号"), QStringLiteral("会员编号"), 0.8},
         {QStringLiteral("会员姓名"), QStringLiteral("会员姓名"), 1.5},
         {QStringLiteral("结帐单号"), QStringLiteral("帐单号"), 1.5, Fmt::Text, Summary::Dash},
         {QStringLiteral("消费金额"), QStringLiteral("消费金额"), 1, Fmt::Money, Summary::Sum},
         {QStringLiteral("实收金额"), QStringLiteral("实收金额"), 1, Fmt::Money, Summary::Sum},
         {QStringLiteral("储值卡消费"), QStringLiteral("储值卡消费"), 1, Fmt::Money, Summary::Sum},
         {QStringLiteral("计次卡消费"), QStringLiteral("计次卡消费"), 1, Fmt::Money, Summary::Sum},
         {QStringLiteral("结算时间"), QStringLiteral("结算时间"), 1.7, Fmt::Text, Summary::Dash},
         {QStringLiteral("结算状态"), QStringLiteral("结算状态"), 0.8, Fmt::Text, Summary::Dash}}};
    return Build(shape, bills, {period, maker, count});
}
