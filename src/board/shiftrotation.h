#pragma once
// The daily rotation of the sparring partners' shifts at start-up.
#include "data/database.h"

#include <QDate>

// Both "启用状态" and "自动排班" of the partner settings row are on.
bool ShiftRotationSwitchedOn(Database &db);

// Moves every schedule row dated before today on by the days passed through
// the rotating shifts (table order), re-dates it today and gives the partner
// the new shift and its times. Rows on a shift excluded from rotation are left
// alone; with no rotating shift nothing changes. One unit of work; returns the
// rows moved.
int RotatePartnerShifts(Database &db, const QDate &today);
