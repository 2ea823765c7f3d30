/*
 * Lays the cost analysis rows out as an A4 list that sums quantity, cost, sales and profit, then
 * adjusts the built layout through the AnalysisLists helpers.
 */
#include "reports/tcbfxreportform.h"
#include "reports/analysislists.h"

Report::Layout TcbfxreportForm::layout(const RowSet &rows, const QString &fromDate, const QString &toDate)
{
    using namespace Report;
    const QString dashes = QStringLiteral("--------");
    // One string is both the heading and the column name, so rewording a heading here also changes
    // which column is read and summed.
    const auto money = [](const QString &c) { return ListColumn(c, c, 20, Fmt::Money, true, Align::Right); };
    ListOptions o;
    // 14 mm at each side leaves 182 mm; the fixed widths add up to 144, so 项目名称 gets the remaining
    // 38.
    o.marginMm = 14;
    o.rangeLine = QStringLiteral("统计日期：") + fromDate + QStringLiteral(" 至 ") + toDate;
    Layout l = A4List(
        QStringLiteral("成本分析报表"),
        {ListColumn(QStringLiteral("项目编码"), QStringLiteral("项目编码"), 20),
         ListColumn(QStringLiteral("项目名称"), QStringLiteral("项目名称"), 0, Fmt::Text, false, Align::Left, dashes),
         ListColumn(QStringLiteral("单位"), QStringLiteral("单位"), 10, Fmt::Text, false, Align::Left,
                    QStringLiteral("----")),
         ListColumn(QStringLiteral("单位成本"), QStringLiteral("单位成本"), 18, Fmt::Money, false, Align::Right,
                    dashes),
         ListColumn(QStringLiteral("平均售价"), QStringLiteral("平均售价"), 18, Fmt::Money, false, Align::Right,
                    dashes),
         ListColumn(QStringLiteral("销售数量"), QStringLiteral("销售数量"), 18, Fmt::Number, true, Align::Right),
         money(QStringLiteral("销售成本")), money(QStringLiteral("销售金额")), money(QStringLiteral("毛利"))},
        rows, o);
    // These calls work on the layout A4List has built, so they have to follow it.
    AnalysisLists::TopAndBottomMargins(l, 10);
    AnalysisLists::CountCaption(l, QStringLiteral("记录："));
    return l;
}
