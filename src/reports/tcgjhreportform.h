#pragma once
// The printed stock document "进货单", shared by the four entry windows: a
// draft of the screen before the save, A4 portrait, margins 10 mm at top and
// bottom and 17.5 mm at the sides, 9-point text, printed even without a line.
#include "goods/stockdocument.h"
#include "reports/report.h"

#include <vector>

struct StockDocPrint {
    QString title;   // "采购进货单据", "采购退货单据", "库存调拨单据", "商品报损单据", "商品报溢单据"
    QString date;        // the date box's text
    QString number;      // the number shown in the window
    QString maker;       // the operator
    QString printedAt;   // "yyyy-MM-dd HH:mm:ss"
    std::vector<StockDocLine> lines;
};

class TcgjhreportForm {
public:
    static Report::Layout layout(const StockDocPrint &print);
};
