#pragma once
// Service shifts of the partner page.
#include "data/rowset.h"

#include <QStringList>
#include <optional>

namespace Shifts {
inline const QString kDayStart = QStringLiteral("00:00:00");
inline const QString kDayEnd = QStringLiteral("23:59:59");

// "hh:nn:ss", a real time of day
bool IsTimeOfDay(const QString &text);

RowSet All();                   // every shift, table order
QStringList Names();            // table order
struct Times { QString start, end; };
std::optional<Times> TimesOf(const QString &shiftName);

enum Field { Name, Start, End };
// Adds a shift or updates the times and flag of the shift of that name.
// Refusals throw InputRefusal; the times must be times of day.
void Save(bool isNew, const QString &name, const QString &start, const QString &end, bool noAutoRotation);
// Deletes the shift; partners and schedule rows keep its name.
void Remove(const QString &name);
}
