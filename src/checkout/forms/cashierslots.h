#pragma once
// What the cashier window leaves to the windows of the combined payment and
// of the count-card lines: each fills its slot from its own file when the
// program starts. While 联合结帐's slot is empty its button is disabled; while
// the count-card slot is empty a count-card member is taken at the cashier
// like any other member.
#include <functional>

class TsyjzForm;

// How a count-card hand-off ended: the lines not confirmed (the checkout goes
// on without the card), confirmed but the combined payment cancelled, or
// booked by the combined payment.
enum class CountCardOutcome {
    NotConfirmed,
    Cancelled,
    Booked
};

namespace CashierSlots {
// 联合结帐: the combined payment for the checkout the cashier window holds
// (TsyjzForm::checkout(), its choices and its work table); true when it booked
// the bill, and the cashier window then closes.
inline std::function<bool(TsyjzForm &cashier)> combinedPayment;
// After a count-card member was accepted (the pre-bill or the member entry):
// the count-card lines of the work table offered for the card and, once the
// operator confirmed them, the combined payment. The pre-bill shows the
// cashier window only when the lines were not confirmed; the member entry
// closes it only when the bill was booked.
inline std::function<CountCardOutcome(TsyjzForm &cashier)> countCardLines;
}
