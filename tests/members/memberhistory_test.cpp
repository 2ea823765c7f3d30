/*
 * Checks how member histories are read and narrowed. HistoryRows loads one tab for a period across
 * members, and FilterHistory and FilterBillsByState then work on the loaded rows without the
 * database. PeriodFromTyped turns typed dates and times into such a period or throws a Refusal
 * naming the field. MemberHistory is the other way in: all grids of a single member, without a
 * period and in the opposite order.
 */
#include "fixture.h"
#include "memberrows.h"
#include "members/memberhistory.h"

#include <functional>

using namespace MemberRows;

namespace {
// Both ends belong to the period. The fixed-width format makes text order the same as time order.
const HistoryPeriod kPeriod{QStringLiteral("2026-12-10 08:00:00"), QStringLiteral("2026-12-12 20:00:00")};
// just before, the first second, inside, the last second, just after
const QStringList kTimes{QStringLiteral("2026-12-12 20:00:01"), QStringLiteral("2026-12-11 12:00:00"),
                         QStringLiteral("2026-12-10 07:59:59"), QStringLiteral("2026-12-12 20:00:00"),
                         QStringLiteral("2026-12-10 08:00:00")};
// The three of kTimes that fall within kPeriod, oldest first. kTimes itself is out of order, so a
// sorted result cannot come from the order of insertion. Tests also use these by index: 0 is the
// first second, 1 the middle, 2 the last second.
const QStringList kInside{QStringLiteral("2026-12-10 08:00:00"), QStringLiteral("2026-12-11 12:00:00"),
                          QStringLiteral("2026-12-12 20:00:00")};
}

class MemberHistoryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        member(db(), QStringLiteral("2001"), QStringLiteral("李雷"));
        member(db(), QStringLiteral("2002"), QStringLiteral("韩梅梅"), QStringLiteral("金卡"),
               QStringLiteral("计次卡"));
    }
    // Keeps the row order, so comparing the list checks which rows came back and how they were
    // sorted.
    static QStringList column(const RowSet &rs, const QString &col)
    {
        QStringList l;
        for (int i = 0; i < rs.size(); ++i)
            l << rs.text(i, col);
        return l;
    }
};

TEST_F(MemberHistoryTest, EachTabListsItsPeriodWithBothEndsOldestFirst)
{
    // The int passed to add is the position in kTimes. Only the bills use it, to get distinct
    // numbers ZD0 to ZD4.
    struct Case {
        HistoryTab tab;
        const char *timeColumn;
        std::function<void(Database &, const QString &, int)> add;
    };
    const Case cases[] = {
        {HistoryTab::Bills, "结算时间",
         [](Database &d, const QString &t, int i) {
             bill(d, QStringLiteral("ZD%1").arg(i), QStringLiteral("2001"), QStringLiteral("已结帐"), t,
                  Money::fromYuan(10));
         }},
        {HistoryTab::Transfers, "转帐时间",
         [](Database &d, const QString &t, int) {
             transfer(d, QStringLiteral("2001"), QStringLiteral("转出"), Money::fromYuan(-5), t);
         }},
        {HistoryTab::TopUps, "充值时间",
         [](Database &d, const QString &t, int) {
             topUp(d, QStringLiteral("2001"), t, Money::fromYuan(100), Money::fromYuan(100));
         }},
        {HistoryTab::CountTopUps, "充值时间",
         [](Database &d, const QString &t, int) { countTopUp(d, QStringLiteral("2002"), t, 1, Money::fromYuan(200)); }},
        {HistoryTab::Redemptions, "兑换时间",
         [](Database &d, const QString &t, int) { redemption(d, QStringLiteral("2001"), t, 1, 10, 0); }},
    };
    // Rows of earlier cases stay in the database. Each tab must still return exactly its own
    // three, so a tab that picked up another's rows would fail here.
    for (const Case &c : cases) {
        for (int i = 0; i < kTimes.size(); ++i)
            c.add(db(), kTimes[i], i);
        const RowSet rs = HistoryRows(db(), c.tab, kPeriod);
        EXPECT_EQ(column(rs, QString::fromUtf8(c.timeColumn)), kInside) << int(c.tab);
        // a period of one second holds the row of that second
        EXPECT_EQ(HistoryRows(db(), c.tab, {kInside[0], kInside[0]}).size(), 1) << int(c.tab);
    }
}

TEST_F(MemberHistoryTest, TheBillTabListsMemberBillsOfEveryStateAndNoWalkIns)
{
    // The amounts are the total of 80, then 70 paid from the stored-value card and 10 from the
    // count card, read back below from their columns.
    bill(db(), QStringLiteral("ZD1"), QStringLiteral("2001"), QStringLiteral("已结帐"), kInside[0], Money::fromYuan(80),
         Money::fromYuan(70), Money::fromYuan(10));
    bill(db(), QStringLiteral("ZD2"), QStringLiteral("2001"), QStringLiteral("充值卡充值"), kInside[1],
         Money::fromYuan(100));
    // A walk-in bill has * as its member number. It lies inside the period, so only that number
    // can keep it out.
    bill(db(), QStringLiteral("ZD3"), QStringLiteral("*"), QStringLiteral("已结帐"), kInside[1], Money::fromYuan(50));
    bill(db(), QStringLiteral("ZD4"), QStringLiteral("2002"), QStringLiteral("挂帐"), kInside[2], Money::fromYuan(30));
    const RowSet rs = HistoryRows(db(), HistoryTab::Bills, kPeriod);
    EXPECT_EQ(rs.columns,
              QStringList({"会员编号", "会员姓名", "帐单号", "结算状态", "场地号", "消费金额", "优惠金额", "实收金额",
                           "储值卡消费", "计次卡消费", "结算时间"}));
    EXPECT_EQ(column(rs, QStringLiteral("帐单号")), QStringList({"ZD1", "ZD2", "ZD4"}));
    EXPECT_EQ(rs.money(0, QStringLiteral("储值卡消费")), Money::fromYuan(70));
    EXPECT_EQ(rs.money(0, QStringLiteral("计次卡消费")), Money::fromYuan(10));
    EXPECT_EQ(rs.text(0, QStringLiteral("会员姓名")), QStringLiteral("李雷"));

    // "过滤" replaces whatever narrowed the list with one state
    EXPECT_EQ(column(FilterBillsByState(rs, QStringLiteral("充值卡充值")), QStringLiteral("帐单号")),
              QStringList{"ZD2"});
    // An empty state means no narrowing, which is why the list of choices below starts with one.
    EXPECT_EQ(FilterBillsByState(rs, QString()).size(), 3);
    QStringList states;
    for (const BillStateChoice &c : BillStateChoices())
        states << c.state;
    EXPECT_EQ(states, QStringList({"", "已结帐", "挂帐", "免费", "退单", "充值卡充值"}));
}

TEST_F(MemberHistoryTest, SearchesMatchNumberOrNameLiterallyAndTransfersByNameAndDirection)
{
    // The quote would end an SQL string and the asterisk could act as a wildcard, so this member
    // shows whether a search takes both as plain characters.
    member(db(), QStringLiteral("30'1"), QStringLiteral("Mr*X"));
    for (const QString &no : {QStringLiteral("2001"), QStringLiteral("2002"), QStringLiteral("30'1")}) {
        topUp(db(), no, kInside[1], Money::fromYuan(1), Money::fromYuan(1));
        transfer(db(), no, QStringLiteral("转出"), Money::fromYuan(-1), kInside[1]);
        transfer(db(), no, QStringLiteral("转入"), Money::fromYuan(1), kInside[1]);
    }
    const RowSet topUps = HistoryRows(db(), HistoryTab::TopUps, kPeriod);
    struct Case {
        const char *search;
        QStringList numbers;
    };
    // "200" matches two numbers, and 梅 is found in a name once the spaces around it are dropped.
    // "mr" finds Mr*X regardless of case. "*" finds one member rather than all, and "%" finds none
    // because no number or name contains it.
    const Case searches[] = {
        {"", {"2001", "2002", "30'1"}},
        {"200", {"2001", "2002"}},
        {" 梅 ", {"2002"}},
        {"'", {"30'1"}},
        {"*", {"30'1"}},
        {"mr", {"30'1"}},
        {"%", {}},
    };
    for (const Case &c : searches)
        EXPECT_EQ(
            column(FilterHistory(topUps, HistoryTab::TopUps, QString::fromUtf8(c.search)), QStringLiteral("会员编号")),
            c.numbers)
            << c.search;

    // Three members with one transfer in each direction make six rows.
    const RowSet transfers = HistoryRows(db(), HistoryTab::Transfers, kPeriod);
    ASSERT_EQ(transfers.size(), 6);
    // the number is not searched on this tab
    EXPECT_TRUE(FilterHistory(transfers, HistoryTab::Transfers, QStringLiteral("200")).isEmpty());
    // The name alone would leave both transfers of 李雷; the direction then keeps the outgoing one,
    // stored as a negative amount.
    const RowSet out = FilterHistory(transfers, HistoryTab::Transfers, QStringLiteral("李"), TransferKind::Out);
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out.money(0, QStringLiteral("转帐金额")), Money::fromYuan(-1));
    EXPECT_EQ(column(FilterHistory(transfers, HistoryTab::Transfers, {}, TransferKind::In), QStringLiteral("转帐类型")),
              QStringList({"转入", "转入", "转入"}));
}

TEST_F(MemberHistoryTest, TypedPeriodsAreCheckedBeforeTheQuery)
{
    EXPECT_EQ(PeriodFromTyped("2026-12-10", "08:00:00", "2026-12-12", "20:00:00").to, kPeriod.to);
    // The field says which of the four inputs is at fault, and each case spoils just one of them.
    struct Case {
        const char *fromDate, *fromTime, *toDate, *toTime;
        QString text;
        int field;
    };
    // 24:00:00 is refused even as an end, so a day has to end at 23:59:59. A time mask left blank
    // counts as invalid, not as midnight, and February 30 fails although its form is right.
    const Case cases[] = {
        {"2026-12-10", "99:99:99", "2026-12-12", "20:00:00", QStringLiteral("起始时间不是有效的时间！"), FromTimeField},
        {"2026-12-10", "08:00:00", "2026-12-12", "24:00:00", QStringLiteral("终止时间不是有效的时间！"), ToTimeField},
        {"2026-12-10", "  :  :  ", "2026-12-12", "20:00:00", QStringLiteral("起始时间不是有效的时间！"), FromTimeField},
        {"2026-02-30", "08:00:00", "2026-12-12", "20:00:00", notADateMessage("2026-02-30"), FromDateField},
        {"2026-12-10", "08:00:00", "", "20:00:00", notADateMessage(""), ToDateField},
    };
    for (const Case &c : cases) {
        try {
            PeriodFromTyped(c.fromDate, c.fromTime, c.toDate, c.toTime);
            // Reached only when nothing was thrown. Without it, a wrongly accepted period would
            // pass unnoticed; the remaining cases still run after it.
            ADD_FAILURE() << "accepted " << c.fromTime << " " << c.toTime;
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, c.text);
            EXPECT_EQ(r.field, c.field);
        }
    }
    // Since the end is included and times go by the second, 23:59:59 covers the whole day without
    // touching the next.
    EXPECT_EQ(DayPeriod(QDate(2026, 12, 21)).from, QStringLiteral("2026-12-21 00:00:00"));
    EXPECT_EQ(DayPeriod(QDate(2026, 12, 21)).to, QStringLiteral("2026-12-21 23:59:59"));
}

TEST_F(MemberHistoryTest, TheMemberGridsHoldOneMemberNewestFirst)
{
    countBalance(db(), QStringLiteral("2002"), QStringLiteral("场租费"), 8);
    countBalance(db(), QStringLiteral("2002"), QStringLiteral("陪练费"), 3);
    countBalance(db(), QStringLiteral("2001"), QStringLiteral("场租费"), 1);
    // Of the six bills only ZD1 and ZD2 may appear. ZD3 to ZD5 are in other states, which this
    // grid leaves out although the bill tab lists them, and ZD6 belongs to the other member. ZD1
    // is stored first but is older, so ZD2 must lead.
    bill(db(), QStringLiteral("ZD1"), QStringLiteral("2002"), QStringLiteral("已结帐"), kInside[0], Money::fromYuan(1));
    bill(db(), QStringLiteral("ZD2"), QStringLiteral("2002"), QStringLiteral("已结帐"), kInside[2], Money::fromYuan(1));
    bill(db(), QStringLiteral("ZD3"), QStringLiteral("2002"), QStringLiteral("充值卡充值"), kInside[1],
         Money::fromYuan(1));
    bill(db(), QStringLiteral("ZD4"), QStringLiteral("2002"), QStringLiteral("挂帐"), kInside[1], Money::fromYuan(1));
    bill(db(), QStringLiteral("ZD5"), QStringLiteral("2002"), QStringLiteral("免费"), kInside[1], Money::fromYuan(1));
    bill(db(), QStringLiteral("ZD6"), QStringLiteral("2001"), QStringLiteral("已结帐"), kInside[1], Money::fromYuan(1));
    // Stored oldest first, so the expected order is the reverse of insertion.
    for (const QString &t : kInside) {
        topUp(db(), QStringLiteral("2002"), t, Money::fromYuan(1), Money::fromYuan(1));
        countTopUp(db(), QStringLiteral("2002"), t, 1, Money::fromYuan(1));
        transfer(db(), QStringLiteral("2002"), QStringLiteral("转入"), Money::fromYuan(1), t);
    }
    // A recharge of the other member; if the grid did not keep to one member, it would show up as
    // a fourth row.
    topUp(db(), QStringLiteral("2001"), kInside[0], Money::fromYuan(1), Money::fromYuan(1));

    const MemberGrids g = MemberHistory(db(), QStringLiteral("2002"));
    EXPECT_EQ(g.countBalances.columns, QStringList({"会员编号", "消费项目", "当前可刷卡次数", "最后一次充值次数"}));
    EXPECT_EQ(column(g.countBalances, QStringLiteral("消费项目")), QStringList({"场租费", "陪练费"}));
    EXPECT_EQ(column(g.bills, QStringLiteral("帐单号")), QStringList({"ZD2", "ZD1"}));
    const QStringList newestFirst{kInside[2], kInside[1], kInside[0]};
    EXPECT_EQ(column(g.transfers, QStringLiteral("转帐时间")), newestFirst);
    EXPECT_EQ(column(g.topUps, QStringLiteral("充值时间")), newestFirst);
    EXPECT_EQ(column(g.countTopUps, QStringLiteral("充值时间")), newestFirst);

    // The key stands for no selected member: it matches no rows, yet the result is usable like any
    // other.
    const MemberGrids none = MemberHistory(db(), kNoMatchKey);
    EXPECT_TRUE(none.countBalances.isEmpty() && none.bills.isEmpty() && none.transfers.isEmpty()
                && none.topUps.isEmpty() && none.countTopUps.isEmpty());
    EXPECT_EQ(none.bills.columns.size(), 11);   // the grids keep their columns while empty
}
