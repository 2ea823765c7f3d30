/*
 * Lists the transfers between members by handing a constant shape and the rows of the call to the
 * shared member list builder.
 */
#include "reports/thyzzhzreportform.h"
#include "reports/memberlistlayout.h"

Report::Layout ThyzzhzreportForm::layout(const RowSet &transfers, const QString &period, const QString &maker,
                                         int count)
{
    using namespace MemberReports;
    using Report::Fmt;
    // No column names a summary, not even the amount, which has a money format only. A total would
    // need Summary::Sum after the format, as in the recharge lists.
    static const ListShape shape{QStringLiteral("会员转帐汇总表"),
                                 QStringLiteral("会员转帐汇总表"),
                                 35.5,
                                 {{QStringLiteral("会员编号"), QStringLiteral("会员编号"), 1},
                                  {QStringLiteral("会员姓名"), QStringLiteral("会员姓名"), 1},
                                  {QStringLiteral("转帐类型"), QStringLiteral("转帐类型"), 0.8},
                                  {QStringLiteral("转帐金额"), QStringLiteral("转帐金额"), 1, Fmt::Money},
                                  {QStringLiteral("转帐时间"), QStringLiteral("转帐时间"), 1.7},
                                  {QStringLiteral("经手人"), QStringLiteral("经手人"), 0.9}}};
    // The braces are filled by position: period, maker, count.
    return Build(shape, transfers, {period, maker, count});
}
