#pragma once
// Holidays: two weekday sets ("pt1", "pt2") and special dates ("ts") that
// choose which billing-type slot of a court type applies on a day.
#include "data/database.h"
#include "data/errors.h"

#include <QDate>
#include <array>

namespace Holidays {

inline const QString kWeekdaySet1 = QStringLiteral("pt1");
inline const QString kWeekdaySet2 = QStringLiteral("pt2");
inline const QString kSpecial = QStringLiteral("ts");

// [0] is Monday .. [6] Sunday
using Weekdays = std::array<bool, 7>;
struct WeekdaySets {
    Weekdays set1{};
    Weekdays set2{};
};

// the stored sets; day keys other than "1".."7" tick nothing
WeekdaySets LoadWeekdaySets(Database &db);
// Rewrites both weekday sets in one unit of work; special dates stay.
void SaveWeekdaySets(Database &db, const WeekdaySets &sets);

// The special-date grid (ADODS_tsjr): [编号], [日期], [节日名称] in table order.
RowSet SpecialDates(Database &db);

enum Field {
    NameField = 1,
    DateField = 2
};
// Adds a special date stored as 'yyyy-mm-dd'. Refusals: "节日名称不能为空！",
// and a date that is not valid.
void AddSpecialDate(Database &db, const QDate &date, const QString &name);
void DeleteSpecialDate(Database &db, qint64 rowId);

// The day's billing type of a court type is chosen by the opening
// (ChooseBillingType in frontdesk/opencourt.h).
}
