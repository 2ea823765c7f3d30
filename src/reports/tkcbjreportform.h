#pragma once
// "库存报警商品": the goods of the stock alert list as filtered, without colours.
#include "reports/report.h"

class TkcbjreportForm {
public:
    // rows: the stock alert's list (StockLineRows)
    static Report::Layout layout(const RowSet &rows);
};
