/*
 * A court reminder's due time is worked out first, so the caller can refuse a bad leave time
 * before writing anything. The row is then stored with flag 0, and MarkCourtReminderRaised sets
 * the flag to 1.
 */
#include "frontdesk/reminders.h"
#include "data/clock.h"

QDateTime CourtReminderDueTime(const QDate &today, const QString &leaveTime, const QString &minutes)
{
    const QDateTime leave = parseDateTime(fmtDate(today) + QLatin1Char(' ') + leaveTime.trimmed());
    if (!leave.isValid())
        return {};
    // Blank minutes convert to 0, making the reminder due at the leave time itself. The date is
    // part of the calculation: 00:10:00 less 30 minutes is 23:40:00 the day before.
    return leave.addSecs(-60LL * minutes.trimmed().toLongLong());
}

void WriteCourtReminder(Database &db, const QDateTime &due, const QString &mainCourt, const QString &minutes)
{
    db.exec(QStringLiteral("insert into [开房提醒] ([详细时间],[提醒时间],[提醒内容],[提醒标志]) "
                           "values (:xxsj,:txsj,:txnr,0)"),
            {{QStringLiteral("xxsj"), fmtDateTime(due)},
             {QStringLiteral("txsj"), fmtTime(due.time())},
             {QStringLiteral("txnr"),
              QStringLiteral("场地") + mainCourt + QStringLiteral("：距离预离时间还差") + minutes.trimmed()
                  + QStringLiteral("分钟！")}});
}

void MarkCourtReminderRaised(Database &db, qint64 rowId)
{
    db.exec(QStringLiteral("update [开房提醒] set [提醒标志]=1 where rowid=:rid"), {{QStringLiteral("rid"), rowId}});
}
