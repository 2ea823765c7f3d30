/*
 * Builds the stock document band by band instead of through A4List. The cell widths and left edges
 * are worked out first, the heading, detail and summary cells are placed on them, and the
 * document's lines are copied into a RowSet that feeds the detail band and the two sums.
 */
#include "reports/tcgjhreportform.h"

Report::Layout TcgjhreportForm::layout(const StockDocPrint &p)
{
    using namespace Report;
    Layout l;
    l.name = QStringLiteral("进货单");
    l.page = PageSetup::custom(210, 297, QMarginsF(17.5, 10, 17.5, 10));
    l.baseFont = Font::pt(9);
    const double width = 210 - 2 * 17.5;
    // six cells, the name cell half as wide again as the others
    const double unit = width / 6.5;
    // 175 mm / 6.5 gives 26.92 mm per cell and 40.38 for the name; together they fill the width
    // between the margins.
    const QList<double> w{unit, unit * 1.5, unit, unit, unit, unit};
    QList<double> x{0};
    // Five steps after the initial 0 give the six left edges: 0, 26.92, 67.31, 94.23, 121.15 and
    // 148.08.
    for (int i = 0; i < 5; ++i)
        x << x.last() + w[i];
    const double h = 6;

    l.title.height = 20;
    l.title << Label(0, 1, p.title, Font::of(QStringLiteral("华文中宋"), 15, true)).centred().height(8);
    // Neither label has a width, so both span the band and share one line, the date at the left
    // and the number at the right.
    l.title << Label(0, 13, QStringLiteral("填单日期：") + p.date).height(5);
    l.title << Label(0, 13, QStringLiteral("货单编号：") + p.number + QStringLiteral("    ")).right().height(5);

    // Each entry is heading, field column and RowSet column at once. The order must match w, fmts
    // and the values pushed for each line below.
    const QStringList captions{QStringLiteral("项目编码"), QStringLiteral("项目名称"), QStringLiteral("单位"),
                               QStringLiteral("单价"),     QStringLiteral("数量"),     QStringLiteral("金额")};
    const QList<Fmt> fmts{Fmt::Text, Fmt::Text, Fmt::Text, Fmt::Money, Fmt::Number, Fmt::Money};
    l.columnHeader.height = h;
    l.detail.height = h;
    for (int i = 0; i < 6; ++i) {
        l.columnHeader << Label(x[i], 0, captions[i]).size(w[i], h).centred().framed().cut();
        l.detail << Field(x[i], 0, w[i], captions[i], fmts[i]).height(h).framed().cut();
    }
    // The 14 mm below the cells hold the two lines at 8 and 14 mm, the second ending at 19 of 20.
    l.summary.height = h + 14;
    l.summary << Label(x[0], 0, QStringLiteral("记录数：") + QString::number(p.lines.size())).size(w[0], h).framed()
              << Label(x[1], 0, QStringLiteral("--------")).size(w[1], h).framed()
              << Label(x[2], 0, QStringLiteral("----")).size(w[2], h).framed()
              << Label(x[3], 0, QStringLiteral("----")).size(w[3], h).framed()
              << Sum(x[4], 0, w[4], captions[4], Fmt::Number).height(h).framed()
              << Sum(x[5], 0, w[5], captions[5], Fmt::Money).height(h).framed();
    l.summary << Label(0, h + 2, QStringLiteral("制 表 人：") + p.maker).right().height(5)
              << Label(0, h + 8, QStringLiteral("制表时间：") + p.printedAt + QStringLiteral("    ")).right().height(5);

    RowSet rows;
    rows.columns = captions;
    // Prices and amounts go in as raw integers, which Fmt::Money reads as 1/10000 yuan, quantities
    // as decimal text. Without lines the RowSet has columns but no rows.
    for (const StockDocLine &line : p.lines)
        rows.rows.push_back({line.itemCode, line.itemName, line.unit, line.unitPrice.raw(), line.quantity.toString(),
                             line.amount.raw()});
    l.data = rows;
    return l;
}
