/*
 * Lays out the goods sales roll-up as an A4 list and then adjusts margins, range line and print
 * time on the finished layout.
 */
#include "reports/tspxfhzreportform.h"
#include "reports/analysislists.h"

Report::Layout TspxfhzreportForm::layout(const RowSet &rows, const QString &range)
{
    using namespace Report;
    ListOptions o;
    // With 25 on either side and three columns of 34, a page 210 wide leaves 58 for the item name.
    o.marginMm = 25;
    o.rangeLine = QStringLiteral("统计时间：") + range;
    Layout l =
        A4List(QStringLiteral("商品消费汇总表"),
               {ListColumn(QStringLiteral("消费项目"), QStringLiteral("消费项目"), 0),
                ListColumn(QStringLiteral("销售数量"), QStringLiteral("销售数量"), 34, Fmt::Number, true, Align::Right),
                ListColumn(QStringLiteral("销售单价"), QStringLiteral("销售单价"), 34, Fmt::Money, false, Align::Right,
                           QStringLiteral("--------")),
                ListColumn(QStringLiteral("销售金额"), QStringLiteral("销售金额"), 34, Fmt::Money, true, Align::Right)},
               rows, o);
    AnalysisLists::TopAndBottomMargins(l, 10);
    // Takes the very text A4List was given; keep both on o.rangeLine.
    AnalysisLists::CentreLine(l, o.rangeLine);
    AnalysisLists::WithoutPrintTime(l);
    return l;
}
