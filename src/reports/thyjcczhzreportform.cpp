/*
 * Lists count-card recharges: a constant shape names the columns, and the shared member list
 * builder combines it with the rows, period, maker and count of the call.
 */
#include "reports/thyjcczhzreportform.h"
#include "reports/memberlistlayout.h"

Report::Layout ThyjcczhzreportForm::layout(const RowSet &countTopUps, const QString &period, const QString &maker,
                                           int count)
{
    using namespace MemberReports;
    using Report::Fmt;
    // The uses added are summed as integers and the amounts as money. The shape is built only
    // once, so a value of a single call must never be put into it.
    static const ListShape shape{
        QStringLiteral("会员计次充值报表"),
        QStringLiteral("会员计次充值汇总表"),
        33,
        {{QStringLiteral("会员编号"), QStringLiteral("会员编号"), 1},
         {QStringLiteral("会员姓名"), QStringLiteral("会员姓名"), 1},
         {QStringLiteral("充值时间"), QStringLiteral("充值时间"), 1.7, Fmt::Text, Summary::Dash},
         {QStringLiteral("本次开卡次数"), QStringLiteral("本次开卡次数"), 1.1, Fmt::Integer, Summary::Sum},
         {QStringLiteral("本次充值金额"), QStringLiteral("本次充值金额"), 1.1, Fmt::Money, Summary::Sum},
         {QStringLiteral("充值员工"), QStringLiteral("充值员工"), 0.9, Fmt::Text, Summary::Dash}}};
    return Build(shape, countTopUps, {period, maker, count});
}
