/*
 * Edits a report layout in place after it has been built and before it is printed. The functions
 * that touch elements pick them by kind, some also by text, and change nothing when none matches.
 */
#include "reports/analysislists.h"

#include <algorithm>

namespace AnalysisLists {
void TopAndBottomMargins(Report::Layout &layout, double mm)
{
    layout.page.margins.setTop(mm);
    layout.page.margins.setBottom(mm);
}

void CentreLine(Report::Layout &layout, const QString &text)
{
    // The whole text must match, so pass the same string the label was built with.
    for (Report::Element &e : layout.title.elements)
        if (e.kind == Report::Element::Label && e.text == text)
            e.centred();
}

void WithoutPrintTime(Report::Layout &layout)
{
    QVector<Report::Element> &title = layout.title.elements;
    // remove_if moves the kept elements forward, then erase cuts off the tail.
    title.erase(std::remove_if(title.begin(), title.end(),
                               [](const Report::Element &e) {
                                   return e.kind == Report::Element::Label
                                       && e.text.startsWith(QStringLiteral("打印时间："));
                               }),
                title.end());
}

void CountCaption(Report::Layout &layout, const QString &caption)
{
    for (Report::Element &e : layout.summary.elements)
        if (e.kind == Report::Element::Count)
            e.text = caption;
}
}
