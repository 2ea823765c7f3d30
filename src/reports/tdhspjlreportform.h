#pragma once
// "兑换商品记录": the exchange tab's list of member management; only the count is filled.
#include "reports/report.h"

class TdhspjlreportForm {
public:
    static Report::Layout layout(const RowSet &redemptions, int count);
};
