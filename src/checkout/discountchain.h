#pragma once
// The discount chain of a court checkout over the work table 临时结帐单 and
// the totals that follow it. The chain applies at most one of the checkout
// settings' modes, the first that is on: the whole-venue rate (walk-in pass
// only), a rate from a gross, an amount off from a gross, a scheme by gross;
// with none of them on, the member pass applies the member level's rates.
// A line of a goods item marked 不打折 is never rewritten by the chain.
#include "checkout/worktables.h"
#include "settings/checkoutsettings.h"

enum class Audience {
    WalkIn,
    Member
};

// What the member pass needs of the member.
struct MemberFacts {
    QString levelName;
    QString cardType;
    bool levelDiscountOn = false;
};

struct ChainResult {
    Rate shownRate = 1;   // 1 unless a rate applied to the whole bill
    Money amountOff;      // the starting amount off plus mode 3's amount
    // the level branch's rates (1 when it did not run)
    Rate goodsRate = 1;
    Rate courtFeeRate = 1;
};

// price x quantity x rate, exact, rounded half to even to cents once
Money DiscountedLineAmount(Money unitPrice, Quantity quantity, Rate rate);

// Runs the chain with the settings as stored now. The walk-in pass of every
// pre-bill starts from no amount off; the member pass takes the lines as the
// walk-in pass (and the cashier) left them.
ChainResult ApplyDiscountChain(Database &db, Audience audience, Money gross, Money startingAmountOff,
                               const MemberFacts &member = {});
ChainResult ApplyDiscountChain(Database &db, const CheckoutSettings &settings, Audience audience, Money gross,
                               Money startingAmountOff, const MemberFacts &member = {});

struct CheckoutTotals {
    Money dueLinesTotal;        // 应收: the sum of the line amounts
    Money totalDiscount;        // 优惠: gross − due lines + amount off
    Money amountDueUnrounded;   // gross − deposit − total discount
    Money amountDue;            // 实收: after the whole-yuan setting
    QString rateText;           // "无", or the rate in its shortest form ("0.9", "0.875")
};

// "无" for 1, else the rate as a plain decimal number, every digit kept
// ("0.8", "0.875"); the lines still store the rate at two decimals.
QString ShownRateText(Rate shownRate);
// The totals from the work table and the settings as stored now.
CheckoutTotals ComputeCheckoutTotals(Database &db, Money gross, Money deposit, Money amountOff, Rate shownRate);
CheckoutTotals ComputeCheckoutTotals(const CheckoutSettings &settings, Money dueLinesTotal, Money gross, Money deposit,
                                     Money amountOff, Rate shownRate);
