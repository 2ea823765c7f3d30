#pragma once
// The printed partner list of the partner board.
#include "reports/report.h"
#include "settings/partnerboard.h"

// "服务生信息": "陪练人员信息" on A4 portrait, one boxed row per partner shown,
// the count in one box under the last row.
class TfwsxxreportForm {
public:
    static Report::Layout layout(const PartnerBoard::PartnerList &list);
};
