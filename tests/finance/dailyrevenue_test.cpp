// The daily list of paid bills and the roll-up per payment day.
#include "finance/dailyrevenue.h"
#include "financefixture.h"

using namespace TestFinance;

namespace {
class DailyRevenueTest : public DbTest {};

TEST_F(DailyRevenueTest, BillsAtTheEdgesOfTheDayLandOnTheirPayDay)
{
    rechargeAt(db(), S("M1"), "2026-11-30 23:59:59", "1");   // before the range
    rechargeAt(db(), S("M1"), "2026-12-01 00:00:00", "10");
    rechargeAt(db(), S("M1"), "2026-12-01 23:59:59", "20.5");
    rechargeAt(db(), S("M1"), "2026-12-02 00:00:00", "40");
    rechargeAt(db(), S("M1"), "2026-12-03 00:00:00", "80");   // after the range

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

namespace {
// Two days of court checkouts: the edges of the first day, a bill left on
// account on the first day and settled on the second, a cancelled bill and a
// recharge on the second, a bill of the third day outside the range.
class DailyRevenueBillsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        onAccountMember(db(), S("M2"));
        billAt(db(), "2026-12-20 00:00:00", CheckoutState::Paid, "10");
        onAccount = billAt(db(), "2026-12-20 12:00:00", CheckoutState::OnAccount, "40", {}, S("M2"));
        billAt(db(), "2026-12-20 23:59:59", CheckoutState::Paid, "20");
        settleAt(db(), onAccount, "2026-12-21 09:00:00", "40", S("M2"));
        billAt(db(), "2026-12-21 10:00:00", CheckoutState::Cancelled, "15");
        rechargeAt(db(), S("M1"), "2026-12-21 11:00:00", "100");
        billAt(db(), "2026-12-22 00:00:00", CheckoutState::Paid, "7");
        period = DaysFromTyped(S("2026-12-20"), S("2026-12-21"));
    }
    QString onAccount;
    QueryPeriod period;
};

TEST_F(DailyRevenueBillsTest, EveryStateIsListedAndSummedUnlessSettledBillsAreChosen)
{
    const RowSet bills = PaidBills(db(), period);
    EXPECT_EQ(bills.texts(S("结帐状态")),
              (QStringList{S("已结帐"), S("已结帐"), S("已结帐"), S("退单"), S("充值卡充值")}));
    // the bill settled later counts on its settlement day
    EXPECT_EQ(bills.text(2, S("帐单号")), onAccount);
    EXPECT_EQ(bills.text(2, S("收款时间")), S("2026-12-21 09:00:00"));
    EXPECT_EQ(BillsInState(bills, BillStates::Settled).size(), 3);
    EXPECT_TRUE(BillsInState(bills, BillStates::OnAccount).isEmpty());
    EXPECT_TRUE(BillsInState(bills, BillStates::Free).isEmpty());

    const RowSet settled = BuildDailyRevenue(db(), period, BillStates::Settled);
    ASSERT_EQ(settled.texts(S("结算日期")), (QStringList{S("2026-12-20"), S("2026-12-21")}));
    EXPECT_EQ(settled.money(0, S("实收金额")), Y("30"));
    EXPECT_EQ(settled.money(0, S("现金")), Y("30"));
    EXPECT_EQ(settled.money(1, S("实收金额")), Y("40"));

    // every state: the plain sums of the stored values of the listed bills, per day
    const RowSet all = BuildDailyRevenue(db(), period, BillStates::All);
    ASSERT_EQ(all.size(), 2);
    for (const QString &column : RevenueMoneyColumns()) {
        Money day20, day21;
        for (int i = 0; i < bills.size(); ++i)
            (bills.text(i, S("收款时间")).startsWith(S("2026-12-20")) ? day20 : day21) += bills.money(i, column);
        EXPECT_EQ(all.money(0, column), day20) << column.toStdString();
        EXPECT_EQ(all.money(1, column), day21) << column.toStdString();
    }
    EXPECT_EQ(all.money(1, S("实收金额")) - settled.money(1, S("实收金额")),
              bills.money(3, S("实收金额")) + Y("100"));   // the cancelled bill and the recharge
}
}

namespace {
TEST_F(DailyRevenueBillsTest, EachDaySumsAllItsBillsWhateverOrderTheyAreReadIn)
{
    // by the pay-time index the bills come day by day; by a scan of the
    // table the bill settled on the second day comes between two bills of
    // the first, so each day's sums are met more than once
    const auto build = [&] {
        QList<QStringList> days;
        for (BillStates states : {BillStates::All, BillStates::Settled}) {
            const RowSet r = BuildDailyRevenue(db(), period, states);
            for (int i = 0; i < r.size(); ++i) {
                QStringList day{r.text(i, S("结算日期"))};
                for (const QString &column : RevenueMoneyColumns())
                    day << r.money(i, column).toString();
                days << day;
            }
        }
        return days;
    };
    const QList<QStringList> byIndex = build();
    ASSERT_EQ(byIndex.size(), 4);
    EXPECT_EQ(byIndex[0][0], S("2026-12-20"));
    EXPECT_EQ(byIndex[0][3], S("30.00"));    // 实收金额 of the first day's two paid bills
    EXPECT_EQ(byIndex[1][3], S("140.00"));   // the settled bill and the recharge; the cancelled one took nothing
    db().exec(S("drop index [ix_CheckoutBill_PayTime]"));
    db().exec(S("drop index [ix_CheckoutBill_Member]"));
    EXPECT_EQ(build(), byIndex);
}
}
