/*
 * Carries out one minute tick as a single unit of work: open bills are priced up to the given
 * time, due reminders are raised and reservations held past their time are dropped. The steps
 * share one MinuteTickResult, which collects reminders and freed courts along the way and feeds
 * the announcements sent after the commit. The flag for the reminder window is also kept here, but
 * the tick does not read it; the caller passes that state in.
 */
#include "board/minutetick.h"
#include "board/repricing.h"
#include "data/clock.h"
#include "data/instantreminders.h"
#include "data/notifier.h"
#include "data/storedtime.h"
#include "data/thalvexdm.h"
#include "frontdesk/billlines.h"
#include "frontdesk/partnerline.h"
#include "frontdesk/reminders.h"
#include "frontdesk/reservations.h"
#include "settings/partners.h"

namespace {
// Feeds the stored reminder list and the result together, so that both hold the reminders of this
// tick in the same order.
class ReminderList {
public:
    ReminderList(Database &db, bool showing, MinuteTickResult &result) : m_db(db), m_showing(showing), m_result(result)
    {}

    void raise(const QString &remindTime, const QString &remindText)
    {
        qint64 seq = 1;
        if (m_showing) {
            seq = InstantReminderCount(m_db) + 1;
        } else {
            // The old list is dropped only at the first reminder under a hidden window. With
            // m_showing then true, the second reminder counts one stored entry and gets number 2.
            ClearInstantReminders(m_db);
            m_showing = true;   // the window slides in with this reminder
        }
        AppendInstantReminder(m_db, seq, remindTime, remindText);
        m_result.reminders.push_back({remindTime, remindText});
    }

private:
    Database &m_db;
    bool m_showing;
    MinuteTickResult &m_result;
};

// The flag is compared with the literal 0, not a parameter: that is what lets
// the index of the pending reminders serve, so the years of raised ones are
// never read.
RowSet dueReminders(Database &db, const QString &table, const QString &columns, const QDateTime &now)
{
    // The time comparison is strict, so a reminder set for exactly now waits for a later tick.
    return db.query(QStringLiteral("select rowid as [rid],[提醒时间],[提醒内容]%1 from [%2] "
                                   "where [提醒标志]=0 and [详细时间]<:now order by rowid")
                        .arg(columns, table),
                    {{QStringLiteral("now"), fmtDateTime(now)}});
}

void raiseCourtReminders(Database &db, const QDateTime &now, ReminderList &list)
{
    const RowSet due = dueReminders(db, QStringLiteral("开房提醒"), {}, now);
    for (int i = 0; i < due.size(); ++i) {
        MarkCourtReminderRaised(db, due.integer(i, QStringLiteral("rid")));
        list.raise(due.text(i, QStringLiteral("提醒时间")), due.text(i, QStringLiteral("提醒内容")));
    }
}

void raisePartnerReminders(Database &db, const QDateTime &now, ReminderList &list)
{
    const RowSet due = dueReminders(db, QStringLiteral("技师提醒"), QStringLiteral(",[提醒陪练],[消费编号]"), now);
    for (int i = 0; i < due.size(); ++i) {
        Partners::FreePartner(db, due.text(i, QStringLiteral("提醒陪练")));
        StopLineBilling(db, due.value(i, QStringLiteral("消费编号")));
        MarkPartnerReminderRaised(db, due.integer(i, QStringLiteral("rid")));
        list.raise(due.text(i, QStringLiteral("提醒时间")), due.text(i, QStringLiteral("提醒内容")));
    }
}

void expireReservations(Database &db, const QDateTime &now, MinuteTickResult &result)
{
    const RowSet all =
        db.query(QStringLiteral("select [编号],[场地类型],[场地编号],[保留时间] from [预订包间] order by rowid"));
    for (int i = 0; i < all.size(); ++i) {
        const QDateTime holdUntil = parseStoredDateTime(all.text(i, QStringLiteral("保留时间")));
        // a hold time that cannot be read is left for the reservation list to mend
        if (!holdUntil.isValid() || !(now > holdUntil))
            continue;
        const QString type = all.text(i, QStringLiteral("场地类型"));
        const QString courtNo = all.text(i, QStringLiteral("场地编号"));
        RemoveExpiredReservation(db, all.integer(i, QStringLiteral("编号")));
        result.reservationsExpired = true;
        // The reservation is removed either way, but a court that was not released stays out of
        // freedCourts and is not announced as "可供".
        if (!ReleaseReservedCourt(db, courtNo, type))
            continue;
        if (!result.freedCourts.contains(courtNo))
            result.freedCourts << courtNo;
    }
}
}

namespace {
bool g_remindersShown = false;
}

void SetInstantRemindersShown(bool shown) { g_remindersShown = shown; }
bool InstantRemindersShown() { return g_remindersShown; }

MinuteTickResult RunMinuteTick(Database &db, const QDateTime &now, bool reminderWindowShowing)
{
    MinuteTickResult result;
    Transaction tx(db);
    // Re-pricing goes first, so a line whose billing a partner reminder stops in this tick has
    // already been priced up to now.
    RepriceOpenBills(db, now);
    ReminderList list(db, reminderWindowShowing, result);
    raiseCourtReminders(db, now, list);
    raisePartnerReminders(db, now, list);
    expireReservations(db, now, result);
    tx.commit();
    // Sent only after the commit, so that listeners reading the database again find the finished
    // tick. If an earlier step throws, these announcements are not made.
    Notify().courtStates(result.freedCourts, QStringLiteral("可供"));
    if (result.reservationsExpired)
        Q_EMIT Notify().reservationsChanged();
    if (!result.reminders.isEmpty())
        Q_EMIT Notify().remindersRaised(int(result.reminders.size()));
    return result;
}

RowSet InstantReminders(Database &db) { return queryDataset(db, QStringLiteral("ADODS_jstx")); }
