#pragma once
// "商品消费汇总表": the goods sales roll-up as shown.
#include "reports/report.h"

class TspxfhzreportForm {
public:
    // rows: GoodsSalesRowSet; range: start date + " " + time + " 至 " + end date + " " + time
    static Report::Layout layout(const RowSet &rows, const QString &range);
};
