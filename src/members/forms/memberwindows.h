#pragma once
// The member windows that member management opens on its selected member.
// Each returns true when it stored a change (the list then reloads).
#include "data/money.h"

#include <QString>
#include <optional>

// The member editor: an empty number adds a member, otherwise edits that one.
bool OpenMemberEditor(const QString &memberNo);
// The password change of the member.
bool OpenPasswordChange(const QString &memberNo);
// The card replacement of the member.
bool OpenCardReplacement(const QString &memberNo);
// The stored-value recharge of a "储值卡" member, at the hall's ratio.
bool OpenStoredValueRecharge(const QString &memberNo);
// The stored-value transfer from the member's card.
bool OpenStoredValueTransfer(const QString &memberNo);
// The points exchange for the member's points.
bool OpenPointsExchange(const QString &memberNo);
// The count-card recharge of a count-card member.
bool OpenCountCardRecharge(const QString &memberNo);
// The stored-value recharge from a checkout short of stored value: the
// number, caption and balance text the checkout shows; the new balance when a
// recharge was booked. Offered to the checkout as HandOffs::rechargeFromCheckout.
std::optional<Money> OpenStoredValueRechargeFromCheckout(const QString &memberNo, const QString &memberCaption,
                                                         const QString &balanceText);
