#pragma once
// "单据信息表": the document headers of the document query as filtered, A4
// portrait, margins 10 mm at top and bottom and 5 mm at the sides; the range
// is the one of the query that filled the list.
#include "reports/report.h"

class TdjhzreportForm {
public:
    // headers: the columns of 单据汇总; from and to: the dates queried
    static Report::Layout layout(const RowSet &headers, const QString &from, const QString &to);
};
