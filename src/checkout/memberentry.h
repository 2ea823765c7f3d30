#pragma once
// The member entry at the cashier: a member number typed into the cashier
// window of a walk-in checkout. The member is accepted after the checks of
// member acceptance (on file, not stopped, not expired, the level's daily
// limit, the card password), shown on the checkout, and the member pass of
// the discount chain runs on the lines as they stand, carrying the signed
// amount. A count-card member gets the lines its card covers.
#include "checkout/prebill.h"

inline const QString kNoSuchMemberAtCheckout = QStringLiteral("没有此会员，请查看会员输入是否有误！");

enum class MemberEntryOutcome {
    Skipped,          // empty or "普通宾客": nothing happens
    Refused,          // refusal says why; the figures are unchanged, the box is emptied
    PasswordFailed,   // the prompt did not accept the card: the box shows "普通宾客" again
    Accepted,         // the checkout now is the member's
};

struct MemberEntryResult {
    MemberEntryOutcome outcome = MemberEntryOutcome::Skipped;
    std::optional<Refusal> refusal;
    QString photoPath;   // shown once the member is found and usable (also after a failed password)
};

// Changes `prepared` only when the member is accepted.
MemberEntryResult EnterMemberAtCashier(Database &db, PreparedCheckout &prepared, const QString &typed,
                                       const AskMemberPassword &askPassword);
