// The stored-value recharge booking: the credited value at the hall's ratio,
// the balance moved inside the booking, the log row and the recharge bill
// with its "ZD" number from the counter the checkouts share; all or nothing.
#include "data/dailynumber.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/session.h"
#include "memberfixture.h"
#include "members/recharge.h"
#include "settings/membersettings.h"

#include <QSignalSpy>

namespace {

// Each test starts with one member, M001, whose stored balance is zero, and an operator on the
// session. The dates and bill numbers expected below rest on the fixture's clock standing at
// 2026-12-21 10:00:00.
class RechargeTest : public MemberTest {
protected:
    void SetUp() override
    {
        MemberTest::SetUp();
        level(S("金卡"), S("0"));
        addMember(S("M001"));
        // A booking takes the cashier from the session, and this name is expected in 收款人 of both
        // the log row and the bill, so it has to be set before anything is booked.
        Session::setOperatorName(S("小李"));
    }
    // Stores the ratio and its switch separately, so a test can leave a ratio such as 1.2 in the
    // settings while it is switched off. RechargeRatio(db()) then reads the saved settings back.
    void ratio(bool on, const char *value)
    {
        MemberSettingsInput in;
        in.amountPerPoint = S("1");
        in.topUpRatioOn = on;
        in.topUpRatio = S(value);
        SaveMemberSettings(db(), in);
    }
    // Only for members that exist: value() is taken without checking that one was found.
    Money balance(const QString &no) { return FindMember(db(), no).value().balance; }
    // everything a recharge writes
    QList<QVariant> written()
    {
        // The row counts show added or removed rows, and the joined balances show a member changed
        // in place, which no count would reveal. Two of these lists compared for equality tell
        // whether a booking left a trace.
        return {count(S("会员充值")), count(S("结帐单")), count(S("结帐单号")), count(S("结帐清单")),
                one(S("select group_concat([储值卡余额]) from [会员信息]"))};
    }
};
}

TEST_F(RechargeTest, RatioOfOnePointTwoOnAHundredCreditsAHundredAndTwenty)
{
    ratio(true, "1.2");
    const Money credited = CreditedFor(Y("100"), RechargeRatio(db()));
    EXPECT_EQ(credited, Y("120"));
    // The spy records only what is emitted after it is built, so it has to stand before the
    // booking.
    QSignalSpy members(&Notify(), &Notifier::membersChanged);

    // The number is given in lower case on purpose: the log row, the bill and the signal are all
    // expected to carry the stored spelling M001, not what was typed.
    const RechargeResult r = BookStoredValueRecharge(db(), {S("m001"), Y("100"), credited});

    EXPECT_EQ(r.billNo, S("ZD202612210001"));
    EXPECT_EQ(r.newBalance, Y("120"));
    EXPECT_EQ(r.memberName, S("会员M001"));
    EXPECT_EQ(r.phone, S("13900000000"));
    EXPECT_EQ(balance(S("M001")), Y("120"));
    const RowSet log = db().query(S("select * from [会员充值]"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log.text(0, S("会员编号")), S("M001"));
    EXPECT_EQ(log.text(0, S("会员姓名")), S("会员M001"));
    EXPECT_EQ(log.text(0, S("充值时间")), S("2026-12-21 10:00:00"));
    EXPECT_EQ(log.money(0, S("本次充值金额")), Y("100"));
    EXPECT_EQ(log.money(0, S("折兑后金额")), Y("120"));
    EXPECT_EQ(log.text(0, S("收款人")), S("小李"));

    const RowSet bill = db().query(S("select * from [结帐单]"));
    ASSERT_EQ(bill.size(), 1);
    struct Col {
        const char *column, *text;
    };
    const Col texts[] = {
        {"帐单号", "ZD202612210001"},
        {"场地号", "*"},
        {"签单人", "*"},
        {"收款方式", "现金"},
        {"收款时间", "2026-12-21 10:00:00"},
        {"进场时间", "2026-12-21 10:00:00"},
        {"收款人", "小李"},
        {"结帐状态", "充值卡充值"},
        {"当前状态", "已离场"},
        {"信用卡号", "*"},
        {"会员编号", "M001"},
        {"会员姓名", "会员M001"},
        {"结帐备注", "*"},
    };
    for (const Col &c : texts)
        EXPECT_EQ(bill.text(0, S(c.column)), S(c.text)) << c.column;
    // The bill's consumption is the credited value and the gain from the ratio is its discount:
    // 120 - 20 = 100 received, all of it in cash.
    const Col amounts[] = {
        {"押金", "0"},   {"消费金额", "120"}, {"优惠金额", "20"}, {"实收金额", "100"}, {"签单/抹零", "0"},
        {"现金", "100"}, {"储值卡", "0"},     {"代金券", "0"},    {"信用卡", "0"},     {"计次卡", "0"},
    };
    for (const Col &c : amounts)
        EXPECT_EQ(bill.money(0, S(c.column)), Y(c.text)) << c.column;
    EXPECT_EQ(count(S("结帐清单")), 0);
    EXPECT_EQ(one(S("select [开单日期]||' '||[单据号] from [结帐单号]")).toString(), S("2026-12-21 ZD202612210001"));
    EXPECT_EQ(members.count(), 1);
    EXPECT_EQ(members.at(0).at(0).toString(), S("M001"));
}

TEST_F(RechargeTest, EachRechargeMovesTheStoredBalanceByItsCreditedValue)
{
    struct Step {
        bool ratioOn;
        const char *ratio, *paid;
        const char *credited;
        const char *balance;
    };
    // The steps run on one member and build on each other, so their order matters: 50, then 33.33
    // x 1.5 = 49.995 makes 99.995, then 12 makes 111.995, then 0, then -11.995 leaves 100.
    const Step steps[] = {
        {false, "1.2", "50", nullptr, "50"},         // a ratio switched off counts as 1
        {true, "1.5", "33.33", nullptr, "99.995"},   // exact to 1/10000 yuan
        {true, "1.5", "10", "12", "111.995"},        // the operator overwrote the credited value
        {false, "1", "0", nullptr, "111.995"},       // nothing paid still books a recharge
        {false, "1", "-11.995", nullptr, "100"},     // a negative amount lowers the balance
    };
    int n = 0;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.paid);
        ratio(s.ratioOn, s.ratio);
        // A null credited value means it is worked out from the ratio just saved; otherwise the
        // given value is booked whatever the ratio says, as 12 is where the ratio would give 15.
        const Money credited = s.credited ? Y(s.credited) : CreditedFor(Y(s.paid), RechargeRatio(db()));
        const RechargeResult r = BookStoredValueRecharge(db(), {S("M001"), Y(s.paid), credited});
        ++n;
        EXPECT_EQ(r.newBalance, Y(s.balance));
        EXPECT_EQ(balance(S("M001")), Y(s.balance));
        // The running number is padded to two digits behind a fixed "00", so step 1 expects
        // ZD202612210001. This holds for up to 99 steps.
        EXPECT_EQ(r.billNo, S("ZD2026122100") + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        // Both differences are taken in SQL, and zero is zero in whatever unit the columns store.
        // In the third step 12 - (-2 turned discount 2) leaves 10, the amount paid.
        EXPECT_EQ(one(S("select [实收金额]-[现金] from [结帐单] where [帐单号]=:z"), {{S("z"), r.billNo}}).toLongLong(),
                  0);
        EXPECT_EQ(
            one(S("select [消费金额]-[优惠金额]-[实收金额] from [结帐单] where [帐单号]=:z"), {{S("z"), r.billNo}})
                .toLongLong(),
            0);
    }
    EXPECT_EQ(count(S("会员充值")), n);
}

TEST_F(RechargeTest, RechargesAndCheckoutsShareTheDailyZdCounter)
{
    // the day's seventh checkout number was issued before the recharge
    for (int i = 0; i < 7; ++i)
        IssueDailyNumber(db(), DailySeries::Checkout, Clock::today());
    const RechargeResult r = BookStoredValueRecharge(db(), {S("M001"), Y("10"), Y("10")});
    EXPECT_EQ(r.billNo, S("ZD202612210008"));
    EXPECT_EQ(PeekDailyNumber(db(), DailySeries::Checkout, Clock::today()), S("ZD202612210009"));
    // a counter sale's number is no checkout number
    EXPECT_EQ(PeekDailyNumber(db(), DailySeries::Sale, Clock::today()), S("PK202612210001"));
}

TEST_F(RechargeTest, ARefusedOrFailedRechargeWritesNothing)
{
    // One good booking first, so that the failures have rows and a balance of 10 to disturb, and
    // number 0001 is already taken.
    BookStoredValueRecharge(db(), {S("M001"), Y("10"), Y("10")});
    struct Case {
        const char *name, *memberNo, *setup, *teardown, *refusal;
    };
    // A null refusal marks the case that must end in a DbError instead of a Refusal. With 9999
    // stored as the day's highest number, the next one would no longer fit four digits.
    const Case cases[] = {
        {"no such member", "M404", "", "", "没有此会员，请查看会员输入是否有误！"},
        {"the bill row, the last statement, fails", "M001",
         "create trigger fail_bill before insert on [结帐单] begin select raise(abort, 'disk full'); end",
         "drop trigger fail_bill", nullptr},
        {"the day's numbers are used up", "M001",
         "insert into [结帐单号] ([开单日期],[单据号]) values ('2026-12-21','ZD202612219999')",
         "delete from [结帐单号] where [单据号]='ZD202612219999'", "今天的单号已超过9999，不能再开单！"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.setup)
            db().exec(S(c.setup));
        // Taken after the setup, because the used-up case itself adds a row to 结帐单号 that must not
        // count as written by the booking.
        const QList<QVariant> before = written();
        QSignalSpy members(&Notify(), &Notifier::membersChanged);
        try {
            BookStoredValueRecharge(db(), {S(c.memberNo), Y("100"), Y("120")});
            // Adds a failure without leaving the test, so the checks below and the teardown still
            // run for this case.
            ADD_FAILURE() << "booked";
        } catch (const Refusal &e) {
            // Stops here if a refusal comes where a database error was due, before the null text
            // is turned into a string.
            ASSERT_TRUE(c.refusal) << e.text.toStdString();
            EXPECT_EQ(e.text, S(c.refusal));
        } catch (const DbError &) {
            EXPECT_FALSE(c.refusal);
        }
        EXPECT_EQ(written(), before);
        EXPECT_EQ(balance(S("M001")), Y("10"));
        EXPECT_EQ(members.count(), 0);
        // The trigger or the 9999 row has to go, or the final booking after the loop would fail as
        // well.
        if (*c.teardown)
            db().exec(S(c.teardown));
    }
    // the next recharge books as if nothing had been tried
    EXPECT_EQ(BookStoredValueRecharge(db(), {S("M001"), Y("1"), Y("1")}).billNo, S("ZD202612210002"));
}
