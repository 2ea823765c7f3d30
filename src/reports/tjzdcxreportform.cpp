/*
 * Lays out the queried bills as an A4 list, with the period in the line under the title.
 */
#include "reports/tjzdcxreportform.h"

Report::Layout TjzdcxreportForm::layout(const RowSet &bills, const QString &periodText)
{
    using namespace Report;
    const QString dash = QStringLiteral("--------");
    // QStringLiteral takes only a literal, so a caption passed as a parameter is decoded at run
    // time, which requires the source literals to be compiled as UTF-8. One text serves as both
    // caption and source column.
    auto money = [](const char *caption) {
        const QString c = QString::fromUtf8(caption);
        return ListColumn(c, c, 0, Fmt::Money, true, Align::Right);
    };
    Layout l =
        A4List(QStringLiteral("结帐状态表"),
               {{QStringLiteral("帐单号"), QStringLiteral("帐单号"), 30},
                {QStringLiteral("场地号"), QStringLiteral("场地号")},
                {QStringLiteral("宾客姓名"), QStringLiteral("宾客姓名"), 0, Fmt::Text, false, Align::Left, dash},
                money("已收押金"),
                money("应收金额"),
                money("实收金额"),
                {QStringLiteral("结算时间"), QStringLiteral("结算时间"), 34, Fmt::Text, false, Align::Left, dash},
                {QStringLiteral("结算状态"), QStringLiteral("结算状态"), 0, Fmt::Text, false, Align::Left, dash}},
               bills, {false, 10, QStringLiteral("统计时间：") + periodText});
    return l;
}
