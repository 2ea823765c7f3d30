#pragma once
// "商品消费明细表": the bill lines of the goods sales statistics as filtered.
#include "reports/report.h"

class TspxfmxreportForm {
public:
    // rows: SoldLineRowSet; range as the roll-up's report
    static Report::Layout layout(const RowSet &rows, const QString &range);
};
