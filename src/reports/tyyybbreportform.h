#pragma once
// "月营业报表": the takings per payment day of a range.
#include "reports/report.h"

class TyyybbreportForm {
public:
    // from and to: the first and last day ("yyyy-MM-dd") the roll-up was built for
    static Report::Layout layout(const RowSet &days, const QString &from, const QString &to);
};
