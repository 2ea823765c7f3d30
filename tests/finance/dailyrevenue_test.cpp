// The daily list of paid bills and the roll-up per payment day.
#include "finance/dailyrevenue.h"
#include "financefixture.h"

using namespace TestFinance;

namespace {
class DailyRevenueTest : public DbTest {};

TEST_F(DailyRevenueTest, BillsAtTheEdgesOfTheDayLandOnTheirPayDay)
{
    rechargeAt(db(), S("M1"), "2026-11-30 23:59:59", "1");     // before the range
    rechargeAt(db(), S("M1"), "2026-12-01 00:00:00", "10");
    rechargeAt(db(), S("M1"), "2026-12-01 23:59:59", "20.5");
    rechargeAt(db(), S("M1"), "2026-12-02 00:00:00", "40");
    rechargeAt(db(), S("M1"), "2026-12-03 00:00:00", "80");    // after the range

    const QueryPeriod period = DaysFromTyped(S("2026-12-01"), S("2026-12-02"));
    const RowSet bills = PaidBills(db(), period);
    EXPECT_EQ(bills.columns.size(), 15);
    EXPECT_EQ(bills.texts(S("收款时间")),
              (QStringList{S("2026-12-01 00:00:00"), S("2026-12-01 23:59:59"), S("2026-12-02 00:00:00")}));

    const RowSet days = BuildDailyRevenue(db(), period, BillStates::All);
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days.text(0, S("结算日期")), S("2026-12-01"));
    EXPECT_EQ(days.money(0, S("实收金额")), Y("30.5"));
    EXPECT_EQ(days.money(0, S("现金")), Y("30.5"));
    EXPECT_EQ(days.text(1, S("结算日期")), S("2026-12-02"));
    EXPECT_EQ(days.money(1, S("实收金额")), Y("40"));
    EXPECT_EQ(count(S("月营业报表")), 2);

    // recharges are neither settled, on-account nor free bills
    EXPECT_TRUE(BillsInState(bills, BillStates::Settled).isEmpty());
    EXPECT_EQ(BillsInState(bills, BillStates::All).size(), 3);
    EXPECT_TRUE(BuildDailyRevenue(db(), period, BillStates::Settled).isEmpty());
    EXPECT_EQ(count(S("月营业报表")), 0);
}

TEST_F(DailyRevenueTest, TheMonthlyReportRunsAcrossAMonthEnd)
{
    rechargeAt(db(), S("M1"), "2026-11-30 12:00:00", "5");
    rechargeAt(db(), S("M1"), "2026-11-30 18:00:00", "6");
    rechargeAt(db(), S("M1"), "2026-12-01 09:00:00", "7");
    const RowSet days = BuildDailyRevenue(db(), DaysFromTyped(S("2026-11-30"), S("2026-12-01")), BillStates::All);
    EXPECT_EQ(days.texts(S("结算日期")), (QStringList{S("2026-11-30"), S("2026-12-01")}));
    EXPECT_EQ(days.money(0, S("实收金额")), Y("11"));
    EXPECT_EQ(days.money(1, S("实收金额")), Y("7"));
    // an end before the start holds no day
    EXPECT_TRUE(BuildDailyRevenue(db(), DaysFromTyped(S("2026-12-01"), S("2026-11-30")), BillStates::All).isEmpty());
}
}
