#pragma once
// "成本分析报表": the cost analysis rows as filtered.
#include "reports/report.h"

class TcbfxreportForm {
public:
    // rows: CostRowSet; fromDate, toDate: the date boxes' texts
    static Report::Layout layout(const RowSet &rows, const QString &fromDate, const QString &toDate);
};
