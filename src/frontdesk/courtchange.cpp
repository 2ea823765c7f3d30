/*
 * Moves an open bill from one court to another and amends the deposit and note of an open bill.
 * The refusal functions test their input against the stored court state and return either a
 * message or nothing, while ChangeCourt and AmendRegistration write without calling them, so a
 * caller has to ask for the refusal first. The court state is the shared link: a court is a valid
 * target while it is "可供" and can be worked on while it is "占用".
 */
#include "frontdesk/courtchange.h"
#include "data/notifier.h"
#include "data/utf8.h"
#include "frontdesk/billlines.h"
#include "frontdesk/courtstate.h"
#include "frontdesk/openbill.h"
#include "frontdesk/partnerline.h"

QStringList FreeCourts(Database &db) { return CourtsInState(db, S("可供")); }

std::optional<Refusal> CourtChangeRefusal(Database &db, const QString &oldCourt, const QString &newCourt)
{
    // The target is compared and looked up trimmed, and ChangeCourt trims it again the same way,
    // so " A02 " checks and books as "A02".
    const QString target = newCourt.trimmed();
    if (target.isEmpty())
        return Refusal{S("调整场地不能为空！"), MsgIcon::Error};
    // Tested before the state, because the old court is normally occupied and would otherwise get
    // the "no longer free" message. Case is ignored: "a01" is refused for "A01".
    if (target.compare(oldCourt, Qt::CaseInsensitive) == 0)
        return Refusal{S("调整场地不能和原来场地相同！"), MsgIcon::Exclamation};
    if (CourtStateOf(db, target) != S("可供"))
        return Refusal{S("调整场地已不是可供状态，请重新选择！"), MsgIcon::Exclamation};
    return std::nullopt;
}

bool ChangeCourt(Database &db, const QString &oldCourt, const QString &newCourt)
{
    const QString target = newCourt.trimmed();
    // Read before anything moves: once the open-bill rows carry the target, the old court no
    // longer leads to this bill number.
    const QString billNo = OpenBillNoOfCourt(db, oldCourt);
    if (billNo.isEmpty())
        return false;
    Transaction t(db);
    // the commission rows of the lines now on the old court, before the lines move
    MoveCourtCommissions(db, billNo, oldCourt, target);
    MoveOpenBillRowsToCourt(db, oldCourt, target);
    MoveCourtLines(db, oldCourt, target);
    SetCourtState(db, oldCourt, S("可供"));
    SetCourtState(db, target, S("占用"));
    // Summed last, under the target, because by now the bill rows and the lines both stand on that
    // court.
    ResumOpenBill(db, billNo, target);
    t.commit();
    // Announced after the commit, so listeners that read the database find the finished move. The
    // states left behind are fixed texts, not read back, and hold if the refusal checks were
    // passed beforehand.
    Q_EMIT Notify().courtStatesChanged({{oldCourt, S("占用"), S("可供")}, {target, S("可供"), S("占用")}});
    Q_EMIT Notify().billChanged(billNo, target);
    return true;
}

std::optional<Refusal> OccupiedCourtRefusal(Database &db, const QString &courtNo, const QString &noCourtText)
{
    if (courtNo.isEmpty())
        return Refusal{noCourtText, MsgIcon::Exclamation};
    if (CourtStateOf(db, courtNo) != S("占用"))
        return Refusal{S("不能对处于非占用状态的场地进行此项操作！"), MsgIcon::Exclamation};
    return std::nullopt;
}

Registration ReadRegistration(Database &db, const QString &courtNo)
{
    Registration reg;
    const RowSet r = db.query(S("select [押金金额],[备注] from [顾客开单] where [场地号]=:cdh order by rowid limit 1"),
                              {{S("cdh"), courtNo}});
    if (!r.isEmpty()) {
        // Tells an open bill with a zero deposit apart from a court that has no open bill at all.
        reg.found = true;
        reg.deposit = r.money(0, S("押金金额"));
        reg.remark = r.text(0, S("备注"));
    }
    return reg;
}

void AmendRegistration(Database &db, const QString &courtNo, Money paid, Money additional, const QString &note)
{
    // The sum replaces the stored deposit: paid 100 and additional 50 writes 150, and the same
    // call repeated writes 150 again, not 200.
    SetOpenBillRegistration(db, courtNo, paid + additional, note.trimmed());
}
