#pragma once
// "单据明细报表": the document lines of the document query's second page as
// filtered, A4 portrait, margins 10 mm at top and bottom and 9 mm at the
// sides; the range (dates only) is the one of the query that filled the list.
#include "reports/report.h"

class TdjmxreportForm {
public:
    // lines: the columns of 单据明细; from and to: the dates queried
    static Report::Layout layout(const RowSet &lines, const QString &from, const QString &to);
};
