/*
 * Decides what a state button does and reads or writes the state kept for each court in [包间信息].
 * DecideStateAction is a pure table of button against shown state and touches no database;
 * carrying out the action is left to its caller. The other functions work on the stored rows, with
 * CourtStateOf as the common way to learn a state and SetCourtState as the common way to write
 * one.
 */
#include "frontdesk/courtstate.h"
#include "data/notifier.h"
#include "data/utf8.h"

// A button for the state already shown gives Nothing, and so does a text that is none of the four
// known states, since all four flags are then false. For example ToFree on "停用" gives SetFree, on
// "预订" Refuse, and on "可供" Nothing.
StateAction DecideStateAction(StateButton button, const QString &shown)
{
    const bool free = shown == S("可供"), busy = shown == S("占用"), reserved = shown == S("预订"),
               off = shown == S("停用");
    switch (button) {
        case StateButton::ToFree:
            if (off)
                return StateAction::SetFree;
            if (busy || reserved)
                return StateAction::Refuse;
            return StateAction::Nothing;
        // The one button with two openings: a free court is opened directly, a reserved one
        // through its arrivals.
        case StateButton::ToOccupied:
            if (free)
                return StateAction::OpenCourt;
            if (reserved)
                return StateAction::OpenReserved;
            if (off)
                return StateAction::Refuse;
            return StateAction::Nothing;
        case StateButton::ToReserved:
            if (free)
                return StateAction::Reserve;
            if (busy || off)
                return StateAction::Refuse;
            return StateAction::Nothing;
        case StateButton::ToOutOfService:
            if (free)
                return StateAction::SetOutOfService;
            if (busy || reserved)
                return StateAction::Refuse;
            return StateAction::Nothing;
    }
    // Reached if the value is none of the four enumerators, which C++ allows after a cast.
    return StateAction::Nothing;
}

void SetCourtState(Database &db, const QString &courtNo, const QString &state)
{
    // Every row with this number is updated, and a number without a row changes nothing and raises
    // no error here. The state is written as given; whether the change is allowed must be decided
    // before the call.
    db.exec(S("update [包间信息] set [状态]=:zt where [场地编号]=:cdbh"), {{S("zt"), state}, {S("cdbh"), courtNo}});
}

void SwitchCourtService(Database &db, const QString &courtNo, bool inService)
{
    // Read before the write, otherwise the announcement would name the new state as the one left.
    const QString from = CourtStateOf(db, courtNo);
    const QString to = inService ? S("可供") : S("停用");
    SetCourtState(db, courtNo, to);
    Q_EMIT Notify().courtStatesChanged({{courtNo, from, to}});
}

QString CourtStateOf(Database &db, const QString &courtNo)
{
    // The lowest rowid wins if a number has several rows, so repeated reads agree;
    // CourtTypeOfCourt picks its row in the same way.
    const RowSet r = db.query(S("select [状态] from [包间信息] where [场地编号]=:cdbh order by rowid limit 1"),
                              {{S("cdbh"), courtNo}});
    return r.isEmpty() ? QString() : r.text(0, S("状态"));
}

QString CourtTypeOfCourt(Database &db, const QString &courtNo)
{
    return db
        .scalar(S("select [名称] from [包间信息] where [场地编号]=:cdbh order by rowid limit 1"),
                {{S("cdbh"), courtNo}})
        .toString();
}

QStringList CourtsInState(Database &db, const QString &state)
{
    QStringList list;
    const RowSet r =
        db.query(S("select [场地编号] from [包间信息] where [状态]=:zt order by [场地编号]"), {{S("zt"), state}});
    // No court in the state gives an empty list.
    for (int i = 0; i < r.size(); ++i)
        list << r.text(i, S("场地编号"));
    return list;
}
