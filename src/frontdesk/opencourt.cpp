/*
 * Opening runs in two phases. The request is first checked and turned into stored values without
 * writing; then one transaction writes the reminder, the rows, fee lines and totals of each court,
 * and the court states. All courts share one bill number and one clock reading, and listeners are
 * notified only after the commit. The result carries what the printed slip needs.
 */
#include "frontdesk/opencourt.h"
#include "data/clock.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/session.h"
#include "frontdesk/billlines.h"
#include "frontdesk/billnumber.h"
#include "frontdesk/courtstate.h"
#include "frontdesk/membercheck.h"
#include "frontdesk/openbill.h"
#include "frontdesk/reminders.h"

namespace {
// The kind decides what dayKey holds: a date text for "ts", a weekday number for "pt1" and "pt2".
bool isHoliday(Database &db, const QString &kind, const QString &dayKey)
{
    return db.scalar(QStringLiteral("select count(*) from [节日] where [节日类型]=:lx and [日期]=:rq"),
                     {{QStringLiteral("lx"), kind}, {QStringLiteral("rq"), dayKey}})
               .toLongLong()
        > 0;
}
}

// Three outcomes: nullopt for bad text, an invalid QTime for no entry, a valid QTime otherwise.
// Callers must test the optional first and isValid() second.
std::optional<QTime> ReadLeaveTime(const QString &text)
{
    const QString t = text.trimmed();
    // an emptied mask still shows its separators
    if (t.isEmpty() || QString(t).remove(QLatin1Char(':')).trimmed().isEmpty())
        return QTime();
    const QTime time = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
    // The length test holds the text to exactly eight characters, as in "21:00:00".
    if (!time.isValid() || t.size() != 8)
        return std::nullopt;
    return time;
}

QString ChooseBillingType(Database &db, const QString &courtTypeName, const QDate &today)
{
    const RowSet t = db.query(QStringLiteral("select [计费标准],[计费2],[计费3],[计费4] from [包间类型] "
                                             "where [场地类型]=:lx order by rowid limit 1"),
                              {{QStringLiteral("lx"), courtTypeName}});
    if (t.isEmpty())
        return {};
    // A slot counts only if it names a billing type and today is listed for it; otherwise the next
    // one is tried. On a Saturday the weekday key is "6": if it is listed under both pt2 and pt1,
    // 计费3 wins over 计费2.
    const QString special = t.text(0, QStringLiteral("计费4"));
    if (!special.isEmpty() && isHoliday(db, QStringLiteral("ts"), fmtDate(today)))
        return special;
    const QString weekday = QString::number(today.dayOfWeek());
    const QString set2 = t.text(0, QStringLiteral("计费3"));
    if (!set2.isEmpty() && isHoliday(db, QStringLiteral("pt2"), weekday))
        return set2;
    const QString set1 = t.text(0, QStringLiteral("计费2"));
    if (!set1.isEmpty() && isHoliday(db, QStringLiteral("pt1"), weekday))
        return set1;
    return t.text(0, QStringLiteral("计费标准"));
}

OpeningResult OpenCourts(Database &db, const OpeningRequest &request)
{
    OpeningResult r;
    r.mainCourt = request.mainCourt.trimmed();
    if (r.mainCourt.isEmpty() || request.courts.isEmpty())
        throw Refusal(QStringLiteral("没有发现预备开单的场地！"));
    // The clock is read once, so entry time, fee line, bill number and planned leave date agree
    // even when midnight passes during the call.
    const QDateTime now = Clock::now();
    const QDate today = now.date();
    const std::optional<QTime> leave = ReadLeaveTime(request.leaveTime);
    const auto badLeaveTime = [&] {
        return Refusal(QStringLiteral("预离时间“") + request.leaveTime.trimmed() + QStringLiteral("”不是有效的时间！"),
                       MsgIcon::Exclamation, OpeningLeaveTimeField);
    };
    // a date-time column only ever holds a real time of day
    if (!leave)
        throw badLeaveTime();
    QDateTime due;
    // A reminder needs a real leave time to count back from, so an empty one, otherwise accepted,
    // is refused here. With 21:00:00 and 30 minutes, due is 20:30:00 today.
    if (request.remind) {
        due = leave->isValid() ? CourtReminderDueTime(today, fmtTime(*leave), request.remindMinutes) : QDateTime();
        if (!due.isValid())
            throw badLeaveTime();
    }
    QString memberNo = request.memberNo.trimmed();
    if (memberNo.isEmpty())
        memberNo = kWalkInGuest;
    // an emptied leave time stores nothing: no planned leave, no remark tail
    const QVariant plannedLeave =
        leave->isValid() ? QVariant(fmtDate(today) + QLatin1Char(' ') + fmtTime(*leave)) : QVariant();
    QString remark = request.remark.trimmed();
    // The leave time is also appended to the remark: "VIP" becomes "VIP;预离时间:" plus date and time,
    // and an empty remark gets no leading semicolon.
    if (leave->isValid())
        remark = (remark.isEmpty() ? QString() : remark + QLatin1Char(';')) + QStringLiteral("预离时间:")
            + plannedLeave.toString();
    const QString operatorName = Session::operatorName();

    Transaction tx(db);
    if (request.remind)
        WriteCourtReminder(db, due, request.mainCourt,
                           request.remindMinutes.trimmed().isEmpty() ? QStringLiteral("0") : request.remindMinutes);
    r.billNo = NextOpenBillNumber(db, today);
    r.enterTime = now;
    r.deposit = request.deposit;
    for (const PendingCourt &c : request.courts) {
        // a court carries at most one open bill
        if (db.scalar(QStringLiteral("select count(*) from [顾客开单] where [场地号]=:cdh"),
                      {{QStringLiteral("cdh"), c.courtNo}})
                .toLongLong()
            > 0)
            throw Refusal(QStringLiteral("场地") + c.courtNo + QStringLiteral("已经开单，不能重复开单！"));
        const QString billing = ChooseBillingType(db, c.courtTypeName, today);
        // The deposit goes on the main court's row alone, so adding up the rows of the bill
        // doesn't count it repeatedly.
        const bool isMain = c.courtNo.trimmed() == r.mainCourt;
        InsertOpenBillRow(db,
                          {memberNo, c.courtNo, isMain ? request.deposit : Money(), r.billNo, fmtDateTime(now),
                           plannedLeave, billing, operatorName, remark});
        // An empty billing type means the court opens without a fee line. The total is summed
        // after this step so that it includes the fee.
        if (!billing.isEmpty())
            InsertCourtFeeLine(db, r.billNo, c.courtNo, fmtDateTime(now), operatorName, billing);
        ResumOpenBill(db, r.billNo, c.courtNo);
        SetCourtState(db, c.courtNo, QStringLiteral("占用"));
        r.courts << c.courtNo;
        if (!isMain)
            r.otherCourts += c.courtNo + QLatin1Char(';');
    }
    tx.commit();
    // Listeners may read the database again, so they are told only once the rows are committed.
    Notify().courtStates(r.courts, QStringLiteral("占用"));
    Q_EMIT Notify().billChanged(r.billNo, {});
    return r;
}

QStringList OpeningSlipLines(const OpeningResult &opening)
{
    return {QStringLiteral("开单信息"),
            QStringLiteral("主单场地：") + opening.mainCourt,
            QStringLiteral("其它场地：") + opening.otherCourts,
            QStringLiteral("押金金额：") + fmtMoney(opening.deposit),
            QStringLiteral("进店时间：") + fmtDateTime(opening.enterTime),
            QStringLiteral("宾客确认：")};
}
