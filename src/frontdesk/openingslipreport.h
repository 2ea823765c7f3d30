#pragma once
// The opening slip "开单信息": 58 x 53 mm, margins 5 mm, one title band.
#include "frontdesk/opencourt.h"
#include "reports/report.h"

Report::Layout OpeningSlipLayout(const OpeningResult &opening);
