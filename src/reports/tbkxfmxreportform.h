#pragma once
// "在/离店宾客消费明细": the lines of one tab of the guest consumption details.
#include "reports/report.h"

class TbkxfmxreportForm {
public:
    static Report::Layout layout(const RowSet &lines, bool onSite);
};
