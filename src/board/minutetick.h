#pragma once
// The minute tick of the main window, as a rule over the database: re-pricing
// of the open bills (RepriceOpenBills), due court and partner reminders, expired reservations.
// The window shows what it returns and refills the board.
#include "data/database.h"

#include <QDateTime>
#include <QVector>

struct RaisedReminder {
    QString remindTime;   // "hh:mm:ss"
    QString remindText;
};

struct MinuteTickResult {
    QVector<RaisedReminder> reminders;   // in the order raised; the window slides in once for each
    QStringList freedCourts;             // set "可供" by an expired reservation: their icons go back to 0
};

// One tick at `now`. reminderWindowShowing tells whether the reminder window
// is showing: a hidden window starts the instant-reminder list afresh with
// the first reminder raised. One unit of work.
MinuteTickResult RunMinuteTick(Database &db, const QDateTime &now, bool reminderWindowShowing);
// The reminders the tick raised (ADODS_jstx), table order.
RowSet InstantReminders(Database &db);
