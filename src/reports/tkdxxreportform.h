#pragma once
// The opening slip "开单信息": 58 x 53 mm, margins 5 mm, one title band with
// the lines of the opening just booked.
#include "frontdesk/opencourt.h"
#include "reports/report.h"

class TkdxxreportForm {
public:
    static Report::Layout layout(const OpeningResult &opening);
};
