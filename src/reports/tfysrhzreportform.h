#pragma once
// "费用及收入统计表": the expense/income summary of the finance window.
#include "reports/report.h"

class TfysrhzreportForm {
public:
    // the summary rows and the range they were built for ("2026-12-01 至 2026-12-21")
    static Report::Layout layout(const RowSet &summary, const QString &range);
};
