#pragma once
// The birthday list built at login.
#include "data/database.h"

#include <QDate>

// When the reminder is switched on, empties BirthdayReminder and lists every
// member whose birthday (placed in the current year) falls from today to today
// + the days ahead. Returns the rows listed, or -1 when the reminder is off and
// nothing was touched. A 29 February birthday falls on 28 February in other years.
int BuildBirthdayList(Database &db, const QDate &today);
// The list as built (ADODS_srtx), table order.
RowSet BirthdayList(Database &db);
