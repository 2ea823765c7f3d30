/*
 * Opens the member dialogs and tells the caller whether something was stored. Most openers go
 * through OpenOnMember, which reads the member from the database, lets a lambda fill the window
 * and shows it modally. The editor and the checkout's recharge follow the same order by hand: the
 * editor can also start without a member, and the checkout supplies its own texts. In each case
 * FSaved is cleared before the window is shown and read after it closes.
 */
#include "members/forms/memberwindows.h"
#include "data/thalvexdm.h"
#include "members/forms/thyczform.h"
#include "members/forms/thyhkform.h"
#include "members/forms/thyxxform.h"
#include "members/forms/thyzzform.h"
#include "members/forms/tjckczform.h"
#include "members/forms/txgmmform.h"
#include "members/forms/txzdhspform.h"
#include "members/memberrecord.h"
#include "members/recharge.h"
#include "ui/formregistry.h"
#include "ui/handoffs.h"
#include "ui/modal.h"

namespace {
// Fills the window from the stored member and shows it; true when it stored a
// change. A number that names no member opens nothing.
template <class Form, class Fill>
bool OpenOnMember(const QString &memberNo, Fill fill)
{
    const auto member = FindMember(DB(), memberNo);
    if (!member)
        return false;
    auto *f = Forms::get<Form>();
    fill(f, *member);
    // Forms::get hands out a shared window, so without this reset a cancelled one could still
    // report the change stored at an earlier opening.
    f->FSaved = false;
    ShowModal(f);
    return f->FSaved;
}
}

bool OpenMemberEditor(const QString &memberNo)
{
    auto *f = Forms::get<ThyxxForm>();
    // Only the edit path can stop here: when PrepareEdit returns false the window is not shown,
    // and the caller learns that nothing changed.
    if (memberNo.isEmpty())
        f->PrepareAdd();
    else if (!f->PrepareEdit(memberNo))
        return false;
    f->FSaved = false;
    ShowModal(f);
    return f->FSaved;
}

bool OpenPasswordChange(const QString &memberNo)
{
    // Capturing by reference holds because OpenOnMember calls the lambda before it returns.
    return OpenOnMember<TxgmmForm>(memberNo, [&memberNo](auto *f, const Member &) { f->Prepare(memberNo); });
}

bool OpenCardReplacement(const QString &memberNo)
{
    return OpenOnMember<ThyhkForm>(memberNo, [](auto *f, const Member &m) { f->Prepare(m.memberNo, m.password); });
}

bool OpenStoredValueRecharge(const QString &memberNo)
{
    return OpenOnMember<ThyczForm>(memberNo, [](auto *f, const Member &m) {
        // The 1 marks an opening from member management, where the checkout passes 2. The ratio is
        // read at each opening, so a changed setting applies to the next recharge.
        f->Prepare(1, m.memberNo, m.memberName, m.balance.toString(), RechargeRatio(DB()));
    });
}

bool OpenStoredValueTransfer(const QString &memberNo)
{
    return OpenOnMember<ThyzzForm>(
        memberNo, [](auto *f, const Member &m) { f->Prepare(m.memberNo, shortestUnitsText(m.balance.raw())); });
}

bool OpenPointsExchange(const QString &memberNo)
{
    return OpenOnMember<TxzdhspForm>(memberNo,
                                     [](auto *f, const Member &m) { f->Prepare(m.memberNo, m.memberName, m.points); });
}

bool OpenCountCardRecharge(const QString &memberNo)
{
    return OpenOnMember<TjckczForm>(
        memberNo, [](auto *f, const Member &m) { f->Prepare(m.memberNo, m.memberName, m.phone, m.cardType); });
}

std::optional<Money> OpenStoredValueRechargeFromCheckout(const QString &memberNo, const QString &memberCaption,
                                                         const QString &balanceText)
{
    // No member is looked up here: the window shows the number, caption and balance text just as
    // the checkout passes them.
    auto *f = Forms::get<ThyczForm>();
    f->Prepare(2, memberNo, memberCaption, balanceText, RechargeRatio(DB()));
    f->FSaved = false;
    ShowModal(f);
    // FNewBalance counts only when FSaved is true. Prepare does not reset it, so after a cancel it
    // can still hold the balance of an earlier recharge.
    if (!f->FSaved)
        return std::nullopt;
    return f->FNewBalance;
}

// the checkout (another subsystem) reaches the recharge through its hand-off
[[maybe_unused]] static const bool rechargeOffered =
    (HandOffs::rechargeFromCheckout = OpenStoredValueRechargeFromCheckout, true);
