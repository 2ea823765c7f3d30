#pragma once
// Sparring partners, their grades and the two partner switches.
#include "data/database.h"
#include "data/rowset.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace Partners {
// [技师排班].[排班时间] of a day: the date at 00:00:00 ("yyyy-MM-dd 00:00:00")
QString ScheduleDateText(const QDate &day);
inline const QString kFree = QStringLiteral("闲");
inline const QString kBusy = QStringLiteral("忙");
inline const QString kOffDuty = QStringLiteral("停工");
inline const QString kAllPartners = QStringLiteral("所有陪练");

// ---- switches ([技师状态], one row)
struct Switches {
    bool stateTracking = false;
    bool autoRotation = false;
};
Switches LoadSwitches(Database &db);
// Stores both switches; with state tracking off every partner becomes "闲"
// with nothing served, as one unit of work.
void SaveSwitches(Database &db, const Switches &s);

// ---- grades
RowSet Grades(Database &db);   // every grade, table order
QStringList GradeNames(Database &db);
enum GradeField {
    GradeNo,
    GradeName
};
void SaveGrade(Database &db, bool isNew, const QString &no, const QString &name);   // refusals: Refusal
void RemoveGrade(Database &db, const QString &no);                                  // partners and rules keep the name

// ---- partners
RowSet MasterData(Database &db);   // the settings grid, table order
// the grade filter: exact name; "所有陪练" or empty: all
RowSet FilterByGrade(const RowSet &rows, const QString &grade);
std::optional<Row> Partner(Database &db, const QString &no);   // every column; none when no such partner

struct PartnerInput {
    QString no, name, sex, grade, contact, idCardNo, description;
};
enum PartnerField {
    PartnerNo
};
// Adds a partner (free, no shift, all day) with its schedule row dated today,
// or updates the master data; refusals throw a Refusal.
void SavePartner(Database &db, bool isNew, const PartnerInput &in);
// Deletes the partner and its schedule rows as one unit of work.
void RemovePartner(Database &db, const QString &no);

// ---- live state and shift ([技师] is written here only); each is one
// statement inside the caller's unit of work
// "闲" with nothing served: a line ended, a reminder due, a board command
void FreePartner(Database &db, const QString &no);
// "停工" with nothing served
void StopPartner(Database &db, const QString &no);
// "忙"; with `served` given also what is served, otherwise that stays
void SetPartnerBusy(Database &db, const QString &no, const std::optional<QString> &served = std::nullopt);
// the partner's schedule row (by its row id) moved to a day, shift and times
void SetScheduleRow(Database &db, qint64 rowId, const QString &day, const QString &shift, const QString &start,
                    const QString &end);
// the partner's schedule dated `day` with the shift and times; a missing row is added
void SetPartnerSchedule(Database &db, const QString &no, const QString &day, const QString &shift, const QString &start,
                        const QString &end);
// the partner's shift and its times of day
void SetPartnerShift(Database &db, const QString &no, const QString &shift, const QString &start, const QString &end);
}
