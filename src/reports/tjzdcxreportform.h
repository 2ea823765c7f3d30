#pragma once
// "结帐状态表": the bills of the bill query as filtered.
#include "reports/report.h"

class TjzdcxreportForm {
public:
    static Report::Layout layout(const RowSet &bills, const QString &periodText);
};
