#pragma once
// The two printouts of the shift handover.
#include "finance/handover.h"
#include "reports/report.h"

// The handover slip "交班信息": one label and value per line on a 58 mm page.
class TjbxxreportForm {
public:
    static Report::Layout layout(const QList<SlipLine> &lines);
};

// The history list "交班信息汇总表" over the handovers as listed (A4 portrait).
class TjbxxhzreportForm {
public:
    static Report::Layout layout(const RowSet &history);
};
