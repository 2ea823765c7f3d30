#pragma once
// The till receipt of a court checkout as the cashier window ("打印清单" and
// after 直接结帐) and the combined payment fill it: the venue, the time, the
// operator, the checkout's member caption and totals, the lines of the work
// table; the callers differ only in the number, the amount collected and the
// card line.
#include "checkout/checkoutbooking.h"
#include "checkout/preparedcheckout.h"
#include "data/database.h"
#include "reports/tjzdreportform.h"

TillReceipt CheckoutTillReceipt(Database &db, const PreparedCheckout &checkout, const QString &checkoutNo,
                                Money collected, const QString &cardLine);

// The card line after a booking: the member's card as the booking left it;
// empty for a walk-in guest.
QString BookedCardLine(const PreparedCheckout &checkout, const CheckoutResult &booked);
