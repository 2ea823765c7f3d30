// The stored-value transfer booking: the checks before the confirmation, the
// balances read and moved inside the booking, the two log rows; all or nothing.
#include "data/errors.h"
#include "data/notifier.h"
#include "data/session.h"
#include "memberfixture.h"
#include "members/recharge.h"
#include "members/transfer.h"

#include <QSignalSpy>

namespace {

// Each test starts with three members: M001 gives, with a password and 100 on the card; M002
// receives, with no password and a balance of 5; D001 holds a discount card. The recharges are
// booked under one operator and the tests run under another, so the handler in a transfer's log
// rows has to come from the session as it is at the transfer.
class TransferTest : public MemberTest {
protected:
    void SetUp() override
    {
        MemberTest::SetUp();
        level(S("金卡"), S("0"));
        addMember(S("M001"), kStoredValueCard, S("123456"));
        addMember(S("M002"));
        addMember(S("D001"), kDiscountCard);
        Session::setOperatorName(S("小李"));
        BookStoredValueRecharge(db(), {S("M001"), Y("100"), Y("100")});
        BookStoredValueRecharge(db(), {S("M002"), Y("5"), Y("5")});
        Session::setOperatorName(S("小王"));
    }
    Money balance(const QString &no) { return FindMember(db(), no).value().balance; }
    // everything a transfer writes
    QList<QVariant> written()
    {
        // The log's row count, and the number=balance pairs of the members joined into one string.
        // Comparing both before and after a call catches a balance that moved without a log row as
        // well as a log row without a moved balance.
        return {count(S("会员转帐")), one(S("select group_concat([会员编号]||'='||[储值卡余额]) from [会员信息]"))};
    }
    // With the defaults, an amount above 0 and up to 100 makes a request that passes, so a test
    // changes just the part it is about.
    static TransferRequest request(const char *amount, const char *toNo = "M002", const char *password = "123456")
    {
        return {S("M001"), S(password), Y(amount), S(toNo)};
    }
};
}

TEST_F(TransferTest, TheWholeBalanceMovesAndBothSidesAreLogged)
{
    // The amount equals the balance, so the upper limit is inclusive. The receiver is typed in
    // lower case with spaces around it and must still be found as M002.
    ASSERT_FALSE(CheckTransfer(db(), request("100", " m002 ")));
    QSignalSpy members(&Notify(), &Notifier::membersChanged);

    const auto r = BookStoredValueTransfer(db(), request("100", " m002 "));

    ASSERT_TRUE(r);
    EXPECT_EQ(r->fromBalance, Y("0"));
    EXPECT_EQ(r->toBalance, Y("105"));
    EXPECT_EQ(balance(S("M001")), Y("0"));
    EXPECT_EQ(balance(S("M002")), Y("105"));
    const RowSet log = db().query(S("select * from [会员转帐] order by rowid"));
    ASSERT_EQ(log.size(), 2);
    struct Side {
        const char *no, *name, *direction, *amount;
    };
    // Ordered by rowid, the giver's row comes first. Its amount is negative, so the two rows of
    // one transfer add up to zero.
    const Side sides[] = {{"M001", "会员M001", "转出", "-100"}, {"M002", "会员M002", "转入", "100"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log.text(i, S("会员编号")), S(sides[i].no));   // as stored, not as typed
        EXPECT_EQ(log.text(i, S("会员姓名")), S(sides[i].name));
        EXPECT_EQ(log.text(i, S("转帐类型")), S(sides[i].direction));
        EXPECT_EQ(log.money(i, S("转帐金额")), Y(sides[i].amount));
        EXPECT_EQ(log.text(i, S("转帐时间")), S("2026-12-21 10:00:00"));
        EXPECT_EQ(log.text(i, S("经手人")), S("小王"));
    }
    // Two balances changed, but listeners are told once for the whole booking.
    EXPECT_EQ(members.count(), 1);
}

TEST_F(TransferTest, EachCheckRefusesWithItsTextAndField)
{
    struct Case {
        TransferRequest request;
        const char *text;
        int field;
    };
    // Each case breaks one rule and leaves the other values valid, so the text and the field can
    // be traced to that rule. 100.01 is one hundredth above the balance of 100, the counterpart of
    // the full 100 that passes elsewhere.
    const Case cases[] = {
        {request("10", "M002", "12345"), "转帐密码不正确，请重新输入！", TransferPasswordField},
        {request("10", "M002", ""), "转帐密码不正确，请重新输入！", TransferPasswordField},
        {request("0"), "请输入转帐金额！", TransferAmountField},
        {request("-10"), "请输入转帐金额！", TransferAmountField},   // would move money the other way
        {request("100.01"), "转帐金额不能大于转帐余额！", TransferAmountField},
        {request("10", "  "), "请输入接收转帐的编号！", TransferReceiverField},
        {request("10", " m001"), "接收转帐的编号不能和转帐编号相同！", TransferReceiverField},
    };
    // One snapshot serves the whole loop: no case may write, so it must still match after the last
    // one.
    const QList<QVariant> before = written();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto refusal = CheckTransfer(db(), c.request);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->text, S(c.text));
        EXPECT_EQ(refusal->field, c.field);
        EXPECT_EQ(refusal->icon, MsgIcon::Exclamation);
        // the booking makes the same checks itself
        try {
            BookStoredValueTransfer(db(), c.request);
            ADD_FAILURE() << "booked";
        } catch (const Refusal &e) {
            EXPECT_EQ(e.text, S(c.text));
        }
        EXPECT_EQ(written(), before);
    }
    // a card without a password passes with nothing typed
    EXPECT_FALSE(CheckTransfer(db(), {S("M002"), S(""), Y("5"), S("M001")}));
}

TEST_F(TransferTest, TheBookingReadsTheBalancesAgain)
{
    // checked while the balance was 100, then the card was spent down to 30
    const TransferRequest req = request("50");
    ASSERT_FALSE(CheckTransfer(db(), req));
    // A negative recharge stands in for spending: 100 - 70 = 30. The check passed above is now out
    // of date, and the booking of 50 has to be refused against 30.
    BookStoredValueRecharge(db(), {S("M001"), Y("-70"), Y("-70")});
    try {
        BookStoredValueTransfer(db(), req);
        ADD_FAILURE() << "booked";
    } catch (const Refusal &e) {
        EXPECT_EQ(e.text, kTransferOverBalance);
    }
    EXPECT_EQ(count(S("会员转帐")), 0);
    // the receiving balance moves by the amount from what it is now, not from before
    BookStoredValueRecharge(db(), {S("M002"), Y("1.5"), Y("1.5")});
    // 30 is exactly what M001 has left. M002 goes from 5 + 1.5 = 6.5 to 36.5.
    ASSERT_TRUE(BookStoredValueTransfer(db(), request("30")));
    EXPECT_EQ(balance(S("M001")), Y("0"));
    EXPECT_EQ(balance(S("M002")), Y("36.5"));
}

TEST_F(TransferTest, AReceiverThatCannotTakeItOrAFailureWritesNothing)
{
    struct Case {
        const char *name, *toNo, *setup, *teardown, *refusal;
        // When true, the booking gets as far as its statements and a DbError ends it. A refusal
        // text means a Refusal is thrown instead; with neither, the call returns an empty result.
        bool booked;   // false: ends without a result and without a refusal
    };
    const Case cases[] = {
        {"a discount card", "D001", "", "", "接收编号非储值卡，不能接收转帐！", false},
        {"no such member", "M404", "", "", nullptr, false},
        {"the receiving balance, the last statement, fails", "M002",
         "create trigger fail_in before update on [会员信息] when new.[会员编号]='M002' "
         "begin select raise(abort, 'disk full'); end",
         "drop trigger fail_in", nullptr, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.setup)
            db().exec(S(c.setup));
        // Read after the setup and anew for each case, so the comparison below covers the booking
        // alone.
        const QList<QVariant> before = written();
        QSignalSpy members(&Notify(), &Notifier::membersChanged);
        try {
            EXPECT_FALSE(BookStoredValueTransfer(db(), request("10", c.toNo)));
            // Reached only if the call returned without throwing, which is right just for the case
            // that expects neither a refusal nor a database error.
            EXPECT_FALSE(c.refusal || c.booked);
        } catch (const Refusal &e) {
            ASSERT_TRUE(c.refusal) << e.text.toStdString();
            EXPECT_EQ(e.text, S(c.refusal));
            EXPECT_EQ(e.field, TransferReceiverField);
        } catch (const DbError &) {
            EXPECT_TRUE(c.booked);
        }
        // In the trigger case this shows the rollback: whatever was written before the failing
        // update of M002 must be gone again.
        EXPECT_EQ(written(), before);
        EXPECT_EQ(members.count(), 0);
        // The trigger would otherwise go on blocking updates of M002 for the calls after the loop.
        if (*c.teardown)
            db().exec(S(c.teardown));
    }
    // a giving member that is gone: nothing happens
    EXPECT_FALSE(TransferReady(db(), {S("M999"), S(""), Y("1"), S("M002")}));
    EXPECT_FALSE(BookStoredValueTransfer(db(), {S("M999"), S(""), Y("1"), S("M002")}));
    EXPECT_EQ(count(S("会员转帐")), 0);
}

TEST_F(TransferTest, OnlyAStoredValueCardGives)
{
    // a count card's total of uses and a discount card's balance are no money
    countCardType(S("T1"), S("十次卡"), {{S("G01"), S("球台")}});
    addMember(S("C001"), S("十次卡"));
    // With 10 on each card the 5 asked for is covered, so the refusal can only come from the kind
    // of card, not from too small a balance.
    TestMembers::setBalance(db(), S("C001"), Y("10"));
    TestMembers::setBalance(db(), S("D001"), Y("10"));
    const QList<QVariant> before = written();
    for (const char *giver : {"C001", "D001"}) {
        SCOPED_TRACE(giver);
        const TransferRequest req{S(giver), S(""), Y("5"), S("M002")};
        const auto refusal = CheckTransfer(db(), req);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->text, S("非储值卡不能进行转帐！"));
        EXPECT_EQ(refusal->icon, MsgIcon::Exclamation);
        try {
            BookStoredValueTransfer(db(), req);
            ADD_FAILURE() << "booked";
        } catch (const Refusal &e) {
            EXPECT_EQ(e.text, S("非储值卡不能进行转帐！"));
        }
        EXPECT_EQ(written(), before);
    }
}

// The lookup ignores case as well as outer spaces. An unknown number and a blank one both give an
// empty name rather than an error.
TEST_F(TransferTest, TheReceiverNameIsLookedUpByTheTrimmedNumber)
{
    EXPECT_EQ(TransferReceiverName(db(), S(" m002 ")), S("会员M002"));
    EXPECT_EQ(TransferReceiverName(db(), S("M404")), QString());
    EXPECT_EQ(TransferReceiverName(db(), S("  ")), QString());
}
