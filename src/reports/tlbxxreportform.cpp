/*
 * Lays out one tab of the guest query as an A4 list. The tabs need not have the same columns, so
 * the finished layout is adjusted when the rows carry no leaving time.
 */
#include "reports/tlbxxreportform.h"

Report::Layout TlbxxreportForm::layout(const RowSet &guests, const QString &periodText)
{
    using namespace Report;
    const QString dash = QStringLiteral("--------");
    // Serves as caption, as source column and as the key that finds the detail field again below,
    // so the three cannot drift apart.
    const QString leave = QStringLiteral("离场时间");
    // An empty period gives an empty line here, not a bare "统计时间：" with nothing behind it.
    Layout l =
        A4List(QStringLiteral("来 宾 信 息"),
               {{QStringLiteral("场地号"), QStringLiteral("场地号")},
                {QStringLiteral("进场时间"), QStringLiteral("进场时间"), 34},
                {QStringLiteral("押金金额"), QStringLiteral("押金金额"), 0, Fmt::Money, true, Align::Right},
                {QStringLiteral("消费金额"), QStringLiteral("消费金额"), 0, Fmt::Money, true, Align::Right},
                {leave, leave, 34, Fmt::Text, false, Align::Left, dash},
                {QStringLiteral("当前状态"), QStringLiteral("当前状态"), 0, Fmt::Text, false, Align::Left, dash},
                {QStringLiteral("结帐单号"), QStringLiteral("结帐单号"), 28, Fmt::Text, false, Align::Left, dash},
                {QStringLiteral("开单员工"), QStringLiteral("开单员工"), 0, Fmt::Text, false, Align::Left, dash}},
               guests, {false, 10, periodText.isEmpty() ? QString() : QStringLiteral("统计时间：") + periodText});
    // Set after A4List, which was given the heading with spaces between its characters.
    l.name = QStringLiteral("来宾信息");
    // guests on site have not left: their column stays empty
    if (guests.column(leave) < 0)
        for (Element &e : l.detail.elements)
            if (e.kind == Element::Field && e.column == leave)
                e.compute = [](const RowSet &, int) { return QString(); };
    return l;
}
