#pragma once
// "收款员收款明细": the bills of the collections query as filtered, A4 landscape.
#include "reports/report.h"

class TskmxreportForm {
public:
    static Report::Layout layout(const RowSet &bills, const QString &fromText, const QString &toText);
};
