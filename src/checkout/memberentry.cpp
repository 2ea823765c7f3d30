/*
 * Turns a walk-in checkout into a member's one at the cashier. The typed number goes through
 * lookup, the opening check and, where needed, the password prompt; each of these can return early
 * with the checkout untouched. Only after them is the member written on the checkout, the discount
 * pass run for a member and the count-card lines filled.
 */
#include "checkout/memberentry.h"
#include "checkout/worktables.h"
#include "data/clock.h"
#include "frontdesk/membercheck.h"
#include "members/memberrecord.h"
#include "settings/checkoutsettings.h"

MemberEntryResult EnterMemberAtCashier(Database &db, PreparedCheckout &p, const QString &typed,
                                       const AskMemberPassword &askPassword)
{
    MemberEntryResult r;
    const QString number = typed.trimmed();
    if (number.isEmpty() || number == kWalkInGuest)
        return r;
    const auto member = FindMember(db, number);
    if (!member) {
        r.outcome = MemberEntryOutcome::Refused;
        r.refusal = Refusal(kNoSuchMemberAtCheckout);
        return r;
    }
    // the card's state, expiry and the level's daily limit, as at an opening
    const MemberCheckResult check = CheckMemberAtOpening(db, number, Clock::today());
    if (check.outcome == MemberCheckOutcome::Refused) {
        r.outcome = MemberEntryOutcome::Refused;
        r.refusal = Refusal(check.message);
        return r;
    }
    r.photoPath = member->photoPath;
    if (check.outcome == MemberCheckOutcome::NeedsPassword
        && !(askPassword && askPassword(number, check.storedPassword))) {
        r.outcome = MemberEntryOutcome::PasswordFailed;
        return r;
    }

    ShowMemberOn(db, p, number);
    r.outcome = MemberEntryOutcome::Accepted;
    if (LoadCheckoutSettings(db).wholeVenueDiscountOn)
        return r;   // the lines keep the whole-venue rate; only the payment changes
    p.goodsRate = p.courtFeeRate = 1;
    Transaction tx(db);
    // Needs the level and card type that ShowMemberOn has just stored. Passing signedOff keeps a
    // signature given earlier: with 20 signed off, the member pass starts from 20, not 0.
    ApplyTotals(db, p, Audience::Member, p.signedOff);
    if (IsCountCard(p.cardType)) {
        FillCountCardLines(db, p.cardType);
        p.countCardOffered = true;
    }
    tx.commit();
    return r;
}
