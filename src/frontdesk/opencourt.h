#pragma once
// Opening one or more courts under one open bill.
#include "data/database.h"

#include <QDateTime>
#include <QVector>

struct PendingCourt {
    QString courtNo;
    QString courtTypeName;
};

struct OpeningRequest {
    QVector<PendingCourt> courts;   // in the order of the pending list
    QString mainCourt;              // as shown in its field
    QString memberNo;               // empty: a walk-in guest
    Money deposit;                  // on the main court's row only
    QString leaveTime;              // time of day as typed, "hh:mm:ss"
    bool remind = false;            // a reminder `remindMinutes` before the leave time
    QString remindMinutes;
    QString remark;
};

struct OpeningResult {
    QString billNo;
    QString mainCourt;       // trimmed
    QString otherCourts;     // each followed by ";"
    Money deposit;
    QDateTime enterTime;
    QStringList courts;      // every court opened, in order
};

// The billing type of a court type today: the special-date slot, then weekday
// set 2, then weekday set 1, then the ordinary one (empty text: none).
QString ChooseBillingType(Database &db, const QString &courtTypeName, const QDate &today);

// Writes the open bill (one row per court, a court-fee line where the court's
// type has a billing type today), marks the courts occupied and writes the
// optional reminder, all in one transaction. Refuses an empty main court and
// an unreadable leave time when a reminder is asked for.
OpeningResult OpenCourts(Database &db, const OpeningRequest &request);

// The texts of the opening slip, top to bottom.
QStringList OpeningSlipLines(const OpeningResult &opening);
