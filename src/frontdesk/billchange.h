#pragma once
// Whether a change to an open bill reaches what a window shows of it.
#include "data/database.h"

// billChanged(billNo, courtNo) touches the lines of shownCourt on shownBill
// when it is a change to that court, to every court of that bill (no court
// named), or to another court of that bill that took the bill away from the
// shown court (a court change).
bool BillChangeTouchesCourt(Database &db, const QString &billNo, const QString &courtNo, const QString &shownBill,
                            const QString &shownCourt);
