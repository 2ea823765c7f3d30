/*
 * The partner list arrives as ready texts with its own headers and widths, and is laid out here as
 * a boxed table. Columns are named by their index, both in the fields and in the data, so equal
 * header texts cannot collide. The running x gives each column its place and, after the last one,
 * the width of the summary box.
 */
#include "reports/partnerlist.h"

using namespace Report;

Layout TfwsxxreportForm::layout(const PartnerBoard::PartnerList &list)
{
    Layout l;
    l.name = QStringLiteral("服务生信息");
    l.page = PageSetup::a4Portrait(10);
    constexpr double rowH = 6.6;

    l.title.height = 12;
    l.title << Label(0, 2, QStringLiteral("陪练人员信息"), Font::of(QStringLiteral("华文中宋"), 16, true))
                   .centred()
                   .height(8);

    l.columnHeader.height = rowH;
    l.detail.height = rowH;
    double x = 0;
    for (int i = 0; i < list.headers.size(); ++i) {
        // There should be one width per header. A missing one reads as 0, which the page
        // preparation takes as reaching to the right edge.
        const double w = list.widthsMm.value(i);
        const QString column = QString::number(i);
        l.columnHeader << Label(x, 0, list.headers[i]).size(w, rowH).framed().cut();
        l.detail << Field(x, 0, w, column).height(rowH).framed().cut();
        l.data.columns << column;
        x += w;
    }
    l.summary.height = rowH;
    // x now holds the sum of the widths, so columns of 30, 40 and 20 mm get a 90 mm box.
    l.summary << Label(0, 0, list.summary).size(x, rowH).framed().cut();

    for (const QStringList &row : list.rows) {
        QVector<QVariant> values;
        // Going by the headers rather than the row pads a short row with empty texts and drops
        // surplus cells, so values and columns always match in number.
        for (int i = 0; i < list.headers.size(); ++i)
            values << row.value(i);
        l.data.rows.append(values);
    }
    return l;
}
