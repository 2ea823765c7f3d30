#pragma once
// Court reminders set when courts are opened; the minute tick raises them.
#include "data/database.h"

#include <QDateTime>

// The due time of a reminder `minutes` before the leave time of day typed
// (today's date); invalid when the text is not a time.
QDateTime CourtReminderDueTime(const QDate &today, const QString &leaveTime, const QString &minutes);

// Inserts the reminder of the main court (its text as shown in its field).
void WriteCourtReminder(Database &db, const QDateTime &due, const QString &mainCourt, const QString &minutes);

// Marks a court reminder raised (the minute tick, inside its unit of work).
void MarkCourtReminderRaised(Database &db, qint64 rowId);
