/*
 * Prints the member list through the shared member list builder, from a constant shape of
 * captions, source columns and formats. One column, the card balance, carries a test on the row's
 * card type.
 */
#include "reports/thyxxreportform.h"
#include "members/memberrecord.h"
#include "reports/memberlistlayout.h"

Report::Layout ThyxxreportForm::layout(const RowSet &members, int count)
{
    using namespace MemberReports;
    using Report::Fmt;
    // The second text is the name looked up in the row set, the first only the caption: "消费额"
    // prints what "累计消费金额" holds.
    static const ListShape shape{
        QStringLiteral("会员信息报表"),
        QStringLiteral("会员信息表"),
        6,
        {{QStringLiteral("会员编号"), QStringLiteral("会员编号"), 1.1},
         {QStringLiteral("会员姓名"), QStringLiteral("会员姓名"), 1.1},
         {QStringLiteral("性别"), QStringLiteral("性别"), 0.6},
         {QStringLiteral("生日"), QStringLiteral("生日"), 1.2, Fmt::Text, Summary::Dash},
         {QStringLiteral("电话"), QStringLiteral("电话"), 1.3, Fmt::Text, Summary::Dash},
         {QStringLiteral("卡类型"), QStringLiteral("会员卡类型"), 1},
         // a count card keeps its uses in the balance column: only
         // the stored-value cards' balances are money
         {QStringLiteral("卡余额"), QStringLiteral("储值卡余额"), 1, Fmt::Money, Summary::Sum,
          [](const RowSet &rs, int r) {
              // Trimmed first, so that padding around the type does not make a stored-value card
              // look like another kind.
              return rs.text(r, QStringLiteral("会员卡类型")).trimmed() == kStoredValueCard;
          }},
         {QStringLiteral("消费额"), QStringLiteral("累计消费金额"), 1, Fmt::Money, Summary::Sum},
         {QStringLiteral("会员等级"), QStringLiteral("会员等级"), 1, Fmt::Text, Summary::Dash},
         {QStringLiteral("积分"), QStringLiteral("当前积分"), 0.8, Fmt::Integer, Summary::Sum},
         {QStringLiteral("登记日期"), QStringLiteral("登记日期"), 1.2, Fmt::Text, Summary::Dash}}};
    // The two empty entries stand for period and maker, which this list does not have; they keep
    // the count in third place.
    return Build(shape, members, {{}, {}, count});
}
