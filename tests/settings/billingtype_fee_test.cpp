/*
 * Saves billing types through the settings rules and then prices stays on them with CalcTimeFee,
 * comparing the fees as two-decimal text. Both steps go through the same test database, so a type
 * has to be saved before a stay can name it. The types cover slice and unit charging, the cap, the
 * grace minutes and a day cut into several periods. A last type with four periods checks how
 * midnight is stored as well as what it costs.
 */
#include "board/timefee.h"
#include "fixture.h"
#include "settings/billingtypes.h"

// A billing type saved through the editor's rules prices stays exactly as
// the same type written by hand does.
class SavedBillingTypeFeeTest : public DbTest {
protected:
    static BillingTypes::PeriodInput period(int from, int to, const char *hours, const char *price)
    {
        return {from, to, QString::fromLatin1(hours), QString::fromLatin1(price)};
    }
};

TEST_F(SavedBillingTypeFeeTest, FeesAgreeWithTheWorkedCases)
{
    using namespace BillingTypes;
    BillingTypeInput a;
    a.name = QStringLiteral("白天晚上");
    a.periods = {period(0, 8, "1", "20"), period(8, 18, "1", "30"), period(18, 24, "2", "100")};
    SaveBillingType(db(), true, a);

    // Copying a keeps its three periods, so only the name and the two options differ from the
    // first type.
    BillingTypeInput both = a;
    both.name = QStringLiteral("全额半小时");
    both.firstUnitInFull = true;
    both.halfHourRoundUp = true;
    SaveBillingType(db(), true, both);

    BillingTypeInput unit;
    unit.name = QStringLiteral("按单位封顶");
    unit.sliceMode = false;
    unit.graceText = QStringLiteral("10");
    unit.capOn = true;
    unit.capAmount = Money::fromYuan(300);
    unit.periods = {period(0, 24, "1", "25")};
    SaveBillingType(db(), true, unit);

    BillingTypeInput twoHours;
    twoHours.name = QStringLiteral("两小时");
    twoHours.sliceMode = false;
    twoHours.periods = {period(0, 24, "2", "50")};
    SaveBillingType(db(), true, twoHours);

    struct Case {
        QString type;
        const char *start, *now, *fee;
    };
    // In the first row 130 minutes to midnight at 100 per 2 hours make 108.33, and 20 minutes at
    // 20 an hour make 6.67. A full day is 8*20 + 10*30 + 3*100 = 760. The 300 cap covers the whole
    // stay of over two days, not one day of it. Ten minutes against a grace of 10 are already
    // charged. 59 seconds past two hours add nothing, but a full minute opens a second unit of 50.
    const Case cases[] = {
        {a.name, "2026-12-20 21:50:00", "2026-12-21 00:20:00", "115.00"},
        {a.name, "2026-12-20 10:00:00", "2026-12-21 10:00:00", "760.00"},
        {both.name, "2026-12-21 17:40:30", "2026-12-21 19:05:10", "80.00"},
        {unit.name, "2026-12-19 09:00:00", "2026-12-21 10:20:00", "300.00"},
        {unit.name, "2026-12-21 09:00:00", "2026-12-21 09:10:00", "25.00"},
        {twoHours.name, "2026-12-21 10:00:00", "2026-12-21 12:00:59", "50.00"},
        {twoHours.name, "2026-12-21 10:00:00", "2026-12-21 12:01:00", "100.00"},
    };
    for (const Case &c : cases) {
        const Money fee = CalcTimeFee(db(), c.type, parseDateTime(QString::fromLatin1(c.start)),
                                      parseDateTime(QString::fromLatin1(c.now)));
        EXPECT_EQ(fee.toString(), QString::fromLatin1(c.fee))
            << c.type.toStdString() << " " << c.start << " -> " << c.now;
    }
    // the fourth period is stored with end hour 0 and still runs to midnight
    BillingTypeInput four;
    four.name = QStringLiteral("四段");
    four.periods = {period(0, 6, "1", "10"), period(6, 12, "1", "20"), period(12, 18, "1", "30"),
                    period(18, 24, "1", "40")};
    SaveBillingType(db(), true, four);
    // The highest rowid is the period inserted last, here 18 to 24.
    EXPECT_EQ(
        one(QStringLiteral("select [时间2] from [计费时间段] where [计费类型]='四段' order by rowid desc limit 1"))
            .toInt(),
        0);
    EXPECT_EQ(CalcTimeFee(db(), four.name, parseDateTime(QStringLiteral("2026-12-21 20:00:00")),
                          parseDateTime(QStringLiteral("2026-12-21 23:00:00")))
                  .toString(),
              QStringLiteral("120.00"));
}
