/*
 * Checks two jobs that bring stored rows up to date: repricing the time-billed lines of open
 * bills, and moving partners on to their next shift. Each test writes rows straight into the
 * tables, runs the job against the fixture's fixed clock and reads single columns back, so a
 * result is judged by what was stored and not only by the returned count. Money columns are read
 * raw, as whole ten-thousandths: 3.5 is stored as 35000. Rows that a job must leave alone stand
 * beside those it changes.
 */
#include "board/repricing.h"
#include "board/shiftrotation.h"
#include "boardfixture.h"

class RepricingTest : public DbTest {
protected:
    qint64 amount(qint64 id)
    {
        return one(QStringLiteral("select [消费金额] from [顾客消费] where [编号]=:id"), {{"id", id}}).toLongLong();
    }
    qint64 price(qint64 id)
    {
        return one(QStringLiteral("select [项目单价] from [顾客消费] where [编号]=:id"), {{"id", id}}).toLongLong();
    }
    // Bills are found by court, which is enough here because each court has a single open bill.
    qint64 billTotal(const QString &court)
    {
        return one(QStringLiteral("select [消费金额] from [顾客开单] where [场地号]=:c"), {{"c", court}}).toLongLong();
    }
};

TEST_F(RepricingTest, TimeBilledLinesGetTheirFeeAndBillsTheirTotal)
{
    AddBillingType(db(), {.name = "C", .unitMode = true}, {{0, 24, 2, 50}});
    // A billing type with no periods gives no fee to calculate; the line that uses it must be
    // skipped without stopping the others.
    AddBillingType(db(), {.name = "无时段"}, {});
    AddOpenBill(db(), "KD202612210001", "A1", "2026-12-21 07:30:00", "C");
    AddOpenBill(db(), "KD202612210002", "A2", "2026-12-21 08:00:00", "C");
    const QString t = QStringLiteral("2026-12-21 07:30:00");
    const qint64 stale = AddBillLine(db(), "KD202612210001", "A1", "场租费", "1", t, "无时段");
    const qint64 fee = AddBillLine(db(), "KD202612210001", "A1", "场租费", "0", t, "C");
    const qint64 fixed = AddBillLine(db(), "KD202612210001", "A1", "可乐", "3.5", t, "预设单价");
    const qint64 stopped = AddBillLine(db(), "KD202612210001", "A1", "陪练", "40", t, "停止计费");
    const qint64 other = AddBillLine(db(), "KD202612210002", "A2", "场租费", "0", "2026-12-21 08:00:00", "c");

    const RepriceResult r = RepriceOpenBills(db(), Clock::now());   // 10:00:00
    // Counted are the fee lines on A1 and A2. The lines with a preset price or stopped billing
    // appear in neither count.
    EXPECT_EQ(r.repriced, 2);
    EXPECT_EQ(r.skipped, 1);
    // 150 minutes in two-hour units: two units; the stale type keeps its amount
    EXPECT_EQ(amount(fee), 1000000);
    // The whole fee is written as the unit price too, not the price of one unit, which would be
    // 500000.
    EXPECT_EQ(price(fee), 1000000);
    EXPECT_EQ(amount(stale), 10000);
    EXPECT_EQ(amount(fixed), 35000);
    EXPECT_EQ(amount(stopped), 400000);
    // The total is summed over all lines, including those left as they were: 1 + 100 + 3.50 + 40
    // makes 144.50.
    EXPECT_EQ(billTotal("A1"), 10000 + 1000000 + 35000 + 400000);
    // billing type names compare without case, as they are stored
    EXPECT_EQ(amount(other), 500000);
    EXPECT_EQ(billTotal("A2"), 500000);
    EXPECT_TRUE(prompts.messages.empty());
}

class ShiftRotationTest : public DbTest {
protected:
    // The order of these rows is the order of the rotation. The excluded shift stands between two
    // others on purpose, so a job that counted it would give wrong results. The insert names no
    // columns and so depends on their order in the table.
    void SetUp() override
    {
        DbTest::SetUp();
        for (const auto &[name, from, to, excluded] : {std::tuple{"早班", "08:00:00", "16:00:00", 0},
                                                       {"闭馆", "00:00:00", "00:00:00", 1},
                                                       {"中班", "12:00:00", "20:00:00", 0},
                                                       {"晚班", "16:00:00", "23:59:59", 0}})
            db().exec(QStringLiteral("insert into [班次] values (:n,:f,:t,:x)"),
                      {{"n", QString::fromUtf8(name)}, {"f", from}, {"t", to}, {"x", excluded}});
    }
    // Writes the partner and one schedule row, both with hours of 00:00:00 to 23:59:59. No
    // rotating shift has these hours, so a later read shows whether the job rewrote them.
    void addPartner(const QString &no, const QString &shift, const QString &date)
    {
        db().exec(QStringLiteral("insert into [技师] ([编号],[姓名],[当前状态],[服务班次],[起始时间],[终止时间]) "
                                 "values (:no,:no,'闲',:bc,'00:00:00','23:59:59')"),
                  {{"no", no}, {"bc", shift}});
        db().exec(QStringLiteral("insert into [技师排班] values (:rq,:no,:bc,'00:00:00','23:59:59')"),
                  {{"rq", date}, {"no", no}, {"bc", shift}});
    }
    QString scheduled(const QString &no, const char *column)
    {
        // A column name cannot be a bound value, so it is put into the text of the statement; the
        // partner number is bound.
        return one(QStringLiteral("select [%1] from [技师排班] where [陪练编号]=:no").arg(QString::fromUtf8(column)),
                   {{"no", no}})
            .toString();
    }
    QString partner(const QString &no, const char *column)
    {
        return one(QStringLiteral("select [%1] from [技师] where [编号]=:no").arg(QString::fromUtf8(column)),
                   {{"no", no}})
            .toString();
    }
};

TEST_F(ShiftRotationTest, RowsMoveOnByTheDaysPassedThroughTheRotatingShifts)
{
    // rotation: 早班, 中班, 晚班 (闭馆 takes no part)
    addPartner("P1", "中班", "2026-12-17 00:00:00");   // 4 days on 中班: (4 + 1) mod 3 -> 晚班
    // Having no shift counts as standing one place before the first, so a single day leads to the
    // first shift.
    addPartner("P2", "", "2026-12-20 00:00:00");       // 1 day, no shift: (1 - 1) mod 3 -> 早班
    addPartner("P3", "晚班", "2026-12-20");            // 1 day on 晚班: (1 + 2) mod 3 -> 早班
    addPartner("P4", "闭馆", "2026-12-18 00:00:00");   // excluded: kept, date too
    addPartner("P5", "早班", "2026-12-21 00:00:00");   // today: untouched

    EXPECT_EQ(RotatePartnerShifts(db(), Clock::today()), 3);
    EXPECT_EQ(scheduled("P1", "服务班次"), QStringLiteral("晚班"));
    // The date moves to today along with the shift. This is what makes a second run on the same
    // day find no days passed.
    EXPECT_EQ(scheduled("P1", "排班时间"), QStringLiteral("2026-12-21 00:00:00"));
    EXPECT_EQ(scheduled("P1", "起始时间"), QStringLiteral("16:00:00"));
    EXPECT_EQ(scheduled("P1", "终止时间"), QStringLiteral("23:59:59"));
    EXPECT_EQ(partner("P1", "服务班次"), QStringLiteral("晚班"));
    EXPECT_EQ(partner("P1", "起始时间"), QStringLiteral("16:00:00"));
    EXPECT_EQ(scheduled("P2", "服务班次"), QStringLiteral("早班"));
    EXPECT_EQ(partner("P2", "终止时间"), QStringLiteral("16:00:00"));
    EXPECT_EQ(scheduled("P3", "服务班次"), QStringLiteral("早班"));
    EXPECT_EQ(scheduled("P4", "服务班次"), QStringLiteral("闭馆"));
    EXPECT_EQ(scheduled("P4", "排班时间"), QStringLiteral("2026-12-18 00:00:00"));
    EXPECT_EQ(partner("P4", "服务班次"), QStringLiteral("闭馆"));
    EXPECT_EQ(scheduled("P5", "服务班次"), QStringLiteral("早班"));
    // 早班 starts at 08:00:00, so the old start time proves that the row was not even rewritten with
    // its own shift.
    EXPECT_EQ(partner("P5", "起始时间"), QStringLiteral("00:00:00"));

    // a second start on the same day changes nothing
    EXPECT_EQ(RotatePartnerShifts(db(), Clock::today()), 0);
}

TEST_F(ShiftRotationTest, NoRotatingShiftChangesNothing)
{
    db().exec(QStringLiteral("update [班次] set [不自动轮班]=1"));
    addPartner("P1", "中班", "2026-12-17 00:00:00");
    EXPECT_EQ(RotatePartnerShifts(db(), Clock::today()), 0);
    // The date must stay as well. With every shift excluded the cycle has length zero, and there
    // is no place to move on to.
    EXPECT_EQ(scheduled("P1", "排班时间"), QStringLiteral("2026-12-17 00:00:00"));
}

TEST_F(ShiftRotationTest, RotationRunsOnlyWithBothSwitchesOn)
{
    EXPECT_FALSE(ShiftRotationSwitchedOn(db()));
    db().exec(QStringLiteral("update [技师状态] set [启用状态]=1"));
    // The first switch alone is not enough; the second has to be on as well.
    EXPECT_FALSE(ShiftRotationSwitchedOn(db()));
    db().exec(QStringLiteral("update [技师状态] set [自动排班]=1"));
    EXPECT_TRUE(ShiftRotationSwitchedOn(db()));
}
