#pragma once
// Touches of the stock and sales analysis lists over the common A4 list:
// their own side margins, a centred range line, their own count caption.
#include "reports/report.h"

namespace AnalysisLists {
// the list laid out for its side margins (ListOptions::marginMm), with
// top and bottom margins of their own
void TopAndBottomMargins(Report::Layout &layout, double mm);
// the range line under the title, centred
void CentreLine(Report::Layout &layout, const QString &text);
// the title band without the print time (lists whose range line stands
// centred alone under the title)
void WithoutPrintTime(Report::Layout &layout);
// the summary's "记录数：" caption replaced by another
void CountCaption(Report::Layout &layout, const QString &caption);
}
