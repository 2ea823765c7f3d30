#pragma once
// The pre-bill: the first step of every court checkout. From the court chosen
// on the board it finds the open bill, sums its gross and deposit, peeks the
// next "ZD" number, copies the lines into 临时结帐单, runs the discount chain
// for a walk-in guest and then, for the bill's member once the card password
// is confirmed again, for the member, and returns the prepared checkout. It
// writes nothing but its two work tables. The rights check is the window's.
#include "checkout/discountchain.h"
#include "checkout/preparedcheckout.h"
#include "data/database.h"

#include <functional>

inline const QString kNoCourtChosen = QStringLiteral("请选择要结帐的宾客！");
inline const QString kCourtNotOccupied = QStringLiteral("不能对处于非占用状态的场地进行此项操作！");

// Asks the member password prompt for a card with a stored password; true
// when it is accepted.
using AskMemberPassword = std::function<bool(const QString &cardNo, const QString &storedPassword)>;

// Refusals: no court (kNoCourtChosen), a court that is not occupied or has no
// row (kCourtNotOccupied). A bill whose member number matches no member, or
// whose card password is not confirmed, is prepared for a walk-in guest; the
// member box then stays open, and the unconfirmed member is still on file
// (memberOnFile, the photo panel shows). A count-card member gets the lines its card
// covers in 临时计次结帐单 (countCardOffered), except in whole-venue mode.
PreparedCheckout PrepareCheckout(Database &db, const QString &courtNo, CheckoutVariant variant,
                                 const AskMemberPassword &askPassword);

// The member's fields of a prepared checkout from the stored member: name,
// card type, level, balance, points, photo, the payment mode of its card.
// False (nothing changed) when there is no such member.
bool ShowMemberOn(Database &db, PreparedCheckout &prepared, const QString &memberNo);

// Fills 临时计次结帐单 with the work-table lines whose item the member's
// count-card type covers, in work-table order; the number of lines copied.
// The court-fee line ("abc123") is covered by the card's item "000" (场租费)
// and is copied under that code with one use (minus one for a returned fee).
int FillCountCardLines(Database &db, const QString &cardType);

// The figures after a discount-chain pass, with the starting amount off given.
void ApplyTotals(Database &db, PreparedCheckout &prepared, Audience audience, Money startingAmountOff);
