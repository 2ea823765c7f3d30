#pragma once
// "供货商信息": the supplier list as the window shows it (its search applied),
// A4 portrait, with the count the caller passes.
#include "reports/report.h"

class TghsxxreportForm {
public:
    static Report::Layout layout(const RowSet &suppliers, int count);
};
