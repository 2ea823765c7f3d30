#pragma once
// Opens the till receipt of a court checkout (see checkout/tillreceipt.h) in
// its print preview.
#include "checkout/tillreceipt.h"

// Fills the receipt and opens its print preview.
void ShowCheckoutReceipt(const PreparedCheckout &checkout, const QString &checkoutNo, Money collected,
                         const QString &cardLine);
