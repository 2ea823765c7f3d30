#pragma once
// The instant reminders ("即时提醒"): the list the reminder window slides in
// with. The minute tick appends to it; a restore, a compaction and the main
// window's closing of the list empty it.
#include "data/database.h"

void ClearInstantReminders(Database &db);
// The number of reminders the list holds.
qint64 InstantReminderCount(Database &db);
// One reminder at the given place (1 for the first).
void AppendInstantReminder(Database &db, qint64 seq, const QString &remindTime, const QString &remindText);
