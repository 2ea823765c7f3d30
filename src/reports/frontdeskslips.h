#pragma once
// The two 58 mm slips of the open-bill editor.
#include "frontdesk/billlines.h"
#include "frontdesk/transfer.h"
#include "reports/report.h"

// The consumption slip "消费单据": "顾客新增消费单" over the rows of "新增消费",
// on a page 44 + 6 × rows mm long.
class TxfdjreportForm {
public:
    static Report::Layout layout(const ConsumptionSlip &slip);
};

// The transfer slip "消费转单": "顾客转单" with the one line moved.
class TxfzdreportForm {
public:
    static Report::Layout layout(const TransferSlip &slip);
};
