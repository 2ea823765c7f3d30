/*
 * Lays out the stock alert's goods as an A4 list and then sets the top and bottom margins apart
 * from the side ones.
 */
#include "reports/tkcbjreportform.h"
#include "reports/analysislists.h"

Report::Layout TkcbjreportForm::layout(const RowSet &rows)
{
    using namespace Report;
    // Only for columns whose caption is also their name in the row set.
    const auto number = [](const QString &c, double w) { return ListColumn(c, c, w, Fmt::Number, true, Align::Right); };
    ListOptions o;
    o.marginMm = 12;
    // The stated widths add up to 24 + 14 + 22 + 22 + 20 + 26 = 128; the item name passes 0. Unit
    // cost has its flag false, because unlike the stock total it cannot be added up across goods.
    Layout l =
        A4List(QStringLiteral("库存报警商品"),
               {ListColumn(QStringLiteral("项目编码"), QStringLiteral("项目编码"), 24),
                ListColumn(QStringLiteral("项目名称"), QStringLiteral("项目名称"), 0, Fmt::Text, false, Align::Left,
                           QStringLiteral("---------------")),
                ListColumn(QStringLiteral("单位"), QStringLiteral("单位"), 14, Fmt::Text, false, Align::Left,
                           QStringLiteral("----")),
                number(QStringLiteral("当前库存"), 22), number(QStringLiteral("报警库存"), 22),
                ListColumn(QStringLiteral("单位成本"), QStringLiteral("单位成本"), 20, Fmt::Money, false, Align::Right,
                           QStringLiteral("--------")),
                ListColumn(QStringLiteral("库存总额"), QStringLiteral("库存总额"), 26, Fmt::Money, true, Align::Right)},
               rows, o);
    // Works on the finished layout, so it has to follow A4List.
    AnalysisLists::TopAndBottomMargins(l, 10);
    return l;
}
