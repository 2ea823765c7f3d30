#pragma once
// Service shifts of the partner page.
#include "data/database.h"
#include "data/rowset.h"

#include <QStringList>
#include <optional>

namespace Shifts {
inline const QString kDayStart = QStringLiteral("00:00:00");
inline const QString kDayEnd = QStringLiteral("23:59:59");

// "hh:nn:ss", a real time of day
bool IsTimeOfDay(const QString &text);

RowSet All(Database &db);          // every shift, table order
QStringList Names(Database &db);   // table order
struct Times {
    QString start, end;
};
std::optional<Times> TimesOf(Database &db, const QString &shiftName);

enum Field {
    Name,
    Start,
    End
};
// Adds a shift or updates the times and flag of the shift of that name.
// Refusals throw a Refusal; the times must be times of day.
void Save(Database &db, bool isNew, const QString &name, const QString &start, const QString &end, bool noAutoRotation);
// Deletes the shift; partners and schedule rows keep its name.
void Remove(Database &db, const QString &name);
}
