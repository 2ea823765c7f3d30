/*
 * Lays the document headers out as an A4 list with four summed money columns, then sets the
 * document name and margins on the result.
 */
#include "reports/tdjhzreportform.h"

Report::Layout TdjhzreportForm::layout(const RowSet &headers, const QString &from, const QString &to)
{
    using namespace Report;
    auto money = [](const char *caption, double w) {
        const QString c = QString::fromUtf8(caption);
        return ListColumn(c, c, w, Fmt::Money, true, Align::Right);
    };
    auto text = [](const char *caption, double w, const char *summary = "") {
        const QString c = QString::fromUtf8(caption);
        return ListColumn(c, c, w, Fmt::Text, false, Align::Left, QString::fromUtf8(summary));
    };
    // The helper uses one string for heading and column, so the heading is changed afterwards: the
    // cell still reads 单号 but is headed 单据号.
    ListColumn no = text("单号", 30, " ");
    no.caption = QStringLiteral("单据号");
    ListOptions o;
    o.marginMm = 5;
    o.rangeLine = QStringLiteral("查询日期：") + from + QStringLiteral(" 至 ") + to;
    // The widths add up to 200 mm, exactly the paper less 5 mm at each side, so widening one
    // column means narrowing another.
    Layout l = A4List(QStringLiteral("单据信息报表"),
                      {text("日期", 22), no, text("类型", 12, "----"), text("单位名称", 28, "--------"),
                       text("经手员工", 18, "--------"), money("应付帐款", 18), money("已付帐款", 18),
                       money("应收帐款", 18), money("已收帐款", 18), text("记录人", 18, "------")},
                      headers, o);
    l.name = QStringLiteral("单据信息表");
    // marginMm applied 5 mm to every side; this restores 10 at top and bottom and keeps the sides
    // the widths were chosen for.
    l.page.margins = QMarginsF(5, 10, 5, 10);
    return l;
}
