#pragma once
// The till receipt of a court checkout "结帐单": a 58 mm roll, margins 5 mm,
// 76 mm plus 6 mm per bill line long; the venue, the time, the checkout
// number, the cashier and the guest, one line per bill line (court, item,
// amount, partner), then the totals, the card line and the venue's phone and
// address. The cashier window fills it before a booking ("打印清单") and after
// one.
#include "checkout/tillreceipt.h"
#include "reports/report.h"

// The length of the roll: 76 mm and 6 mm per line.
double TillReceiptLengthMm(int lines);

class TjzdreportForm {
public:
    static Report::Layout layout(const TillReceipt &receipt);
};
