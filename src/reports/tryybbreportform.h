#pragma once
// "日营业报表": the bills paid in a range, as filtered in the window.
#include "reports/report.h"

class TryybbreportForm {
public:
    // from and to: "yyyy-MM-dd HH:mm:ss" of the range the bills were read for
    static Report::Layout layout(const RowSet &bills, const QString &from, const QString &to);
};
