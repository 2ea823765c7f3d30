#pragma once
// A member's money at a checkout or counter sale: the stored value taken from
// the card, and the cumulative spend and points the sale adds. These are
// steps of the caller's booking: they run inside its transaction (outside one
// they throw), write nothing else and announce nothing; the caller emits
// membersChanged after its commit.
#include "data/database.h"
#include "data/decimal.h"
#include "data/errors.h"
#include "data/money.h"

inline const QString kStoredValueShortAtCheckout = QStringLiteral("储值卡余额不足，不能结帐，要充值吗？");
inline const QString kNoStoredValueMember = QStringLiteral("没有此会员，请查看会员输入是否有误！");

// The card no longer covers the deduction: the balance read inside the
// booking. The booking rolls back; the checkout then offers the recharge.
class StoredValueShort : public Refusal {
public:
    StoredValueShort(Money balance_, Money wanted_, const QString &text = kStoredValueShortAtCheckout)
        : Refusal(text, MsgIcon::Question), balance(balance_), wanted(wanted_)
    {}
    Money balance;
    Money wanted;
};

// Takes `amount` off the member's stored balance as stored now (read again
// inside the booking, never from what a window showed) and returns the new
// balance. Throws StoredValueShort (with `shortText`) when the balance is
// below the amount, and Refusal(kNoStoredValueMember) when no member has that
// number.
Money ChargeStoredValue(Database &db, const QString &memberNo, Money amount,
                        const QString &shortText = kStoredValueShortAtCheckout);

// Adds `amount` to the member's stored balance as stored (a recharge, a
// transfer's receiver, count-card uses bought) or takes it off without a
// check (a transfer's giver and count-card uses spent, both checked by the
// caller). A step of the caller's booking like the charge above.
void CreditStoredValue(Database &db, const QString &memberNo, Money amount);
void DebitStoredValue(Database &db, const QString &memberNo, Money amount);

// Stores the member's points (an exchange takes them, its cancellation gives
// them back); a step of the caller's booking.
void SetMemberPoints(Database &db, const QString &memberNo, qint64 points);

// Trunc(amount / amountPerPoint), exact, toward zero (negative amounts give
// negative points); 0 for a zero divisor.
qint64 PointsFor(Money amount, Fixed4 amountPerPoint);

struct SpendResult {
    bool found = false;    // false: no member row, nothing written
    Money totalConsumed;   // after the sale
    qint64 pointsAdded = 0;
    qint64 points = 0;   // after the sale
};

// Adds the sale's amount to the member's cumulative spend and, when points are
// switched on in the member settings and the member earns points, its points.
SpendResult AddMemberSpend(Database &db, const QString &memberNo, Money amount);
