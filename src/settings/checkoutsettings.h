#pragma once
// The checkout options (the single row of 消费设置): rounding of the amount
// due, the four mutually exclusive discount modes with their audiences and
// thresholds, and the free per-line discount.
#include "data/database.h"
#include "data/decimal.h"

struct CheckoutSettings {
    bool truncateDue = false;            // 结帐取整
    bool roundDue = false;               // 结帐四舍五入 (only when truncateDue is off)
    bool wholeVenueDiscountOn = false;   // mode 1
    Rate wholeVenueRate = 1;
    bool consumeDiscountOn = false;   // mode 2
    Money consumeDiscountThreshold;
    Rate consumeDiscountRate = 1;
    bool consumeDiscountMembers = false;
    bool consumeDiscountNonMembers = false;
    bool amountOffOn = false;   // mode 3
    Money amountOffThreshold;
    Money discountAmount;
    bool amountOffMembers = false;
    bool amountOffNonMembers = false;
    bool discountSchemeOn = false;   // mode 4
    bool freeLineDiscount = false;   // 任意打折
};

// The page's boxes and fields as they stand.
struct CheckoutSettingsInput {
    bool truncateDue = false, roundDue = false;
    bool wholeVenueDiscountOn = false;
    QString wholeVenueRate;   // Edit4
    bool consumeDiscountOn = false;
    QString consumeDiscountThreshold;   // Edit5
    QString consumeDiscountRate;        // Edit6
    bool consumeDiscountMembers = false, consumeDiscountNonMembers = false;
    bool amountOffOn = false;
    QString amountOffThreshold;   // Edit7
    QString discountAmount;       // Edit8
    bool amountOffMembers = false, amountOffNonMembers = false;
    bool discountSchemeOn = false;
    bool freeLineDiscount = false;
};

enum CheckoutSettingsField {
    WholeVenueRateField,
    ConsumeRateField
};

CheckoutSettings LoadCheckoutSettings(Database &db);
// Empty fields count as 0. The rate of mode 1 or 2 above 1 while that mode is
// on is refused (on WholeVenueRateField / ConsumeRateField); the rate of a mode that is off
// is stored as entered. Updates all sixteen columns of the single row.
CheckoutSettings SaveCheckoutSettings(Database &db, const CheckoutSettingsInput &in);

// The amount due after the rounding option: truncation to whole yuan (toward
// zero) wins; otherwise rounding goes to the nearest yuan with halves up,
// floor(due + 0.5): −3.20 gives −3, −3.70 gives −4.
Money RoundAmountDue(const CheckoutSettings &s, Money due);
// Audience rule of modes 2 and 3 and of the discount schemes: neither flag
// serves members and walk-in guests alike.
bool AudiencePasses(bool forMembers, bool forNonMembers, bool isMember);
