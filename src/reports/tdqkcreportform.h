#pragma once
// "当前库存报表": the stock list in view of the stock query, as filtered.
#include "reports/report.h"

class TdqkcreportForm {
public:
    // rows: the stock query's list (StockLineRows); warehouse: the chosen
    // warehouse's text ("所有仓库" when all are shown)
    static Report::Layout layout(const RowSet &rows, const QString &warehouse);
};
