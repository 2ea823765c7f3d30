#pragma once
// The walk-in bill the tests of the checkout rules start from.
#include "checkedoutbills.h"

namespace CheckedOutBills {

// 场租费 80 and 可乐 (item 101) 5 x 3, stock-tracked when asked, with a
// deposit of 20 on the court, checked out at `at`.
inline Checkout ColaAndCourtFee(const QString &courtNo, const QDateTime &at, bool colaTracked = false)
{
    Checkout c;
    c.courtNo = courtNo;
    c.deposit = Money::fromYuan(20);
    c.courtFee = Money::fromYuan(80);
    c.goods = {{QStringLiteral("101"), QString::fromUtf8("可乐"), Money::fromYuan(5), 3, colaTracked}};
    c.at = at;
    return c;
}

}   // namespace CheckedOutBills
