#pragma once
// "会员计次充值报表": the count-card recharge tab's list of member management.
#include "reports/report.h"

class ThyjcczhzreportForm {
public:
    static Report::Layout layout(const RowSet &countTopUps, const QString &period, const QString &maker, int count);
};
