#pragma once
// "应收应付汇总表": the stock documents of a range with their payables and
// receivables (the document number is not printed).
#include "reports/report.h"

class TysyfhzreportForm {
public:
    static Report::Layout layout(const RowSet &documents, const QString &range);
};
