/*
 * Checks how the money of a shift is counted and carried to the next one. Bills, deposits and
 * earlier handovers are inserted as plain rows; ComputeHandoverFigures sums what came after the
 * last handover, and BookHandover writes the row from which the next computation starts. That is
 * why one test books, moves the clock on and computes again. The limits on the entered amounts and
 * the filters of the history are tested on their own.
 */
#include "data/session.h"
#include "finance/handover.h"
#include "fixture.h"

class HandoverTest : public DbTest {
protected:
    // Amounts are whole yuan. Each row gets the same bill number, so the tests tell bills apart by
    // time and amount only.
    void bill(const QString &paid, int cash, int stored = 0, int voucher = 0, int credit = 0, int signedOff = 0,
              const QString &state = QStringLiteral("已结帐"))
    {
        db().exec(
            QStringLiteral(
                "insert into [结帐单] ([帐单号],[现金],[储值卡],[代金券],[信用卡],[签单/抹零],[收款时间],[结帐状态]) "
                "values ('ZD1',:a,:b,:c,:d,:e,:t,:s)"),
            {{QStringLiteral("a"), QVariant::fromValue(Money::fromYuan(cash))},
             {QStringLiteral("b"), QVariant::fromValue(Money::fromYuan(stored))},
             {QStringLiteral("c"), QVariant::fromValue(Money::fromYuan(voucher))},
             {QStringLiteral("d"), QVariant::fromValue(Money::fromYuan(credit))},
             {QStringLiteral("e"), QVariant::fromValue(Money::fromYuan(signedOff))},
             {QStringLiteral("t"), paid},
             {QStringLiteral("s"), state}});
    }
    // A deposit sits on an open customer bill and is inserted without a time, unlike the paid
    // bills that are picked by theirs.
    void deposit(int yuan)
    {
        db().exec(QStringLiteral("insert into [顾客开单] ([场地号],[押金金额],[帐单号]) values ('A1',:d,'KD1')"),
                  {{QStringLiteral("d"), QVariant::fromValue(Money::fromYuan(yuan))}});
    }
    QDateTime at(const QString &t) { return parseDateTime(t); }
};

TEST_F(HandoverTest, FirstHandoverStartsIn2010WithTheSuperUser)
{
    // The recharge state counts towards the shift as a settled bill does. Takings are 10 + 3 + 2 =
    // 15: the stored value of 7 and the signed-off 1 stay out and are reported separately.
    bill(QStringLiteral("2015-03-01 08:00:00"), 10, 7, 3, 2, 1, QStringLiteral("充值卡充值"));
    const HandoverFigures f = ComputeHandoverFigures(db(), Clock::now());
    // With no handover on record the shift starts at this fixed time, so a bill from 2015 still
    // falls into it.
    EXPECT_EQ(fmtDateTime(f.shiftStart), QStringLiteral("2010-01-01 00:00:00"));
    EXPECT_EQ(f.outgoingOperator, Session::kSuperUser);
    EXPECT_EQ(f.previousBalance, Money());
    EXPECT_EQ(f.cash, Money::fromYuan(10));
    EXPECT_EQ(f.storedValue, Money::fromYuan(7));
    EXPECT_EQ(f.takingsTotal(), Money::fromYuan(15));   // stored value not included
    EXPECT_EQ(f.signedOff, Money::fromYuan(1));
}

TEST_F(HandoverTest, BookedAmountLeavesTheDepositsOutAndStartsTheNextShift)
{
    // previous handover at 08:00:00 with 100.00 carried
    db().exec(
        QStringLiteral("insert into [交班信息] values ('2026-12-21 08:00:00','超级用户','小张',1000000,0,0,0,0)"));
    bill(QStringLiteral("2026-12-21 08:00:00"), 999);   // exactly at the handover: not counted
    // One second after the handover is enough to count. Of this bill the 50 in stored value does
    // not enter the takings.
    bill(QStringLiteral("2026-12-21 08:00:01"), 300, 50, 60, 40);
    bill(QStringLiteral("2026-12-20 09:00:00"), 999);
    deposit(60);
    deposit(40);
    const HandoverFigures f = ComputeHandoverFigures(db(), Clock::now());
    EXPECT_EQ(f.outgoingOperator, QStringLiteral("小张"));
    EXPECT_EQ(f.previousBalance, Money::fromYuan(100));
    EXPECT_EQ(f.cash, Money::fromYuan(300));
    EXPECT_EQ(f.takingsTotal(), Money::fromYuan(500));
    EXPECT_EQ(f.bookDeposits, Money::fromYuan(100));
    const Money in = Money::fromYuan(300), on = Money::fromYuan(50);
    // The shown amount includes the deposits: 500 - 300 handed in + 50 passed on + 100 = 350.
    EXPECT_EQ(f.shownAmount(in, on), Money::fromYuan(350));

    BookHandover(db(), f, QStringLiteral("小李"), in, on, Clock::now());
    const RowSet row = HandoverHistory(db());
    // The newest handover comes first, so row 0 is the one just booked and row 1 the one inserted
    // above.
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row.text(0, QStringLiteral("交班员工")), QStringLiteral("小张"));
    EXPECT_EQ(row.text(0, QStringLiteral("接班员工")), QStringLiteral("小李"));
    // Booked without the deposits: 500 - 300 + 50 = 250. This is the balance the next shift starts
    // with.
    EXPECT_EQ(row.money(0, QStringLiteral("交接金额")), Money::fromYuan(250));
    EXPECT_EQ(row.money(0, QStringLiteral("本班收款金额")), Money::fromYuan(500));

    Clock::advance(60);
    const HandoverFigures next = ComputeHandoverFigures(db(), Clock::now());
    EXPECT_EQ(next.previousBalance, Money::fromYuan(250));
    EXPECT_EQ(next.outgoingOperator, QStringLiteral("小李"));
    // The bills of the closed shift lie before the new start and are not counted a second time.
    EXPECT_EQ(next.cash, Money());
}

TEST_F(HandoverTest, AmountChecks)
{
    const Money total = Money::fromYuan(500);
    // An empty string means accepted. Handing in the full total is allowed and one cent more is
    // refused; the amount passed on is checked only for being negative, as no total is given.
    EXPECT_EQ(CheckHandedIn(total, total), QString());
    EXPECT_EQ(CheckHandedIn(total + Money::fromCents(1), total), QStringLiteral("上交营业款不能大于营业款总额！"));
    EXPECT_EQ(CheckHandedIn(Money::fromCents(-1), total), QStringLiteral("上交营业款不能为负数！"));
    EXPECT_EQ(CheckPassedOn(Money::fromCents(-1)), QStringLiteral("下放营业款不能为负数！"));
    EXPECT_EQ(CheckPassedOn(Money()), QString());
}

TEST_F(HandoverTest, HistoryFilterByDayAndOperatorWithAQuote)
{
    // The times mark the edges of a day: its first and last second belong to it, the following
    // midnight does not. The doubled quote is SQL's way to store O'Neil, a name that would end the
    // literal early if pasted into a statement.
    db().exec(QStringLiteral(
        "insert into [交班信息] ([交班时间],[交班员工],[接班员工]) values "
        "('2026-12-21 00:00:00','O''Neil','a'),('2026-12-21 23:59:59','b','c'),('2026-12-22 00:00:00','O''Neil','d')"));
    EXPECT_EQ(HandoverHistory(db(), QDate(2026, 12, 21), kAllCashiers).size(), 2);
    const RowSet r = HandoverHistory(db(), QDate(2026, 12, 21), QStringLiteral("O'Neil"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.text(0, QStringLiteral("接班员工")), QStringLiteral("a"));
    EXPECT_EQ(HandoverHistory(db(), QDate(2026, 12, 23)).size(), 0);
    // Without a day the whole history is returned, newest first, so the handover of 2026-12-22
    // leads.
    EXPECT_EQ(HandoverHistory(db()).text(0, QStringLiteral("接班员工")), QStringLiteral("d"));
}
