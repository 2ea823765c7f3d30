/*
 * Lays the stock rows out as an A4 list with totals of quantity and value, headed by the warehouse
 * instead of a date range.
 */
#include "reports/tdqkcreportform.h"
#include "reports/analysislists.h"

Report::Layout TdqkcreportForm::layout(const RowSet &rows, const QString &warehouse)
{
    using namespace Report;
    ListOptions o;
    o.marginMm = 17;
    // The range line is printed as plain text, so it can carry the warehouse. Its fixed prefix
    // keeps it from being empty, which would drop the line.
    o.rangeLine = QStringLiteral("仓库名称：") + warehouse;
    // 17 mm at each side leaves 176 mm; the fixed columns take 114 and 项目名称 gets the remaining 62.
    Layout l =
        A4List(QStringLiteral("当前库存报表"),
               {ListColumn(QStringLiteral("项目编码"), QStringLiteral("项目编码"), 26),
                ListColumn(QStringLiteral("项目名称"), QStringLiteral("项目名称"), 0, Fmt::Text, false, Align::Left,
                           QStringLiteral("---------------------")),
                ListColumn(QStringLiteral("单位"), QStringLiteral("单位"), 14, Fmt::Text, false, Align::Left,
                           QStringLiteral("----")),
                ListColumn(QStringLiteral("单位成本"), QStringLiteral("单位成本"), 22, Fmt::Money, false, Align::Right,
                           QStringLiteral("--------")),
                ListColumn(QStringLiteral("当前库存"), QStringLiteral("当前库存"), 24, Fmt::Number, true, Align::Right),
                ListColumn(QStringLiteral("库存总额"), QStringLiteral("库存总额"), 28, Fmt::Money, true, Align::Right)},
               rows, o);
    AnalysisLists::TopAndBottomMargins(l, 10);
    return l;
}
