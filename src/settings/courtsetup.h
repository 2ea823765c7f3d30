#pragma once
// Court types and courts: the rows the court board shows as tabs and icons.
// Every function writes at once; a refused input throws a Refusal and
// writes nothing.
#include "data/database.h"
#include "data/errors.h"

#include <array>
#include <optional>

namespace CourtSetup {

// the board holds at most this many court types
inline constexpr int kMaxCourtTypes = 91;

// The four billing-type billing of a court type: ordinary days, weekday set 1,
// weekday set 2, special dates; empty text where none is set.
using BillingSlots = std::array<QString, 4>;

QStringList BillingTypeNames(Database &db);   // table order
QStringList CourtTypeNames(Database &db);     // table order

// One court type as stored.
struct CourtTypeRecord {
    qint64 id = 0;
    QString name;
    BillingSlots billing;
};
// One court as stored.
struct CourtRecord {
    qint64 id = 0;
    QString courtNo;
    QString typeName;
    QString state;
    QString area;
};
// The court-type grid: [编号], [场地类型], [计费标准] in table order.
RowSet CourtTypeList(Database &db);
// The court grid: every column, by court number.
RowSet CourtList(Database &db);
std::optional<CourtTypeRecord> FindCourtType(Database &db, qint64 rowId);
std::optional<CourtRecord> FindCourt(Database &db, qint64 rowId);
std::optional<CourtRecord> FindCourt(Database &db, const QString &courtNo);
// The numbers of the type's courts, by number; freeOnly keeps those "可供".
QStringList CourtNosOfType(Database &db, const QString &typeName, bool freeOnly = false);

// --- court types
enum CourtTypeField {
    TypeNameField = 1
};
// Adds a type (isNew) or rewrites the billing of the type rowId. Returns the
// trimmed name. Refusals: "场地名称不能为空！", "重复的场地名称！".
QString SaveCourtType(Database &db, bool isNew, qint64 rowId, const QString &name, const BillingSlots &billing);
// true when a court of the type is "占用" or "预订"
bool CourtTypeInUse(Database &db, const QString &typeName);
// Deletes the type's courts and then the type, in one unit of work. Refuses a
// type in use with "此场地类型正在使用，不能删除！" (exclamation).
void DeleteCourtType(Database &db, qint64 rowId);

// --- courts
enum CourtField {
    CourtNoField = 1,
    CourtTypeField = 2,
    AreaField = 3,
    RangeFromField = 4,
    RangeToField = 5
};
bool CourtInUse(Database &db, qint64 rowId);
// Adds one court ("可供"). Refusals: "场地编号不能为空！", "场地名称不能为空！",
// "重复的场地编号！".
void AddCourt(Database &db, const QString &courtNo, const QString &typeName, const QString &area);
// Rewrites the area of a court (number and type stay as stored).
void UpdateCourtArea(Database &db, qint64 rowId, const QString &area);
// Deletes a court; refuses one in use with "此场地正在使用，不能被删除！".
// Returns the type of the deleted court.
QString DeleteCourt(Database &db, qint64 rowId);

// The numbers of a run: the marker in front of or behind the decimal digits
// of every n from `from` to `to`.
QStringList CourtRunNumbers(qint64 from, qint64 to, const QString &marker, bool markerInFront);
// Adds a numbered run in one unit of work and returns its numbers. Refusals:
// "起始编号不能为空！", "终止编号不能为空！", "起始编号不能大于终止编号！"
// (exclamation), "场地名称不能为空！", and "重复的场地编号！" when any number of
// the run already exists (nothing is added then).
QStringList AddCourtRun(Database &db, const QString &fromText, const QString &toText, const QString &marker,
                        bool markerInFront, const QString &typeName, const QString &area);

// The courts shown by the court grid: all, or those whose type name contains
// the filter text.
RowSet FilterCourts(const RowSet &courts, const QString &typeFilter);
}
