/*
 * One builder serves the member lists: a ListShape describes the columns, the rows become the
 * layout's data, and the labels supply the heading texts and the count. Column weights are turned
 * into millimetres first, and the heading, detail and summary elements are then placed in one pass
 * over the columns so that their edges line up.
 */
#include "reports/memberlistlayout.h"
#include "data/clock.h"

namespace MemberReports {

Report::Layout Build(const ListShape &shape, const RowSet &rows, const Labels &labels)
{
    using namespace Report;
    Layout l;
    l.name = shape.caption;
    l.page.margins = QMarginsF(shape.sideMarginMm, 10, shape.sideMarginMm, 10);
    l.data = rows;
    const double width = l.page.paper.width() - 2 * shape.sideMarginMm;

    l.title.height = 22;
    l.title << Label(0, 1, shape.title, Font::of(QStringLiteral("华文中宋"), 16, true)).centred().height(8);
    if (!labels.period.isEmpty())
        l.title << Label(0, 11, QStringLiteral("统计时间：") + labels.period).height(5);
    if (!labels.maker.isEmpty())
        l.title << Label(0, 11, QStringLiteral("制表人：") + labels.maker).right().height(5);
    l.title << Label(0, 16, QStringLiteral("打印时间：") + fmtDateTime(Clock::now()) + QStringLiteral("    "))
                   .right()
                   .height(5);

    // Weights are relative and must add up to more than zero. Over a width of 190 mm, weights 2, 1
    // and 1 give 95, 47.5 and 47.5 mm.
    double weights = 0;
    for (const Column &c : shape.columns)
        weights += c.weight;
    QVector<double> w;
    for (const Column &c : shape.columns)
        w << width * c.weight / weights;

    // the count label covers the leading columns that have no summary of their own
    int lead = 0;
    while (lead < shape.columns.size() && shape.columns[lead].summary == Summary::None)
        ++lead;
    // The count label needs at least one column, so a summary set on the first column gives way to
    // it. With None, None, Sum the label covers two columns; with Sum first it still covers one.
    lead = std::max(lead, 1);

    const double h = 6;
    l.columnHeader.height = h;
    l.detail.height = h;
    l.summary.height = h;
    double x = 0;
    double countWidth = 0;
    for (int i = 0; i < shape.columns.size(); ++i) {
        const Column &c = shape.columns[i];
        l.columnHeader << Label(x, 0, c.heading).size(w[i], h).centred().framed().cut();
        l.detail << Field(x, 0, w[i], c.column, c.fmt).height(h).framed().cut();
        if (i < lead) {
            countWidth += w[i];
        } else if (c.summary == Summary::Sum) {
            // A column shown as text is still totalled as a number.
            const Fmt f = c.fmt == Fmt::Text ? Fmt::Number : c.fmt;
            l.summary << Sum(x, 0, w[i], c.column, f).height(h).framed().cut().over(c.sumOver);
        } else if (c.summary == Summary::Dash) {
            // The dash line stops 1 mm short of both column edges, at half the row height.
            l.summary << HLine(x + 1, h / 2, w[i] - 2, LineStyle::Dash);
        }
        x += w[i];
    }
    // Added after the loop because its width is the sum of the leading columns. The number comes
    // from the caller and is not counted from the rows.
    l.summary << Label(0, 0, QStringLiteral("记录数：") + QString::number(labels.count)).size(countWidth, h).cut();
    return l;
}

}   // namespace MemberReports
