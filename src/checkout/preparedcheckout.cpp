/*
 * Turns the guest and the settlement state of a checkout into the texts shown and stored.
 */
#include "checkout/preparedcheckout.h"
#include "frontdesk/membercheck.h"

QString PreparedCheckout::memberCaption() const
{
    if (!member)
        return kWalkInGuest;
    if (!bookedMemberCaption.isEmpty())
        return bookedMemberCaption;
    return memberName + QLatin1Char('(') + cardType + QLatin1Char(')');
}

QString SettlementStateText(CheckoutState state)
{
    switch (state) {
        case CheckoutState::OnAccount:
            return QStringLiteral("挂帐");
        case CheckoutState::Free:
            return QStringLiteral("免费");
        case CheckoutState::Cancelled:
            return QStringLiteral("退单");
        // Paid shares the final return, which also answers a value outside the enum.
        case CheckoutState::Paid:
            break;
    }
    return QStringLiteral("已结帐");
}
