#pragma once
// The list of bills left on account "宾客挂帐表": A4 portrait, margins 10 mm
// top and bottom and 12 mm left and right, printed even when empty. Boxed
// columns as the on-account window lists them (its "挂帐日期" under
// "结算时间"); the summary counts the bills and sums deposit, consumption,
// discount and paid as plain numbers.
#include "data/rowset.h"
#include "reports/report.h"

class TgzdreportForm {
public:
    // `bills`: the rows of the on-account list as currently shown (filtered)
    static Report::Layout layout(const RowSet &bills);
};
