#pragma once
// "会员转帐汇总表": the transfer tab's list of member management; no sums.
#include "reports/report.h"

class ThyzzhzreportForm {
public:
    static Report::Layout layout(const RowSet &transfers, const QString &period, const QString &maker, int count);
};
