#pragma once
// Billing types: a named set of time-fee rules with up to four day periods.
// A save writes the type row and all its period rows in one unit of work.
#include "data/database.h"
#include "data/errors.h"
#include "data/money.h"

#include <QVector>
#include <optional>

namespace BillingTypes {

inline const QString kSliceMode = QStringLiteral("按时间片");
inline const QString kUnitMode = QStringLiteral("按计费单位");

// One day period as typed in the editor: hours as positions 0..24 (the end
// of the fourth period is the end of the day), the hours and price texts.
struct PeriodInput {
    int startHour = 0;
    int endHour = 24;
    QString hoursText;
    QString priceText;
};

struct BillingTypeInput {
    QString name;
    QString graceText = QStringLiteral("1");
    bool sliceMode = true;
    QString sliceText = QStringLiteral("10");
    bool capOn = false;
    Money capAmount;
    bool truncateFee = false;
    bool roundFee = false;
    bool firstUnitInFull = false;
    bool halfHourRoundUp = false;
    QVector<PeriodInput> periods;   // the active rows, 1 to 4
};

// Fields a refusal puts the focus on: the name, grace, slice, and the hours
// and price field of period n (1..4).
enum Field {
    NameField = 1,
    GraceField = 2,
    SliceField = 3,
    CapField = 4
};
inline constexpr int hoursField(int period) { return 10 + period; }
inline constexpr int priceField(int period) { return 20 + period; }

// "00点-08点，每1小时20元；..." from the active periods
QString PeriodSummary(const QVector<PeriodInput> &periods);

// Checks and writes a billing type: inserted when isNew, else every column
// but the name rewritten; then its period rows deleted and written anew,
// period 1 first. All in one unit of work. Refusals: "计费类型不能为空！",
// "该计费类型已存在！", "时间段n的计费单位不能为空或零！",
// "时间段n的计费单价不能为空！", "计费时间片不能为空或零！" (slice mode).
void SaveBillingType(Database &db, bool isNew, const BillingTypeInput &in);

// The stored type with its periods in stored order; nullopt when missing.
// The billing-type grid (ADODS_bjjflx): name, period summary, slice, grace
// minutes and the partial-unit rule, in table order.
RowSet BillingTypeList(Database &db);
// Every billing type's name, table order.
QStringList BillingTypeNames(Database &db);
std::optional<BillingTypeInput> LoadBillingType(Database &db, const QString &name);

// What still names the billing type (empty when nothing): the refusal text.
QString BillingTypeUse(Database &db, const QString &name);
// Deletes the type's periods and the type in one unit of work; refuses a
// type still named by a court type, a goods item or an open-bill line.
void DeleteBillingType(Database &db, const QString &name);
}
