/*
 * Moves the checkout options between their database row and the settings structures, and applies
 * two rules to the values. Saving parses the page's texts into a CheckoutSettings, checks the
 * rates of the modes that are on, writes the row and returns what was written. RoundAmountDue and
 * AudiencePasses work from their arguments alone, without the database.
 */
#include "settings/checkoutsettings.h"
#include "data/errors.h"
#include "data/numbers.h"
#include "data/thalvexdm.h"

CheckoutSettings LoadCheckoutSettings(Database &db)
{
    const auto row = queryDatasetRow(db, QStringLiteral("ADODS_xfsz"));
    CheckoutSettings s;
    // Without a stored row the defaults of the struct apply: switches off and both rates 1.
    if (!row)
        return s;
    auto b = [&row](const char *col) { return row->boolean(QString::fromUtf8(col)); };
    s.truncateDue = b("结帐取整");
    s.roundDue = b("结帐四舍五入");
    s.wholeVenueDiscountOn = b("启用全场打折");
    s.wholeVenueRate = Rate::fromStored(row->value(QStringLiteral("全场打折比率")));
    s.consumeDiscountOn = b("启用消费打折");
    s.consumeDiscountThreshold = row->money(QStringLiteral("消费打折金额"));
    s.consumeDiscountRate = Rate::fromStored(row->value(QStringLiteral("消费打折")));
    s.consumeDiscountMembers = b("会员打折");
    s.consumeDiscountNonMembers = b("非会员打折");
    s.amountOffOn = b("启用消费优惠");
    s.amountOffThreshold = row->money(QStringLiteral("消费优惠金额"));
    s.discountAmount = row->money(QStringLiteral("优惠金额"));
    s.amountOffMembers = b("会员优惠");
    s.amountOffNonMembers = b("非会员优惠");
    s.discountSchemeOn = b("启用消费打折方案");
    s.freeLineDiscount = b("任意打折");
    return s;
}

CheckoutSettings SaveCheckoutSettings(Database &db, const CheckoutSettingsInput &in)
{
    CheckoutSettings s;
    s.truncateDue = in.truncateDue;
    s.roundDue = in.roundDue;
    s.wholeVenueDiscountOn = in.wholeVenueDiscountOn;
    s.wholeVenueRate = Numbers::ParseRate(in.wholeVenueRate, 0);
    s.consumeDiscountOn = in.consumeDiscountOn;
    s.consumeDiscountThreshold = Numbers::ParseAmount(in.consumeDiscountThreshold);
    s.consumeDiscountRate = Numbers::ParseRate(in.consumeDiscountRate, 0);
    s.consumeDiscountMembers = in.consumeDiscountMembers;
    s.consumeDiscountNonMembers = in.consumeDiscountNonMembers;
    s.amountOffOn = in.amountOffOn;
    s.amountOffThreshold = Numbers::ParseAmount(in.amountOffThreshold);
    s.discountAmount = Numbers::ParseAmount(in.discountAmount);
    s.amountOffMembers = in.amountOffMembers;
    s.amountOffNonMembers = in.amountOffNonMembers;
    s.discountSchemeOn = in.discountSchemeOn;
    s.freeLineDiscount = in.freeLineDiscount;
    // Both rate checks come before the update, so a refusal leaves the stored options as they
    // were.
    if (s.wholeVenueDiscountOn && Numbers::RateAboveOne(s.wholeVenueRate))
        throw Refusal(Numbers::kRateAboveOne, MsgIcon::Exclamation, WholeVenueRateField);
    if (s.consumeDiscountOn && Numbers::RateAboveOne(s.consumeDiscountRate))
        throw Refusal(Numbers::kRateAboveOne, MsgIcon::Exclamation, ConsumeRateField);
    auto flag = [](bool v) { return v ? 1 : 0; };
    // The statement names no row because the table holds a single one. The names a1 to a16 tie
    // this text to the list below, so a new option needs a column here, a value there and a line
    // in LoadCheckoutSettings.
    db.exec(QStringLiteral(
                "update [消费设置] set [结帐取整]=:a1, [结帐四舍五入]=:a2, [启用全场打折]=:a3, [全场打折比率]=:a4, "
                "[启用消费打折]=:a5, [消费打折金额]=:a6, [消费打折]=:a7, [会员打折]=:a8, [非会员打折]=:a9, "
                "[启用消费优惠]=:a10, [消费优惠金额]=:a11, [优惠金额]=:a12, [会员优惠]=:a13, [非会员优惠]=:a14, "
                "[启用消费打折方案]=:a15, [任意打折]=:a16"),
            {{QStringLiteral("a1"), flag(s.truncateDue)},
             {QStringLiteral("a2"), flag(s.roundDue)},
             {QStringLiteral("a3"), flag(s.wholeVenueDiscountOn)},
             {QStringLiteral("a4"), s.wholeVenueRate.stored()},
             {QStringLiteral("a5"), flag(s.consumeDiscountOn)},
             {QStringLiteral("a6"), QVariant::fromValue(s.consumeDiscountThreshold)},
             {QStringLiteral("a7"), s.consumeDiscountRate.stored()},
             {QStringLiteral("a8"), flag(s.consumeDiscountMembers)},
             {QStringLiteral("a9"), flag(s.consumeDiscountNonMembers)},
             {QStringLiteral("a10"), flag(s.amountOffOn)},
             {QStringLiteral("a11"), QVariant::fromValue(s.amountOffThreshold)},
             {QStringLiteral("a12"), QVariant::fromValue(s.discountAmount)},
             {QStringLiteral("a13"), flag(s.amountOffMembers)},
             {QStringLiteral("a14"), flag(s.amountOffNonMembers)},
             {QStringLiteral("a15"), flag(s.discountSchemeOn)},
             {QStringLiteral("a16"), flag(s.freeLineDiscount)}});
    // The caller gets the parsed values without a second read.
    return s;
}

Money RoundAmountDue(const CheckoutSettings &s, Money due)
{
    // Tested first, so truncation wins when both switches are on: 3.70 then gives 3, where
    // rounding would give 4.
    if (s.truncateDue)
        return due.truncatedToYuan();
    if (!s.roundDue)
        return due;
    // the nearest yuan, halves up: floor(due + 0.5), so a negative due is
    // never more than half a yuan off either
    const Money up = due + Money::fromRaw(Money::Scale / 2);
    // Truncation goes toward zero, which equals floor only for whole or non-negative amounts. For
    // -3.70, up is -3.20 and truncates to -3; that is above up, so one yuan is taken off to give
    // -4. For 3.50, up is 4.00 and stays 4.
    Money whole = up.truncatedToYuan();
    if (whole > up)
        whole -= Money::fromYuan(1);
    return whole;
}

bool AudiencePasses(bool forMembers, bool forNonMembers, bool isMember)
{
    // Two cleared flags mean no restriction rather than nobody. With forMembers alone set, a
    // member passes and a walk-in guest does not.
    if (!forMembers && !forNonMembers)
        return true;
    return isMember ? forMembers : forNonMembers;
}
