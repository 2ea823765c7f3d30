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
