/*
 * Builds the till receipt's data through DB(), lays it out as a report and passes that to the
 * print preview.
 */
#include "checkout/forms/checkoutreceipt.h"
#include "data/thalvexdm.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tjzdreportform.h"

void ShowCheckoutReceipt(const PreparedCheckout &checkout, const QString &checkoutNo, Money collected,
                         const QString &cardLine)
{
    ShowPreview(TjzdreportForm::layout(CheckoutTillReceipt(DB(), checkout, checkoutNo, collected, cardLine)));
}
