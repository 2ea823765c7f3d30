/*
 * Typed text becomes fixed-point numbers that change a PreparedCheckout owned by the caller. A
 * hand discount also rewrites its line in the work table and carries the difference into the
 * totals, while signing moves only the prepared figures. Signing takes its figures from the same
 * preview function that the window can call beforehand. The refusals come before any figure is
 * moved, so a refused call leaves the checkout as it was.
 */
#include "checkout/cashieradjust.h"
#include "checkout/discountchain.h"
#include "checkout/worktables.h"
#include "data/utf8.h"
#include "settings/checkoutsettings.h"
#include "settings/operators.h"

namespace {
Fixed4 TypedNumber(const QString &text)
{
    const QString t = text.trimmed();
    // Empty text counts as 0 here, so a caller that needs another default must test for empty text
    // first, as the hand discount does.
    if (t.isEmpty())
        return 0;
    if (const auto v = Fixed4::parse(t))
        return *v;
    throw Refusal(S("'%1'不是有效的数值！").arg(t));
}
}

std::optional<Refusal> LineDiscountRefusal(Database &db)
{
    if (!LoadCheckoutSettings(db).freeLineDiscount)
        return Refusal(kNoLineDiscountRight);
    return std::nullopt;
}

void DiscountLineByHand(Database &db, PreparedCheckout &p, qint64 row, const QString &rateText)
{
    if (const auto refusal = LineDiscountRefusal(db))
        throw *refusal;
    const Rate rate = rateText.trimmed().isEmpty() ? Rate(1) : TypedNumber(rateText);
    if (rate > Rate(1))
        throw Refusal(kRateAboveOne);
    // A row that is not in the work table ends the loop with nothing changed and no refusal.
    for (const CheckoutWorkLine &line : CheckoutWorkLines(db)) {
        if (line.row != row)
            continue;
        // the amount is recomputed from price and quantity, at cents as stored
        const Money amount = DiscountedLineAmount(line.unitPrice, line.quantity, rate);
        SetCheckoutWorkRate(db, row, rate, amount);
        // The change is measured against the amount stored before, so a second rate replaces the
        // first and does not compound. A line of 100.00 at rate 0.8 becomes 80.00: the change is
        // -20.00, the due figures fall by 20.00 and the discount rises by 20.00.
        const Money change = amount - line.amount;
        p.dueLinesTotal += change;
        p.totalDiscount -= change;
        p.amountDue += change;
        p.amountDueUnrounded += change;
        return;
    }
}

SigningPreview PreviewSigning(SigningMode mode, Money d, const QString &valueText)
{
    const Fixed4 v = TypedNumber(valueText);
    const Money vm = Money::fromRaw(v.raw());   // both are counts of 1/10000
    // the amount due after signing is rounded to cents once and the signed
    // amount is what it leaves of the amount due, so the two always add up
    SigningPreview s;
    switch (mode) {
        case SigningMode::Amount:
            s.signedOff = vm.roundedToCents();
            s.after = d - s.signedOff;
            break;
        case SigningMode::Rate:
            // Due 99.99 at rate 0.8 gives 79.992, rounded to 79.99, and 20.00 is signed off.
            s.after = (d * v).roundedToCents();
            s.signedOff = d - s.after;
            break;
        case SigningMode::FinalAmount:
            s.after = vm.roundedToCents();
            s.signedOff = d - s.after;
            break;
    }
    return s;
}

std::optional<QString> SigningQuestion(SigningMode mode, Money d, const QString &valueText)
{
    if (mode == SigningMode::FinalAmount && Money::fromRaw(TypedNumber(valueText).raw()) > d)
        return kSignedBelowZero;
    return std::nullopt;
}

bool SignCheckout(Database &db, PreparedCheckout &p, const QString &signer, const QString &password, SigningMode mode,
                  const QString &valueText)
{
    const LoginResult login = CheckLogin(db, signer, password);
    if (login == LoginResult::UnknownOperator)
        return false;
    if (login == LoginResult::WrongPassword)
        throw Refusal(kWrongSignerPassword);
    const Fixed4 v = TypedNumber(valueText);
    if (mode == SigningMode::Amount && Money::fromRaw(v.raw()) > p.amountDue)
        throw Refusal(S("签单金额最多不能超过") + fmtMoney(p.amountDue) + S("！"));
    if (mode == SigningMode::Rate && v > Fixed4(1))
        throw Refusal(kRateAboveOne);
    // The figures must be taken before amountDue is overwritten below, because the preview works
    // from the amount still due.
    const SigningPreview s = PreviewSigning(mode, p.amountDue, valueText);
    p.signerName = signer;
    p.signedOff = s.signedOff;
    p.amountDue = s.after;
    p.dueLinesTotal -= s.signedOff;
    p.totalDiscount += s.signedOff;
    p.signable = false;
    return true;
}
