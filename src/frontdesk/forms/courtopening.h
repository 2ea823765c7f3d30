#pragma once
#include <QString>

// The board's double-click on a court (and the pop-up "场地开单" on a free or
// reserved court), after the board's rights check: a free court opens the
// open-court window with it pending, an occupied court the open-bill editor,
// a reserved court its arrivals and then the open-court window, a court out
// of service the court state window. Another or unknown state: nothing.
void CourtDoubleClicked(const QString &courtNo);

// The toolbar and menu "场地开单": the open-court window with no court pending.
void OpenCourtWindowEmpty();

// A free court, or a reserved one after its arrivals, in the open-court window.
void OpenFreeOrReservedCourt(const QString &courtType, const QString &courtNo, bool reserved);

// Hands the court-state window's "变为占用" to the opening (installed when the
// program starts).
void InstallCourtOpeningHandOffs();
