/*
 * Describes the exchange list as a constant shape and hands it to the shared member list builder
 * together with the rows and the caller's count.
 */
#include "reports/tdhspjlreportform.h"
#include "reports/memberlistlayout.h"

Report::Layout TdhspjlreportForm::layout(const RowSet &redemptions, int count)
{
    using namespace MemberReports;
    using Report::Fmt;
    // Built on the first call and reused by later ones, so nothing that depends on the arguments
    // may go in here. Quantity and points spent are summed; 剩余积分 is a balance, so it gets dashes.
    static const ListShape shape{
        QStringLiteral("兑换商品记录"),
        QStringLiteral("兑换商品记录"),
        12,
        {{QStringLiteral("会员编号"), QStringLiteral("会员编号"), 1},
         {QStringLiteral("会员姓名"), QStringLiteral("会员姓名"), 1},
         {QStringLiteral("兑换时间"), QStringLiteral("兑换时间"), 1.7, Fmt::Text, Summary::Dash},
         {QStringLiteral("项目编码"), QStringLiteral("项目编码"), 1, Fmt::Text, Summary::Dash},
         {QStringLiteral("项目名称"), QStringLiteral("项目名称"), 1.3, Fmt::Text, Summary::Dash},
         {QStringLiteral("兑换数量"), QStringLiteral("兑换数量"), 0.9, Fmt::Number, Summary::Sum},
         {QStringLiteral("兑换分数"), QStringLiteral("兑换分数"), 0.9, Fmt::Integer, Summary::Sum},
         {QStringLiteral("剩余积分"), QStringLiteral("剩余积分"), 0.9, Fmt::Integer, Summary::Dash}}};
    return Build(shape, redemptions, {{}, {}, count});
}
