/*
 * Describes the recharge list as a constant shape and hands it, with the caller's rows, period,
 * maker and count, to the shared member list builder.
 */
#include "reports/thyczhzreportform.h"
#include "reports/memberlistlayout.h"

Report::Layout ThyczhzreportForm::layout(const RowSet &topUps, const QString &period, const QString &maker, int count)
{
    using namespace MemberReports;
    using Report::Fmt;
    // Built at the first call and reused by later ones, so nothing that varies from print to print
    // may go in here; that belongs in the arguments of Build.
    static const ListShape shape{
        QStringLiteral("会员充值汇总报表"),
        QStringLiteral("会员充值汇总表"),
        33,
        {{QStringLiteral("会员编号"), QStringLiteral("会员编号"), 1},
         {QStringLiteral("会员姓名"), QStringLiteral("会员姓名"), 1},
         {QStringLiteral("充值时间"), QStringLiteral("充值时间"), 1.7, Fmt::Text, Summary::Dash},
         {QStringLiteral("本次充值金额"), QStringLiteral("本次充值金额"), 1.1, Fmt::Money, Summary::Sum},
         {QStringLiteral("折兑后金额"), QStringLiteral("折兑后金额"), 1.1, Fmt::Money, Summary::Sum},
         {QStringLiteral("收款人"), QStringLiteral("收款人"), 0.9, Fmt::Text, Summary::Dash}}};
    return Build(shape, topUps, {period, maker, count});
}
