#pragma once
// "陪练人员提成统计表": the commission totals per partner as shown.
#include "reports/report.h"

class TygtctjreportForm {
public:
    static Report::Layout layout(const RowSet &summary, const QString &fromText, const QString &toText);
};
