#pragma once
// "个人消费明细": the running lines of one occupied court, up to now.
#include "reports/report.h"

class TxfmxreportForm {
public:
    static Report::Layout layout(const RowSet &lines);
};
