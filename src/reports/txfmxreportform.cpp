/*
 * Lays out one person's consumption lines as an A4 list whose period line is a closing time taken
 * from the clock.
 */
#include "reports/txfmxreportform.h"
#include "data/clock.h"

// The closing time is read while the layout is built, so the same rows laid out again later carry
// a later time.
Report::Layout TxfmxreportForm::layout(const RowSet &lines)
{
    using namespace Report;
    const QString dash4 = QStringLiteral("----");
    const QString dash6 = QStringLiteral("------");
    // Some captions are shorter than the columns they read, such as "单价" for "项目单价". Quantity and
    // amount have their flag true, while price and discount do not, since adding those up would
    // mean nothing.
    Layout l =
        A4List(QStringLiteral("个人消费明细"),
               {{QStringLiteral("消费项目"), QStringLiteral("消费项目"), 30},
                {QStringLiteral("单价"), QStringLiteral("项目单价"), 0, Fmt::Money, false, Align::Right, dash4},
                {QStringLiteral("打折"), QStringLiteral("打折比例"), 0, Fmt::Number, false, Align::Right, dash4},
                {QStringLiteral("数量"), QStringLiteral("消费数量"), 0, Fmt::Number, true, Align::Right},
                {QStringLiteral("金额"), QStringLiteral("消费金额"), 0, Fmt::Money, true, Align::Right},
                {QStringLiteral("消费时间"), QStringLiteral("消费时间"), 34, Fmt::Text, false, Align::Left, dash4},
                {QStringLiteral("场地号"), QStringLiteral("场地号"), 0, Fmt::Text, false, Align::Left, dash6},
                {QStringLiteral("陪练"), QStringLiteral("陪练"), 0, Fmt::Text, false, Align::Left, dash4},
                {QStringLiteral("记帐人"), QStringLiteral("记帐人"), 0, Fmt::Text, false, Align::Left, dash6}},
               lines, {false, 10, QStringLiteral("截止时间：") + fmtDateTime(Clock::now())});
    return l;
}
