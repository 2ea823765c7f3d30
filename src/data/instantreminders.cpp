/*
 * Each call runs one statement on the [即时提醒] table; the insert names no columns, so the table must
 * keep exactly three, in the order number, time, text.
 */
#include "data/instantreminders.h"

void ClearInstantReminders(Database &db) { db.exec(QStringLiteral("delete from [即时提醒]")); }

qint64 InstantReminderCount(Database &db)
{
    return db.scalar(QStringLiteral("select count(*) from [即时提醒]")).toLongLong();
}

void AppendInstantReminder(Database &db, qint64 seq, const QString &remindTime, const QString &remindText)
{
    db.exec(QStringLiteral("insert into [即时提醒] values (:xh,:txsj,:txnr)"),
            {{QStringLiteral("xh"), seq}, {QStringLiteral("txsj"), remindTime}, {QStringLiteral("txnr"), remindText}});
}
