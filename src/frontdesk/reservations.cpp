/*
 * Keeps the reservation rows and the state of the courts they hold in step. An operation that can
 * change both writes the row first and then applies a court rule inside the same transaction,
 * because the rule for releasing a court counts the live rows as they stand at that moment.
 * Listeners are notified after the commit. RemoveExpiredReservation and DeletePickedReservations
 * open no transaction and notify nobody; that and the court's state are left to their caller. A
 * new booking gathers its courts in [临时预订单] until SaveNewBooking turns each pick into a row.
 */
#include "frontdesk/reservations.h"
#include "data/clock.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "frontdesk/courtstate.h"

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

// after a commit: the list changed, and the court's state when it was written
void reservationChanged(const QString &courtNo, const QString &state)
{
    // An empty court number means the court kept its state, so only the list is announced.
    if (!courtNo.isEmpty())
        Notify().courtStates({courtNo}, state);
    Q_EMIT Notify().reservationsChanged();
}

// The values shared by insert and update. The names must match the placeholders in both
// statements; state, court and id are added by the caller. The booked time is taken from the clock
// here, so a change renews it.
Params entryParams(const ReservationEntry &e)
{
    return {{s("hybh"), e.memberNo},
            {s("bkxm"), e.guestName},
            {s("lxdh"), e.phone},
            {s("gsmc"), e.companyName},
            {s("yddh"), e.reservationNo},
            {s("ydsj"), fmtDateTime(e.arriveTime)},
            {s("ylsj"), fmtDateTime(e.plannedLeaveTime)},
            {s("blsj"), fmtDateTime(e.holdUntil)},
            {s("sj"), fmtDateTime(Clock::now())},
            {s("bz"), e.remark}};
}
}

bool HasLiveReservation(Database &db, const QString &courtNo, const QString &courtTypeName)
{
    Params p{{s("cdbh"), courtNo}, {s("ydzt"), Reservation::kLive}};
    QString sql = s("select count(*) from [预订包间] where [场地编号]=:cdbh and [预订状态]=:ydzt");
    // The type condition and its parameter are added together, so the statement never names a
    // placeholder that has no value.
    if (!courtTypeName.isEmpty()) {
        sql += s(" and [场地类型]=:cdlx");
        p.insert(s("cdlx"), courtTypeName);
    }
    return db.scalar(sql, p).toLongLong() > 0;
}

bool MarkCourtReserved(Database &db, const QString &courtNo)
{
    const QString state = CourtStateOf(db, courtNo);
    // An empty state is taken as no such court, and nothing is written.
    if (state.isEmpty())
        return false;
    // An occupied court keeps its state although the reservation row exists;
    // CourtStateAfterCheckout turns it to reserved later, when the bill is settled.
    if (state == Reservation::kOccupied || state == Reservation::kReserved)
        return false;
    SetCourtState(db, courtNo, Reservation::kReserved);
    return true;
}

bool ReleaseReservedCourt(Database &db, const QString &courtNo, const QString &courtTypeName)
{
    // The caller must already have cancelled or deleted its own row in this transaction, otherwise
    // that row still counts as live and the court is never released.
    if (HasLiveReservation(db, courtNo, courtTypeName))
        return false;
    // Only a reserved court may become free; without this test, cancelling a booking would free a
    // court that guests are playing on.
    if (CourtStateOf(db, courtNo) != Reservation::kReserved)
        return false;
    SetCourtState(db, courtNo, Reservation::kFree);
    return true;
}

QDateTime JoinEntryDateTime(const QString &date, const QString &time)
{
    const QDate d = parseTypedDate(date.trimmed());
    const QTime t = parseTypedTime(time.trimmed());
    // Both halves must parse. A valid date with an empty time is refused too, and the message
    // shows the trimmed input joined by one blank.
    if (!d.isValid() || !t.isValid())
        throw Refusal(s("'%1' 不是有效的日期时间！").arg(date.trimmed() + QLatin1Char(' ') + time.trimmed()));
    return QDateTime(d, t);
}

bool FindMemberContact(Database &db, const QString &memberNo, QString *name, QString *phone)
{
    // Should several members share a number, the lowest rowid wins.
    const RowSet r = db.query(s("select [会员姓名],[电话] from [会员信息] where [会员编号]=:hybh order by rowid"),
                              {{s("hybh"), memberNo}});
    if (r.isEmpty())
        return false;
    // Either output may be null when the caller wants only the other; on a miss both are left
    // untouched.
    if (name)
        *name = r.text(0, s("会员姓名"));
    if (phone)
        *phone = r.text(0, s("电话"));
    return true;
}

RowSet LiveReservationsOfCourt(Database &db, const QString &courtNo)
{
    return db.query(
        s("select [宾客姓名],[预抵时间],[预离时间] from [预订包间] where [场地编号]=:cdbh and [预订状态]=:ydzt "
          "order by [预抵时间], rowid"),
        {{s("cdbh"), courtNo}, {s("ydzt"), Reservation::kLive}});
}

int FindReservationConflict(const RowSet &liveRows, const QDateTime &arrival)
{
    const QString a = fmtDateTime(arrival);
    for (int i = 0; i < liveRows.size(); ++i) {
        const QString from = liveRows.text(i, s("预抵时间"));
        const QString to = liveRows.text(i, s("预离时间"));
        // Text comparison again, so the stored times must have fmtDateTime's form. With a stay
        // from 18:00:00 to 20:00:00, an arrival at 20:00:00 conflicts and one at 20:00:01 does
        // not. A row with an empty leave time never matches, since no formatted time sorts at or
        // below an empty text.
        if (a >= from && a <= to)
            return i;
    }
    return -1;
}

void ClearPickedCourts(Database &db) { db.exec(s("delete from [临时预订单]")); }

void AddPickedCourt(Database &db, const QString &courtTypeName, const QString &courtNo)
{
    db.exec(s("insert into [临时预订单] ([预订类型],[预订场地]) values (:lx,:cd)"),
            {{s("lx"), courtTypeName}, {s("cd"), courtNo}});
}

bool IsCourtPicked(Database &db, const QString &courtNo)
{
    return db.scalar(s("select count(*) from [临时预订单] where [预订场地]=:cd"), {{s("cd"), courtNo}}).toLongLong()
        > 0;
}

RowSet PickedCourts(Database &db)
{
    return db.query(s("select [预订类型],[预订场地] from [临时预订单] order by rowid"));
}

ReservationEntry NormalisedEntry(const ReservationEntry &entry)
{
    auto orNone = [](const QString &t) { return t.trimmed().isEmpty() ? Reservation::kNone : t.trimmed(); };
    ReservationEntry e = entry;
    e.memberNo = orNone(e.memberNo);
    e.guestName = orNone(e.guestName);
    // The phone is only trimmed and may stay empty, because the placeholder text would hide a
    // missing number from a check for one.
    e.phone = e.phone.trimmed();
    e.companyName = orNone(e.companyName);
    e.reservationNo = orNone(e.reservationNo);
    e.remark = orNone(e.remark);
    return e;
}

QStringList SaveNewBooking(Database &db, const ReservationEntry &entry)
{
    // The picks are read before the transaction and stay in their table afterwards; clearing them
    // is a separate call to ClearPickedCourts.
    const RowSet picked = PickedCourts(db);
    QStringList reserved;
    Transaction t(db);
    for (int i = 0; i < picked.size(); ++i) {
        const QString courtType = picked.text(i, s("预订类型"));
        const QString courtNo = picked.text(i, s("预订场地"));
        Params p = entryParams(entry);
        p.insert(s("ydzt"), Reservation::kLive);
        p.insert(s("cdlx"), courtType);
        p.insert(s("cdbh"), courtNo);
        db.exec(
            s("insert into [预订包间] ([预订状态],[场地类型],[场地编号],[会员编号],[宾客姓名],[联系电话],[公司名称],"
              "[预订单号],[预抵时间],[预离时间],[保留时间],[预订时间],[备注]) values "
              "(:ydzt,:cdlx,:cdbh,:hybh,:bkxm,:lxdh,:gsmc,:yddh,:ydsj,:ylsj,:blsj,:sj,:bz)"),
            p);
        // The row is written whether or not the court changes state. With three picks of which one
        // is occupied, three rows are inserted and two courts returned. A court picked twice gets
        // two rows but is listed once, as the second call finds it already reserved.
        if (MarkCourtReserved(db, courtNo))
            reserved << courtNo;
    }
    t.commit();
    // Sent after the commit, so that a listener that reads the database finds the new rows and
    // states.
    Notify().courtStates(reserved, Reservation::kReserved);
    Q_EMIT Notify().reservationsChanged();
    return reserved;
}

void SaveBookingChange(Database &db, qint64 reservationId, const ReservationEntry &entry)
{
    // entryParams carries no state or court, and the update sets neither, so no court rule has to
    // run.
    Params p = entryParams(entry);
    p.insert(s("bh"), reservationId);
    db.exec(
        s("update [预订包间] set [会员编号]=:hybh,[宾客姓名]=:bkxm,[联系电话]=:lxdh,[公司名称]=:gsmc,[预订单号]=:yddh,"
          "[预抵时间]=:ydsj,[预离时间]=:ylsj,[保留时间]=:blsj,[预订时间]=:sj,[备注]=:bz where [编号]=:bh"),
        p);
    Q_EMIT Notify().reservationsChanged();
}

ReservationKey FindReservation(Database &db, qint64 id)
{
    const RowSet r =
        db.query(s("select [编号],[预订状态],[场地类型],[场地编号] from [预订包间] where [编号]=:bh"), {{s("bh"), id}});
    // The default key has id 0, which the callers below test as not found.
    if (r.isEmpty())
        return {};
    return {r.integer(0, s("编号")), r.text(0, s("预订状态")), r.text(0, s("场地类型")), r.text(0, s("场地编号"))};
}

QString CancelReservation(Database &db, qint64 id)
{
    // The key is read up front because the court rule needs the court's number and type.
    const ReservationKey k = FindReservation(db, id);
    if (k.id == 0)
        return {};
    Transaction t(db);
    db.exec(s("update [预订包间] set [预订状态]=:ydzt where [编号]=:bh"),
            {{s("ydzt"), Reservation::kCancelled}, {s("bh"), id}});
    // Runs after the update, so the row just cancelled no longer counts as live. If another live
    // reservation of this court and type remains, the court stays reserved and the result is
    // empty.
    const bool released = ReleaseReservedCourt(db, k.courtNo, k.courtTypeName);
    t.commit();
    reservationChanged(released ? k.courtNo : QString(), Reservation::kFree);
    return released ? k.courtNo : QString();
}

QString RestoreReservation(Database &db, qint64 id)
{
    const ReservationKey k = FindReservation(db, id);
    if (k.id == 0)
        return {};
    Transaction t(db);
    db.exec(s("update [预订包间] set [预订状态]=:ydzt where [编号]=:bh"),
            {{s("ydzt"), Reservation::kLive}, {s("bh"), id}});
    // On an occupied court the reservation becomes live again but the state stays, and an empty
    // text is returned.
    const bool reserved = MarkCourtReserved(db, k.courtNo);
    t.commit();
    reservationChanged(reserved ? k.courtNo : QString(), Reservation::kReserved);
    return reserved ? k.courtNo : QString();
}

QString DeleteReservation(Database &db, qint64 id)
{
    const ReservationKey k = FindReservation(db, id);
    if (k.id == 0)
        return {};
    Transaction t(db);
    db.exec(s("delete from [预订包间] where [编号]=:bh"), {{s("bh"), id}});
    // The row is gone by now, so the court is known only from the key read before the delete.
    const bool released = ReleaseReservedCourt(db, k.courtNo, k.courtTypeName);
    t.commit();
    reservationChanged(released ? k.courtNo : QString(), Reservation::kFree);
    return released ? k.courtNo : QString();
}

QString CourtStateAfterCheckout(Database &db, const QString &courtNo)
{
    // Asks by court number alone, whatever court type the reservation was made for.
    return HasLiveReservation(db, courtNo) ? Reservation::kReserved : Reservation::kFree;
}

void RemoveExpiredReservation(Database &db, qint64 id)
{
    db.exec(QStringLiteral("delete from [预订包间] where [编号]=:id"), {{QStringLiteral("id"), id}});
}

int DeletePickedReservations(Database &db)
{
    // The subquery keeps the picks whose flag is not zero; the result is the row count reported by
    // exec.
    return db.exec(QStringLiteral("delete from [预订包间] where [编号] in "
                                  "(select [编号] from [选择预订宾客] where [选中要开单的宾客]<>0)"));
}
