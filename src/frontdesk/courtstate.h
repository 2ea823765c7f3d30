#pragma once
// The court-state window's four buttons: what each does by the state shown.
#include "data/database.h"

#include <QStringList>

enum class StateButton {
    ToFree,
    ToOccupied,
    ToReserved,
    ToOutOfService
};

enum class StateAction {
    Nothing,           // closes the window
    Refuse,            // "没有可寄托的主单，不能改变其状态！", the window stays open
    SetFree,           // "停用" -> "可供"
    SetOutOfService,   // "可供" -> "停用"
    OpenCourt,         // the open-court window, free mode
    OpenReserved,      // the arrival window, then the open-court window in reserved mode
    Reserve,           // the reservation entry with this court picked
};

inline const QString kNoHostBill = QStringLiteral("没有可寄托的主单，不能改变其状态！");

StateAction DecideStateAction(StateButton button, const QString &shownState);

// Writes the court's state (a step of a larger booking: nothing is announced).
void SetCourtState(Database &db, const QString &courtNo, const QString &state);
// Takes a court out of service ("停用") or puts it back ("可供") and announces
// the change with the state it left.
void SwitchCourtService(Database &db, const QString &courtNo, bool inService);
// The stored state of a court; empty when the court has no row.
QString CourtStateOf(Database &db, const QString &courtNo);
// The court type of a court; empty when the court has no row.
QString CourtTypeOfCourt(Database &db, const QString &courtNo);
// The numbers of every court in the state, by number.
QStringList CourtsInState(Database &db, const QString &state);
