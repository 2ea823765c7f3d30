#pragma once
// "经营情况统计表": the business statement, its rows in layout order.
#include "reports/report.h"

class TjyqkreportForm {
public:
    static Report::Layout layout(const RowSet &statement, const QString &range);
};
