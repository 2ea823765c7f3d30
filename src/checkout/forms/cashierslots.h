#pragma once
// What the cashier window leaves to the windows of the combined payment and
// of the count-card lines, which come later: each fills its slot from its own
// file when the program starts. While 联合结帐's slot is empty its button is
// disabled; while the count-card slot is empty a count-card member is taken
// at the cashier like any other member.
#include <functional>

class TsyjzForm;

namespace CashierSlots {
// 联合结帐: the combined payment for the checkout the cashier window holds
// (TsyjzForm::checkout(), its choices and its work table); true when it booked
// the bill, and the cashier window then closes.
inline std::function<bool(TsyjzForm &cashier)> combinedPayment;
// After a count-card member was accepted (the pre-bill or the member entry):
// the count-card lines of the work table offered for the card; true when the
// operator confirmed them and the combined payment booked the bill.
inline std::function<bool(TsyjzForm &cashier)> countCardLines;
}
