#pragma once
// "…提成明细表": the services of the partner whose details were built.
#include "reports/report.h"

class TygtcmxreportForm {
public:
    static Report::Layout layout(const RowSet &detail, const QString &partnerName, const QString &partnerNo,
                                 const QString &periodText);
};
