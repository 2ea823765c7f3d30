#pragma once
// The hand changes of the cashier window on the figures of the checkout it
// holds: a line discounted by hand moves the totals by the change of the
// stored line amount, a signing takes its amount off. Neither applies the
// whole-yuan rounding again.
#include "checkout/preparedcheckout.h"

// The line's stored amount went from oldAmount to newAmount: 应收 and 实收
// follow the change, 优惠 takes the opposite.
void MoveByLineChange(PreparedCheckout &c, Money oldAmount, Money newAmount);

// An employee signed the bill down to amountDue, signedOff taken off: 应收
// lowered and 优惠 raised by it; the checkout cannot be signed again.
void ApplySigning(PreparedCheckout &c, const QString &signer, Money signedOff, Money amountDue);
