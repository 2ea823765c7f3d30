#pragma once
// "费用及收入明细表": the entries of one item of the expense/income summary.
#include "reports/report.h"

class TfysrmxreportForm {
public:
    static Report::Layout layout(const RowSet &entries, const QString &itemName, const QString &range);
};
