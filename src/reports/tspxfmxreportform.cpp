/*
 * Lays out the single sold lines behind the goods statistics as an A4 list, then adjusts the
 * finished layout with the same three steps as the roll-up's report.
 */
#include "reports/tspxfmxreportform.h"
#include "reports/analysislists.h"

Report::Layout TspxfmxreportForm::layout(const RowSet &rows, const QString &range)
{
    using namespace Report;
    const QString dashes = QStringLiteral("--------");
    ListOptions o;
    o.marginMm = 20;
    o.rangeLine = QStringLiteral("统计时间：") + range;
    // The stated widths add up to 130, so with margins of 20 a page 210 wide leaves 40 for the
    // item name. The time under "消费时间" is read from "入帐时间", which the rows must carry.
    Layout l = A4List(
        QStringLiteral("商品消费明细表"),
        {ListColumn(QStringLiteral("消费项目"), QStringLiteral("消费项目"), 0),
         ListColumn(QStringLiteral("项目单价"), QStringLiteral("项目单价"), 20, Fmt::Money, false, Align::Right,
                    dashes),
         ListColumn(QStringLiteral("打折比例"), QStringLiteral("打折比例"), 18, Fmt::Number, false, Align::Right,
                    dashes),
         ListColumn(QStringLiteral("消费数量"), QStringLiteral("消费数量"), 18, Fmt::Number, false, Align::Right,
                    dashes),
         ListColumn(QStringLiteral("应收金额"), QStringLiteral("应收金额"), 22, Fmt::Money, true, Align::Right),
         ListColumn(QStringLiteral("消费时间"), QStringLiteral("入帐时间"), 36, Fmt::Text, false, Align::Left, dashes),
         ListColumn(QStringLiteral("记帐人"), QStringLiteral("记帐人"), 16, Fmt::Text, false, Align::Left,
                    QStringLiteral("------"))},
        rows, o);
    // These three change a layout that already exists, so they follow A4List, and CentreLine gets
    // the same range text the list was built with.
    AnalysisLists::TopAndBottomMargins(l, 10);
    AnalysisLists::CentreLine(l, o.rangeLine);
    AnalysisLists::WithoutPrintTime(l);
    return l;
}
