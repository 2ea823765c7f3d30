#pragma once
// "会员充值汇总报表": the stored-value recharge tab's list of member management.
#include "reports/report.h"

class ThyczhzreportForm {
public:
    static Report::Layout layout(const RowSet &topUps, const QString &period, const QString &maker, int count);
};
