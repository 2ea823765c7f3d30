// The daily numbers of every series: one above the day's highest of that
// series only, issued with their counter row, and refused past 9999.
#include "data/dailynumber.h"
#include "data/errors.h"
#include "fixture.h"

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

class DailyNumberTest : public DbTest {
protected:
    // Writes a counter row directly, so a test can place any number on any day without issuing
    // those before it. The table name is put into the text because SQL cannot bind identifiers;
    // the values are bound.
    void counterRow(const QString &table, const QString &day, const QString &number)
    {
        db().exec(QStringLiteral("insert into [%1] ([开单日期],[单据号]) values (:rq,:dh)").arg(table),
                  {{QStringLiteral("rq"), day}, {QStringLiteral("dh"), number}});
    }
    void openBill(const QString &billNo, const QString &enter)
    {
        db().exec(QStringLiteral("insert into [顾客开单] ([帐单号],[场地号],[进场时间]) values (:b,'A1',:t)"),
                  {{QStringLiteral("b"), billNo}, {QStringLiteral("t"), enter}});
    }
};

struct Series {
    DailySeries series;
    const char *prefix;
    const char *table;
};
// The series that keep a counter table of their own. OpenBill is not listed because its numbers
// are counted from the open bills themselves.
const Series kCounted[] = {
    {DailySeries::Checkout, "ZD", "结帐单号"}, {DailySeries::Sale, "PK", "销售单号"},
    {DailySeries::Purchase, "JH", "进货单号"}, {DailySeries::Return, "TH", "退货单号"},
    {DailySeries::Transfer, "DB", "调拨单号"}, {DailySeries::LossGain, "SY", "损溢单号"},
};
}

TEST_F(DailyNumberTest, EachCountedSeriesFollowsItsOwnTableOfTheDay)
{
    const QDate today = Clock::today();   // 2026-12-21
    for (const Series &s : kCounted) {
        const QString p = S(s.prefix);
        SCOPED_TRACE(s.prefix);
        // With no row for the day the number is the prefix, the date as yyyyMMdd and 0001 in four
        // digits.
        EXPECT_EQ(PeekDailyNumber(db(), s.series, today), p + S("202612210001"));
        // the highest of today counts, not the last written nor yesterday's
        counterRow(S(s.table), S("2026-12-21"), p + S("202612210012"));
        counterRow(S(s.table), S("2026-12-21"), p + S("202612210003"));
        counterRow(S(s.table), S("2026-12-20"), p + S("202612200077"));
        EXPECT_EQ(PeekDailyNumber(db(), s.series, today), p + S("202612210013"));
        EXPECT_EQ(PeekDailyNumber(db(), s.series, today), p + S("202612210013")) << "peeking issues nothing";
        // Issuing returns the number just peeked and also writes its counter row, which is why the
        // next issue gives 0014.
        EXPECT_EQ(IssueDailyNumber(db(), s.series, today), p + S("202612210013"));
        EXPECT_EQ(one(QStringLiteral("select count(*) from [%1] where [开单日期]='2026-12-21' and [单据号]=:dh")
                          .arg(S(s.table)),
                      {{QStringLiteral("dh"), p + S("202612210013")}})
                      .toInt(),
                  1);
        EXPECT_EQ(IssueDailyNumber(db(), s.series, today), p + S("202612210014"));
        // a new day starts again at one
        EXPECT_EQ(PeekDailyNumber(db(), s.series, today.addDays(1)), p + S("202612220001"));
    }
    // the checkout counter holds its own rows only
    EXPECT_EQ(count(S("结帐单号")), 5);
}

TEST_F(DailyNumberTest, OpenBillNumbersCountTodaysOpenBillsAndNeedNoCounter)
{
    openBill(S("KD202612210005"), S("2026-12-21 08:00:00"));
    counterRow(S("结帐单号"), S("2026-12-21"), S("ZD202612210040"));
    // One above the open bill's 0005; the checkout counter's 0040 has no influence.
    EXPECT_EQ(IssueDailyNumber(db(), DailySeries::OpenBill, Clock::today()), S("KD202612210006"));
    EXPECT_EQ(PeekDailyNumber(db(), DailySeries::Checkout, Clock::today()), S("ZD202612210041"));
    // Issuing an open bill number stores nothing, neither a bill nor a counter row. The number
    // counts as used only once a bill carrying it is saved.
    EXPECT_EQ(count(S("顾客开单")), 1);
    EXPECT_EQ(count(S("结帐单号")), 1);
}

TEST_F(DailyNumberTest, TheTenThousandthNumberOfADayIsRefusedAndNothingIssued)
{
    const QDate today = Clock::today();
    openBill(S("KD202612219998"), S("2026-12-21 08:00:00"));
    counterRow(S("结帐单号"), S("2026-12-21"), S("ZD202612219998"));
    // 9999 is the last number allowed, so 9998 is still followed by one.
    EXPECT_EQ(IssueDailyNumber(db(), DailySeries::Checkout, today), S("ZD202612219999"));
    EXPECT_EQ(IssueDailyNumber(db(), DailySeries::OpenBill, today), S("KD202612219999"));
    // The bill has to be stored here, since issuing its number left no row; otherwise the highest
    // would remain 9998 and 9999 would be given again.
    openBill(S("KD202612219999"), S("2026-12-21 09:00:00"));

    for (DailySeries series : {DailySeries::OpenBill, DailySeries::Checkout}) {
        // Peeking must refuse as well as issuing, so a number past the limit is not even shown.
        for (bool issue : {false, true}) {
            try {
                issue ? IssueDailyNumber(db(), series, today) : PeekDailyNumber(db(), series, today);
                ADD_FAILURE() << DailyPrefix(series).toStdString() << " went past 9999";
            } catch (const Refusal &r) {
                EXPECT_EQ(r.text, kDailyNumberExhausted);
            }
        }
    }
    // The 9998 written and the 9999 issued; the refused attempts added no row.
    EXPECT_EQ(count(S("结帐单号")), 2);
    // the next day has its numbers again
    EXPECT_EQ(IssueDailyNumber(db(), DailySeries::Checkout, today.addDays(1)), S("ZD202612220001"));
}
