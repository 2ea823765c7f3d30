/*
 * Works out the fee for time spent under a billing type from its stored rules and up to four daily
 * periods. ComputeTimeFee does the arithmetic without the database: it splits the time into whole
 * days and a remaining part of a day, and FeeAccumulator sums both exactly, rounding the money
 * only in finish. The order of calls to charge matters, since its first-part rules are used up by
 * the first one. TryCalcTimeFee and CalcTimeFee read the rules first and differ in how they answer
 * for a type without periods.
 */
#include "board/timefee.h"
#include "data/clock.h"
#include "data/errors.h"

#include <algorithm>
#include <numeric>

namespace {
using Wide = __int128;

constexpr qint64 kDay = 86400;

// Seconds on the wall clock (no daylight-saving jumps), so that whole days and
// times of day follow the dates and times as they are stored.
qint64 wallSeconds(const QDateTime &t)
{
    // Whole days are multiples of kDay, so the remainder by kDay is the time of day: 10:14 leaves
    // 36840.
    return t.date().toJulianDay() * kDay + t.time().msecsSinceStartOfDay() / 1000;
}

// Whole minutes from j to k, never negative.
qint64 wholeMinutes(qint64 j, qint64 k) { return k > j ? (k - j) / 60 : 0; }

// Ties go to the even neighbour: 5/2 gives 2, 7/2 gives 4 and -7/2 gives -4. The denominator must
// be positive.
Wide divideHalfEven(Wide num, Wide den)
{
    Wide q = num / den;
    Wide r = num % den;
    if (r < 0)
        r = -r;
    const Wide twice = 2 * r;
    if (twice > den || (twice == den && (q % 2 != 0)))
        q += num < 0 ? -1 : 1;
    return q;
}

// The fee is kept exactly as a count of 1/10000 yuan over a common
// denominator, so that halves of a cent are recognised as halves.
class FeeAccumulator {
public:
    FeeAccumulator(const BillingRules &rules, const QVector<BillingPeriodRule> &periods)
        : m_rules(rules), m_periods(periods)
    {
        // The least common multiple of the hour units keeps the division in minutesPrice exact.
        // Units of 1 and 2 hours give m_den = 120, so 45 minutes at 30 yuan an hour add 45 *
        // 300000 * 2, which over 120 is 225000, or 22.50 yuan.
        qint64 l = 1;
        for (const BillingPeriodRule &p : m_periods)
            l = std::lcm(l, qint64(hours(p)));
        m_den = 60 * l;
        m_halfHourFlag = rules.halfHourRoundUp;
        m_fullUnitFlag = rules.firstUnitInFull;
    }

    // A unit of zero or fewer hours counts as 1, which keeps it usable as a divisor.
    static int hours(const BillingPeriodRule &p) { return std::max(1, p.hoursPerUnit); }
    int slice() const { return m_rules.sliceMinutes >= 1 ? m_rules.sliceMinutes : 1; }

    // The price of L minutes at the row's rate, over the common denominator.
    Wide minutesPrice(qint64 minutes, const BillingPeriodRule &p) const
    {
        return Wide(minutes) * p.pricePerUnit.raw() * (m_den / (60 * hours(p)));
    }
    Wide unitPrice(const BillingPeriodRule &p) const { return Wide(p.pricePerUnit.raw()) * m_den; }

    Wide dayPrice() const
    {
        Wide d = 0;
        for (int i = 0; i < m_periods.size(); ++i) {
            const BillingPeriodRule &p = m_periods[i];
            // The fourth row runs to midnight whatever end it has stored. Whole days are priced by
            // plain minutes, without slices, started units or first-part rules.
            const int end = i == 3 ? 24 : p.endHour;
            d += minutesPrice(qint64(end - p.startHour) * 60, p);
        }
        return d;
    }

    void add(Wide amount) { m_fee += amount; }

    void charge(qint64 minutes, const BillingPeriodRule &p)
    {
        // A started unit is charged in full, so 61 minutes at a one-hour unit cost two units;
        // slices and first-part rules play no part here.
        if (m_rules.unitMode) {
            const qint64 unit = 60 * qint64(hours(p));
            const qint64 units = minutes / unit + (minutes % unit != 0 ? 1 : 0);
            m_fee += Wide(units) * unitPrice(p);
            return;
        }
        const qint64 a = slice();
        // Has to come before the cut to slices. With 10-minute slices, 47 minutes are 17 past the
        // half hour and become 60, while 35 are only 5 past and are cut to 30 below. The flag is
        // spent even when nothing is rounded up.
        if (m_halfHourFlag) {
            m_halfHourFlag = false;
            if (minutes % 30 > a)
                minutes = (minutes / 30 + 1) * 30;
        }
        minutes = a * (minutes / a);
        Wide part = minutesPrice(minutes, p);
        // The first part charged costs at least one whole unit, even at zero minutes.
        if (m_fullUnitFlag) {
            m_fullUnitFlag = false;
            part = std::max(part, unitPrice(p));
        }
        m_fee += part;
    }

    Money finish() const
    {
        // The order matters: rounded to the cent, then cut to whole yuan if asked, then capped, so
        // a cap that has cents is charged as it stands.
        Money fee = Money::fromCents(qint64(divideHalfEven(m_fee, Wide(m_den) * Money::Cent)));
        if (m_rules.truncate)
            fee = fee.truncatedToYuan();
        if (m_rules.capOn && fee > m_rules.cap)
            fee = m_rules.cap;
        return fee;
    }

private:
    // Both are held by reference and must outlive the accumulator.
    const BillingRules &m_rules;
    const QVector<BillingPeriodRule> &m_periods;
    qint64 m_den = 60;
    Wide m_fee = 0;
    bool m_halfHourFlag = false;
    bool m_fullUnitFlag = false;
};

// Rows charged for the part of a day: all four, or up to the last of the
// first three that ends at 24.
int chargedRows(const QVector<BillingPeriodRule> &rows)
{
    const int n = int(rows.size());
    if (n >= 4)
        return 4;
    for (int k = n; k >= 1; --k)
        if (rows[k - 1].endHour == 24)
            return k;
    return 0;
}
}

BillingRules ReadBillingRules(Database &db, const QString &billingType)
{
    BillingRules r;
    const RowSet rs = db.query(QStringLiteral("select * from [包间计费类型] where [计费类型]=:jflx"),
                               {{QStringLiteral("jflx"), billingType}});
    if (rs.isEmpty())
        return r;
    r.unitMode = rs.text(0, QStringLiteral("不足计费单位的计费方法")) == QStringLiteral("按计费单位");
    r.graceMinutes = int(rs.integer(0, QStringLiteral("进店后多久开始计费(分钟)")));
    r.sliceMinutes = int(rs.integer(0, QStringLiteral("计费时间片(分钟)")));
    r.capOn = rs.boolean(0, QStringLiteral("费用封顶"));
    r.cap = rs.money(0, QStringLiteral("封顶金额"));
    r.truncate = rs.boolean(0, QStringLiteral("费用取整"));
    r.firstUnitInFull = rs.boolean(0, QStringLiteral("全额收取"));
    r.halfHourRoundUp = rs.boolean(0, QStringLiteral("半小时收取"));
    return r;
}

QVector<BillingPeriodRule> ReadBillingPeriods(Database &db, const QString &billingType)
{
    const RowSet rs = db.query(QStringLiteral("select [时间1],[时间2],[小时基数],[小时金额] from [计费时间段] "
                                              "where [计费类型]=:jflx order by rowid"),
                               {{QStringLiteral("jflx"), billingType}});
    QVector<BillingPeriodRule> periods;
    for (int i = 0; i < rs.size() && i < 4; ++i) {
        BillingPeriodRule p;
        p.startHour = int(rs.integer(i, QStringLiteral("时间1")));
        p.endHour = int(rs.integer(i, QStringLiteral("时间2")));
        p.hoursPerUnit = int(rs.integer(i, QStringLiteral("小时基数")));
        p.pricePerUnit = rs.money(i, QStringLiteral("小时金额"));
        periods << p;
    }
    return periods;
}

Money ComputeTimeFee(const BillingRules &rules, const QVector<BillingPeriodRule> &allPeriods, const QDateTime &start,
                     const QDateTime &now)
{
    const QVector<BillingPeriodRule> periods = allPeriods.mid(0, 4);
    FeeAccumulator fee(rules, periods);

    // With 15 grace minutes, a start at 10:00 is charged from 10:14; with 0 it is charged from
    // 09:59.
    const qint64 s = wallSeconds(start) + qint64(rules.graceMinutes - 1) * 60;
    const qint64 n = wallSeconds(now);
    if (n > s)
        fee.add(Wide((n - s) / kDay) * fee.dayPrice());
    if (n < s)
        return fee.finish();

    const qint64 ts = s % kDay;
    const qint64 tn = n % kDay;
    const int k = chargedRows(periods);
    auto rowStart = [&](int i) { return qint64(periods[i].startHour) * 3600; };
    // The last charged row closes the day at midnight, whatever its stored end.
    auto rowEnd = [&](int i) { return i == k - 1 ? kDay : qint64(periods[i].endHour) * 3600; };

    if (tn >= ts) {
        for (int i = 0; i < k; ++i)
            if (rowEnd(i) > ts && rowStart(i) < tn)
                fee.charge(wholeMinutes(std::max(ts, rowStart(i)), std::min(tn, rowEnd(i))), periods[i]);
    } else {
        // The remaining part crosses midnight: from 22:00 to 01:00, this loop charges up to 24:00
        // and the next one the hour after it, so one row can be charged in both.
        for (int i = 0; i < k; ++i)
            if (rowEnd(i) >= ts)
                fee.charge(wholeMinutes(std::max(ts, rowStart(i)), rowEnd(i)), periods[i]);
        for (int i = 0; i < k; ++i)
            if (rowStart(i) <= tn)
                fee.charge(wholeMinutes(rowStart(i), std::min(tn, rowEnd(i))), periods[i]);
    }
    return fee.finish();
}

std::optional<Money> TryCalcTimeFee(Database &db, const QString &billingType, const QDateTime &start,
                                    const QDateTime &now)
{
    const BillingRules rules = ReadBillingRules(db, billingType);
    const QVector<BillingPeriodRule> periods = ReadBillingPeriods(db, billingType);
    if (periods.isEmpty())
        return std::nullopt;
    return ComputeTimeFee(rules, periods, start, now);
}

// Throws SilentAbort for a type without periods, where TryCalcTimeFee returns an empty optional.
Money CalcTimeFee(Database &db, const QString &billingType, const QDateTime &start, const QDateTime &now)
{
    const std::optional<Money> fee = TryCalcTimeFee(db, billingType, start, now);
    if (!fee)
        throw SilentAbort();
    return *fee;
}

Money CalcTimeFee(Database &db, const QString &billingType, const QDateTime &start)
{
    return CalcTimeFee(db, billingType, start, Clock::now());
}
