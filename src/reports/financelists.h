#pragma once
// What the finance lists change on the common A4 list: a prefix before a
// column's sum, and the right-hand title label in place of the print time.
#include "reports/report.h"

namespace FinanceLists {
// "金额合计：" + the sum of the column
void PrefixSum(Report::Layout &layout, const QString &column, const QString &prefix);
// the label at the right of the range line (the daily lists print the end of
// their range there)
void RightTitle(Report::Layout &layout, const QString &text);
// An A4 list whose title band prints `title` in 21-pixel bold type.
Report::Layout List(const QString &title, const QVector<Report::ListColumn> &columns, const RowSet &rows,
                    const QString &rangeLine, double marginMm = 10);
}
