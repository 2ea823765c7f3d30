#pragma once
// "个人消费明细": the lines of one checkout bill.
#include "reports/report.h"

class TgrxfmxreportForm {
public:
    static Report::Layout layout(const RowSet &lines, int count);
};
