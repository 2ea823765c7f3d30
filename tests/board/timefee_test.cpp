#include "board/timefee.h"
#include "boardfixture.h"
#include "data/errors.h"

class TimeFeeTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        AddTypeA(db(), {.name = "A"});
        AddTypeA(db(), {.name = "A5", .grace = 5});
        AddTypeA(db(), {.name = "A全半", .fullUnit = true, .halfHour = true});
        AddTypeA(db(), {.name = "A全额", .fullUnit = true});
        AddBillingType(db(), {.name = "B", .unitMode = true, .grace = 10, .capOn = true, .cap = "300"},
                       {{0, 24, 1, 25}});
        AddBillingType(db(), {.name = "C", .unitMode = true}, {{0, 24, 2, 50}});
        AddBillingType(db(), {.name = "D", .unitMode = true}, {{0, 24, 1, 10}});
        AddBillingType(db(), {.name = "半小时", .halfHour = true}, {{0, 24, 1, 60}});
        AddBillingType(db(), {.name = "四段"}, {{0, 6, 1, 10}, {6, 12, 1, 20}, {12, 18, 1, 30}, {18, 0, 1, 40}});
        AddBillingType(db(), {.name = "三段"}, {{0, 8, 1, 20}, {8, 18, 1, 30}, {18, 23, 1, 40}});
        AddBillingType(db(), {.name = "取整", .capOn = true, .cap = "12.34", .truncate = true}, {{0, 24, 1, 10}});
        AddBillingType(db(), {.name = "分", .slice = 1}, {{0, 24, 2, 1}});
        AddBillingType(db(), {.name = "无类型"}, {{0, 24, 1, 60}}, false);
        AddBillingType(db(), {.name = "无时段"}, {});
    }
};

struct FeeCase {
    const char *type;
    const char *start;
    const char *now;
    const char *fee;
};

TEST_F(TimeFeeTest, FeesOfTheWorkedExamplesAndEdgeCases)
{
    const FeeCase cases[] = {
        // across midnight: 130 minutes of the evening period and 20 of the night
        {"A", "2026-12-20 21:50:00", "2026-12-21 00:20:00", "115.00"},
        // grace of five minutes: billing starts at 21:54
        {"A5", "2026-12-20 21:50:00", "2026-12-20 21:53:00", "0.00"},
        {"A5", "2026-12-20 21:50:00", "2026-12-20 22:03:59", "0.00"},
        {"A5", "2026-12-20 21:50:00", "2026-12-20 22:04:00", "8.33"},
        // both options consumed by the first period only
        {"A全半", "2026-12-21 17:40:30", "2026-12-21 19:05:10", "80.00"},
        // the last minutes of a cheap period cost its full unit
        {"A全额", "2026-12-21 07:55:00", "2026-12-21 08:30:00", "35.00"},
        // exactly 24 hours: one day price, the period holding the start adds nothing...
        {"A", "2026-12-20 10:00:00", "2026-12-21 10:00:00", "760.00"},
        // ...unless it costs a full unit
        {"A全额", "2026-12-20 10:00:00", "2026-12-21 10:00:00", "790.00"},
        // unit mode, grace 10, cap over the whole days
        {"B", "2026-12-19 09:00:00", "2026-12-21 10:20:00", "300.00"},
        {"B", "2026-12-21 09:00:00", "2026-12-21 09:05:00", "0.00"},
        {"B", "2026-12-21 09:00:00", "2026-12-21 09:09:59", "0.00"},
        {"B", "2026-12-21 09:00:00", "2026-12-21 09:10:00", "25.00"},
        // two-hour units: a started unit is charged in full
        {"C", "2026-12-21 10:00:00", "2026-12-21 11:00:00", "50.00"},
        {"C", "2026-12-21 10:00:00", "2026-12-21 12:00:59", "50.00"},
        {"C", "2026-12-21 10:00:00", "2026-12-21 12:01:00", "100.00"},
        // each leg of a stay across midnight starts a unit
        {"D", "2026-12-20 23:30:00", "2026-12-21 00:30:00", "20.00"},
        // half-hour rounding when the rest over whole half hours exceeds a slice
        {"半小时", "2026-12-21 10:00:00", "2026-12-21 10:40:00", "40.00"},
        {"半小时", "2026-12-21 10:00:00", "2026-12-21 10:41:00", "60.00"},
        {"半小时", "2026-12-21 10:00:00", "2026-12-21 11:10:00", "70.00"},
        {"半小时", "2026-12-21 10:00:00", "2026-12-21 11:11:00", "90.00"},
        // the fourth period runs to the end of the day whatever its end hour holds
        {"四段", "2026-12-21 20:00:00", "2026-12-21 23:00:00", "120.00"},
        {"四段", "2026-12-20 00:00:00", "2026-12-21 00:00:00", "600.00"},
        // three periods not ending at 24: only whole days are charged
        {"三段", "2026-12-21 10:00:00", "2026-12-21 12:00:00", "0.00"},
        {"三段", "2026-12-20 10:00:00", "2026-12-21 12:00:00", "660.00"},
        // truncation first, then a cap with cents
        {"取整", "2026-12-21 10:00:00", "2026-12-21 10:50:00", "8.00"},
        {"取整", "2026-12-21 10:00:00", "2026-12-21 11:30:00", "12.34"},
        // exact halves of a cent go to the even cent
        {"分", "2026-12-21 10:00:00", "2026-12-21 10:03:00", "0.02"},
        {"分", "2026-12-21 10:00:00", "2026-12-21 10:09:00", "0.08"},
        // periods without a type row: ten-minute slices from the start
        {"无类型", "2026-12-21 10:00:00", "2026-12-21 10:15:00", "10.00"},
        {"无类型", "2026-12-21 10:00:00", "2026-12-21 10:09:00", "0.00"},
    };
    for (const FeeCase &c : cases) {
        const QString label = QStringLiteral("%1 %2 -> %3").arg(QString::fromUtf8(c.type), c.start, c.now);
        Clock::setFixed(parseDateTime(c.now));
        const Money fee = CalcTimeFee(db(), QString::fromUtf8(c.type), parseDateTime(c.start));
        EXPECT_EQ(fee.toString(), c.fee) << label.toStdString();
    }
}

TEST_F(TimeFeeTest, ABillingTypeWithoutPeriodsStopsSilently)
{
    const QDateTime start = parseDateTime(QStringLiteral("2026-12-21 09:00:00"));
    EXPECT_THROW(CalcTimeFee(db(), QStringLiteral("无时段"), start), SilentAbort);
    EXPECT_THROW(CalcTimeFee(db(), QStringLiteral("不存在"), start), SilentAbort);
    EXPECT_FALSE(TryCalcTimeFee(db(), QStringLiteral("不存在"), start, Clock::now()).has_value());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(TimeFeeTest, ZeroHoursPerUnitAndZeroSliceDoNotDivideByZero)
{
    AddBillingType(db(), {.name = "零", .slice = 0}, {{0, 24, 0, 60}});
    // read as one-hour units and one-minute slices
    EXPECT_EQ(CalcTimeFee(db(), QStringLiteral("零"), parseDateTime(QStringLiteral("2026-12-21 09:00:00"))).toString(),
              QStringLiteral("60.00"));
}
