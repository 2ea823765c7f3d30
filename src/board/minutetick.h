#pragma once
// The minute tick of the main window, as a rule over the database: re-pricing
// of the open bills (RepriceOpenBills), due court and partner reminders, expired reservations.
// The window shows what it returns and refills the board.
#include "data/database.h"
#include "data/instantreminders.h"   // the list the tick raises into

#include <QDateTime>
#include <QVector>

struct RaisedReminder {
    QString remindTime;   // "hh:mm:ss"
    QString remindText;
};

struct MinuteTickResult {
    QVector<RaisedReminder> reminders;   // in the order raised; the window slides in once for each
    QStringList freedCourts;             // set "可供" by an expired reservation: their icons go back to 0
    bool reservationsExpired = false;
};

// Whether the reminder window shows the instant reminders (set by that
// window): while it does, a raised reminder is added to them; otherwise the
// list starts afresh with it.
void SetInstantRemindersShown(bool shown);
bool InstantRemindersShown();

// One tick at `now`. reminderWindowShowing tells whether the reminder window
// is showing: a hidden window starts the instant-reminder list afresh with
// the first reminder raised. One unit of work; the freed courts, the expired
// reservations and the raised reminders are announced after it commits.
MinuteTickResult RunMinuteTick(Database &db, const QDateTime &now, bool reminderWindowShowing);
// The reminders the tick raised (ADODS_jstx), table order.
RowSet InstantReminders(Database &db);
