/*
 * Describes the bill's lines as a constant shape and hands it to the shared member list builder
 * together with the rows and the caller's count.
 */
#include "reports/tgrxfmxreportform.h"
#include "reports/memberlistlayout.h"

Report::Layout TgrxfmxreportForm::layout(const RowSet &lines, int count)
{
    using namespace MemberReports;
    using Report::Fmt;
    // Built once and shared by later calls, so it must not depend on the arguments. Several
    // headings differ from the columns they read: 金额 reads 应收金额 and 消费时间 reads 入帐时间. Only that
    // amount is summed; unit price, discount and quantity get dashes.
    static const ListShape shape{
        QStringLiteral("个人消费明细"),
        QStringLiteral("个人消费明细"),
        9,
        {{QStringLiteral("项目名称"), QStringLiteral("消费项目"), 1.3},
         {QStringLiteral("单价"), QStringLiteral("项目单价"), 0.8, Fmt::Money, Summary::Dash},
         {QStringLiteral("打折比"), QStringLiteral("打折比例"), 0.6, Fmt::Number, Summary::Dash},
         {QStringLiteral("数量"), QStringLiteral("消费数量"), 0.6, Fmt::Number, Summary::Dash},
         {QStringLiteral("金额"), QStringLiteral("应收金额"), 0.9, Fmt::Money, Summary::Sum},
         {QStringLiteral("消费时间"), QStringLiteral("入帐时间"), 1.7, Fmt::Text, Summary::Dash},
         {QStringLiteral("场地号"), QStringLiteral("场地号"), 0.8, Fmt::Text, Summary::Dash},
         {QStringLiteral("陪练"), QStringLiteral("陪练"), 0.8, Fmt::Text, Summary::Dash},
         {QStringLiteral("记帐人"), QStringLiteral("记帐人"), 0.8, Fmt::Text, Summary::Dash},
         {QStringLiteral("帐单号"), QStringLiteral("帐单号"), 1.5, Fmt::Text, Summary::Dash}}};
    return Build(shape, lines, {{}, {}, count});
}
