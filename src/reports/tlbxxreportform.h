#pragma once
// "来 宾 信 息": the guest list of one tab of the guest query, as filtered;
// an empty period (every row of the table) prints no period line.
#include "reports/report.h"

class TlbxxreportForm {
public:
    static Report::Layout layout(const RowSet &guests, const QString &periodText);
};
