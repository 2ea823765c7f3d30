#pragma once
// "会员信息报表": the member list as filtered, with the count the caller passes.
#include "reports/report.h"

class ThyxxreportForm {
public:
    static Report::Layout layout(const RowSet &members, int count);
};
