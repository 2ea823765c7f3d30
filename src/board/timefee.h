#pragma once
// The time fee of a time-billed bill line: what the line has cost from its
// start up to now under the rules of its billing type ("包间计费类型") and its
// day periods ("计费时间段").
#include "data/database.h"

#include <QDateTime>
#include <QVector>
#include <optional>

// The rules of one billing type as the fee reads them.
struct BillingRules {
    bool unitMode = false;   // "按计费单位"; otherwise time slices
    int graceMinutes = 1;    // billing starts (G - 1) minutes after the start
    int sliceMinutes = 10;
    bool capOn = false;
    Money cap;
    bool truncate = false;          // cut to whole yuan
    bool firstUnitInFull = false;   // slice mode: first charged period costs at least one unit
    bool halfHourRoundUp = false;   // slice mode: first charged period rounded up to a half hour
};

struct BillingPeriodRule {
    int startHour = 0;
    int endHour = 24;
    int hoursPerUnit = 1;
    Money pricePerUnit;
};

// The rules and periods stored under a billing type name. Without a type row
// the defaults of BillingRules apply; the periods come in the order written.
BillingRules ReadBillingRules(Database &db, const QString &billingType);
QVector<BillingPeriodRule> ReadBillingPeriods(Database &db, const QString &billingType);

// The fee from start to now under the given rules, rounded to cents (half to
// even), then truncated and capped as the rules say. Periods must not be empty.
Money ComputeTimeFee(const BillingRules &rules, const QVector<BillingPeriodRule> &periods, const QDateTime &start,
                     const QDateTime &now);

// The fee of a line of the named billing type started at start, up to now;
// nullopt when the billing type has no day periods.
std::optional<Money> TryCalcTimeFee(Database &db, const QString &billingType, const QDateTime &start,
                                    const QDateTime &now);

// As TryCalcTimeFee, "now" from the clock; a billing type without day periods
// stops the operation with SilentAbort.
Money CalcTimeFee(Database &db, const QString &billingType, const QDateTime &start);
Money CalcTimeFee(Database &db, const QString &billingType, const QDateTime &start, const QDateTime &now);
