/*
 * Adjusts the held checkout's figures in place after a manual price change or a signing.
 */
#include "checkout/forms/cashierfigures.h"

void MoveByLineChange(PreparedCheckout &c, Money oldAmount, Money newAmount)
{
    // From 50.00 to 40.00 the change is -10.00, so the discount grows by 10.00.
    const Money change = newAmount - oldAmount;
    c.dueLinesTotal += change;
    c.totalDiscount -= change;
    c.amountDueUnrounded += change;
    c.amountDue += change;
}

void ApplySigning(PreparedCheckout &c, const QString &signer, Money signedOff, Money amountDue)
{
    c.signerName = signer;
    c.signedOff = signedOff;
    c.amountDue = amountDue;
    c.amountDueUnrounded = amountDue;
    c.dueLinesTotal -= signedOff;
    c.totalDiscount += signedOff;
    c.signable = false;
}
