#pragma once
// Court reservations ("预订包间"): one row per reserved court, live ("预订中")
// or cancelled ("已取消"), and the courts they hold in "预订".
//
// The court rules write CourtInfo.State only; the caller puts the board icon
// right afterwards (TmainForm::SetCourtIcon) when a rule reports a change.
#include "data/database.h"
#include "frontdesk/courtstate.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Reservation {
inline const QString kLive = QStringLiteral("预订中");
inline const QString kCancelled = QStringLiteral("已取消");
inline const QString kNone = QStringLiteral("无");         // an optional text left empty
inline const QString kReserved = QStringLiteral("预订");   // CourtInfo.State
inline const QString kOccupied = QStringLiteral("占用");
inline const QString kFree = QStringLiteral("可供");
}

// ---- the court rules ----------------------------------------------------------

// True when a live reservation of the court number remains (of that court
// type only, when one is given).
bool HasLiveReservation(Database &db, const QString &courtNo, const QString &courtTypeName = {});

// After a booking or a restore: a court that is neither "占用" nor "预订"
// (free or out of service) becomes "预订". True when the state changed.
bool MarkCourtReserved(Database &db, const QString &courtNo);

// After a reservation of the court was cancelled, deleted or expired: a court
// in "预订" with no live reservation left (of that court type, when one is
// given) becomes "可供". An occupied or out-of-service court keeps its state.
// True when the state changed.
bool ReleaseReservedCourt(Database &db, const QString &courtNo, const QString &courtTypeName = {});

// ---- the entry -----------------------------------------------------------------

// What the entry window holds for one booking or one change.
struct ReservationEntry {
    QString memberNo, guestName, phone, companyName, reservationNo, remark;
    QDateTime arriveTime, holdUntil, plannedLeaveTime;
};

// A date shown "yyyy-MM-dd" and a time "HH:mm:ss" joined with one blank into
// one value; a pair that does not convert throws a Refusal.
QDateTime JoinEntryDateTime(const QString &date, const QString &time);

// The member's name and phone, for the entry's member number; false when no
// member has that number.
bool FindMemberContact(Database &db, const QString &memberNo, QString *name, QString *phone);

// Live reservations of a court number: 宾客姓名, 预抵时间, 预离时间 by arrival.
RowSet LiveReservationsOfCourt(Database &db, const QString &courtNo);

// The first live reservation of the court whose arrival-to-planned-leave span
// holds `arrival` (both ends inclusive); -1 when none.
int FindReservationConflict(const RowSet &liveRows, const QDateTime &arrival);

// The picked courts of the booking being entered ("临时预订单").
void ClearPickedCourts(Database &db);
void AddPickedCourt(Database &db, const QString &courtTypeName, const QString &courtNo);
bool IsCourtPicked(Database &db, const QString &courtNo);
RowSet PickedCourts(Database &db);   // 预订类型, 预订场地 in table order

// An empty optional text (after trimming) becomes "无"; the rest trimmed.
ReservationEntry NormalisedEntry(const ReservationEntry &entry);

// Writes one row per picked court and marks each court reserved, as one unit.
// The entry must be normalised and carry a phone. Returns the courts whose
// state changed to "预订".
QStringList SaveNewBooking(Database &db, const ReservationEntry &entry);

// Rewrites the guest data, times and booked time (now) of one reservation;
// its state and court stay.
void SaveBookingChange(Database &db, qint64 reservationId, const ReservationEntry &entry);

// ---- the list's operations -----------------------------------------------------

struct ReservationKey {
    qint64 id = 0;
    QString state, courtTypeName, courtNo;
};
// The reservation's key data; id 0 when it does not exist.
ReservationKey FindReservation(Database &db, qint64 id);

// Cancels a live reservation and releases its court; returns the court when
// its state changed to "可供", else empty.
QString CancelReservation(Database &db, qint64 id);
// Restores a cancelled reservation and marks its court reserved; returns the
// court when its state changed to "预订", else empty.
QString RestoreReservation(Database &db, qint64 id);
// Deletes a reservation in any state and releases its court; returns the
// court when its state changed to "可供", else empty.
QString DeleteReservation(Database &db, qint64 id);

// The state a court takes when its bill is settled: "预订" while a live
// reservation of its number remains, else "可供".
QString CourtStateAfterCheckout(Database &db, const QString &courtNo);

// Removes an expired reservation's row, its court left to the caller (the
// minute tick, inside its unit of work).
void RemoveExpiredReservation(Database &db, qint64 id);

// Deletes the reservations of the guests picked in the arrival list
// ("选择预订宾客"); returns how many. A step of the caller's unit of work.
int DeletePickedReservations(Database &db);
