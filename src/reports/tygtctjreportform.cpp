/*
 * Builds the A4 list of commission totals per partner, then adjusts the summary that A4List has
 * produced.
 */
#include "reports/tygtctjreportform.h"

Report::Layout TygtctjreportForm::layout(const RowSet &summary, const QString &fromText, const QString &toText)
{
    using namespace Report;
    Layout l = A4List(QStringLiteral("陪练人员提成统计表"),
                      {{QStringLiteral("陪练编号"), QStringLiteral("陪练编号")},
                       {QStringLiteral("陪练姓名"), QStringLiteral("陪练姓名"), 0, Fmt::Text, false, Align::Left,
                        QStringLiteral("提成合计：")},
                       {QStringLiteral("提成金额"), QStringLiteral("提成金额"), 0, Fmt::Money, true, Align::Right}},
                      summary,
                      {false, 10, QStringLiteral("起始时间：") + fromText + QStringLiteral("    终止时间：") + toText});
    // The name column is left-aligned, but its summary label should end next to the amount. The
    // label is found by its text, so this literal must stay identical to the one in the column
    // definition.
    for (Element &e : l.summary.elements)
        if (e.kind == Element::Label && e.text == QStringLiteral("提成合计："))
            e.align = Align::Right;
    return l;
}
