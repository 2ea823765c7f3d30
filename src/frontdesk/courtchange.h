#pragma once
// Court change: the guest's open bill, its lines and the commission rows of
// those lines move to a free court. Registration amendment: deposit and note.
#include "data/database.h"
#include "frontdesk/billlines.h"
#include "frontdesk/courtstate.h"

// Every court in state "可供", by number.
QStringList FreeCourts(Database &db);

// Refusals before anything is written: no target ("调整场地不能为空！", error
// icon), the old court itself ("调整场地不能和原来场地相同！"), a target that
// is no longer free ("调整场地已不是可供状态，请重新选择！").
std::optional<Refusal> CourtChangeRefusal(Database &db, const QString &oldCourt, const QString &newCourt);

// Moves the bill as one unit of work and sets the old court "可供" and the
// new one "占用". False (nothing done) when the old court has no open bill.
bool ChangeCourt(Database &db, const QString &oldCourt, const QString &newCourt);

// The openers of the court change, the amendment and the open-bill editor:
// no court chosen (noCourtText), or a court that is not "占用" (also when it
// has no row): "不能对处于非占用状态的场地进行此项操作！". Both exclamation.
std::optional<Refusal> OccupiedCourtRefusal(Database &db, const QString &courtNo, const QString &noCourtText);

struct Registration {
    Money deposit;
    QString remark;
    bool found = false;
};
Registration ReadRegistration(Database &db, const QString &courtNo);
// Deposit := paid + additional, remark := the trimmed note, on every open-bill
// row of the court.
void AmendRegistration(Database &db, const QString &courtNo, Money paid, Money additional, const QString &note);
