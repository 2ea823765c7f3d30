#pragma once
// "会员消费情况": the bill tab's list of member management as filtered.
#include "reports/report.h"

class ThyxfqkreportForm {
public:
    static Report::Layout layout(const RowSet &bills, const QString &period, const QString &maker, int count);
};
