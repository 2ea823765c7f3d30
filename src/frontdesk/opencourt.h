#pragma once
// Opening one or more courts under one open bill.
#include "data/database.h"

#include <QDateTime>
#include <QVector>
#include <optional>

struct PendingCourt {
    QString courtNo;
    QString courtTypeName;
};

struct OpeningRequest {
    QVector<PendingCourt> courts;   // in the order of the pending list
    QString mainCourt;              // as shown in its field
    QString memberNo;               // empty: a walk-in guest
    Money deposit;                  // on the main court's row only
    QString leaveTime;              // time of day as typed, "hh:mm:ss"; empty (or an emptied mask): none
    bool remind = false;            // a reminder `remindMinutes` before the leave time
    QString remindMinutes;
    QString remark;
};

struct OpeningResult {
    QString billNo;
    QString mainCourt;     // trimmed
    QString otherCourts;   // each followed by ";"
    Money deposit;
    QDateTime enterTime;
    QStringList courts;   // every court opened, in order
};

// The billing type of a court type today: the special-date slot, then weekday
// set 2, then weekday set 1, then the ordinary one (empty text: none).
QString ChooseBillingType(Database &db, const QString &courtTypeName, const QDate &today);

// The typed leave time: an invalid QTime for an empty field (or a mask with
// only its separators), nullopt for a text that is not a time of day
// "HH:mm:ss" ("25:61:00", "12:3 :00").
std::optional<QTime> ReadLeaveTime(const QString &text);
// The field of a refused leave time (the refusal's field number).
inline constexpr int OpeningLeaveTimeField = 1;

// Writes the open bill (one row per court, a court-fee line where the court's
// type has a billing type today), marks the courts occupied and writes the
// optional reminder, all in one transaction. Refuses an empty main court, a
// leave time that is not a time of day, and an empty one when a reminder is
// asked for; an empty leave time leaves the planned leave time null.
OpeningResult OpenCourts(Database &db, const OpeningRequest &request);

// The texts of the opening slip, top to bottom.
QStringList OpeningSlipLines(const OpeningResult &opening);
