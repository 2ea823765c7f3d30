/*
 * Builds an A4 list through List and A4List; PrefixSum and RightTitle then edit the resulting
 * layout in place.
 */
#include "reports/financelists.h"

namespace FinanceLists {
using namespace Report;

void PrefixSum(Layout &layout, const QString &column, const QString &prefix)
{
    for (Element &e : layout.summary.elements)
        if (e.kind == Element::Sum && e.column == column)
            e.text = prefix;
}

void RightTitle(Layout &layout, const QString &text)
{
    // The label is found by its print-time prefix, so once replaced by other text it is not found
    // again.
    for (Element &e : layout.title.elements)
        if (e.kind == Element::Label && e.text.startsWith(QStringLiteral("打印时间：")))
            e.text = text;
}

Layout List(const QString &title, const QVector<ListColumn> &columns, const RowSet &rows, const QString &rangeLine,
            double marginMm)
{
    ListOptions o;
    o.rangeLine = rangeLine;
    o.marginMm = marginMm;
    return A4List(title, columns, rows, o);
}
}
