// Bills left on account: the list and its filter, the printed figures, the
// settlement prepared from the stored bill, and the settlement booked once by
// cash and once by combined payment; a second settlement is refused.
#include "checkout/onaccount.h"
#include "combinedfixture.h"
#include "settings/memberlevels.h"

using namespace CombinedSetup;
using CheckedOutBills::GoodsLine;

namespace {
// Leaves bills on account through the ordinary booking, then lists, prepares and settles them.
// Control runs from leaveOnAccount to PrepareOnAccountSettlement, whose result goes to
// BookCheckout or BookCombinedPayment; the stored bill is then read back. Both booking calls take
// a settlement prepared earlier, so the tests also cover one that has gone stale. Snapshots of the
// database before and after show that a refused or failed settlement changes nothing.
class OnAccountTest : public CombinedTest {
protected:
    // a bill of the member put on account ("挂帐离开") at the given hour
    QString leaveOnAccount(const QString &court, const QString &memberNo, int hour, const char *fee = "80",
                           QList<GoodsLine> goods = {})
    {
        // The deposit of 20 is there so that a test can show it is not kept on the bill.
        CheckedOutBills::Checkout c = bill(court, "20", fee, goods, memberNo);
        c.at = QDateTime(kAt.date(), QTime(hour, 0));
        c.state = CheckoutState::OnAccount;
        const CheckedOutBills::Booked b = CheckedOutBills::Book(db(), c);
        // Moves the clock to ten hours after kAt whatever the bill's hour, so a later settlement
        // gets a time of its own. Code that needs the settlement time must read the clock after
        // this call.
        Clock::setFixed(kAt.addSecs(3600 * 10));
        return b.result.billNo;
    }
    QStringList billNos(const RowSet &rows) { return rows.texts(S("帐单号")); }
};
}   // namespace

TEST_F(OnAccountTest, TheListHoldsTheBillsOnAccountByTimeAndFiltersByMember)
{
    member(S("M01"), S("折扣卡"));
    // The quote in the number would break a statement or filter that pasted it in unescaped.
    member(S("X'9"), S("折扣卡"));
    // The later bill is booked first, so the expected order can only come from the time on
    // account, not from the order of booking.
    const QString late = leaveOnAccount(S("A1"), S("M01"), 10);
    const QString early = leaveOnAccount(S("A2"), S("X'9"), 9);
    CheckedOutBills::Book(db(), bill(S("A3"), "0", "50", {}, S("M01")));   // paid: not listed

    const RowSet all = OnAccountBills(db());
    EXPECT_EQ(billNos(all), (QStringList{early, late}));
    EXPECT_EQ(all.columns,
              (QStringList{S("会员编号"), S("会员姓名"), S("帐单号"), S("场地号"), S("已收押金"), S("消费金额"),
                           S("优惠金额"), S("实收金额"), S("挂帐日期"), S("结算状态")}));
    EXPECT_EQ(all.text(0, S("挂帐日期")), S("2026-12-21 09:00:00"));
    EXPECT_EQ(all.text(0, S("会员姓名")), S("会员X'9(折扣卡)"));

    struct Case {
        const char *typed;
        QStringList bills;
    };
    // The typed text is trimmed, ignores case and matches any part of the member's number or name;
    // the card type is found because it stands in the name. Quote and percent sign are plain
    // characters: the quote finds X'9, the percent sign finds nothing. Empty text keeps the whole
    // list.
    const Case cases[] = {
        {"", {early, late}},     {" m01 ", {late}}, {"X'9", {early}},          {"'", {early}},
        {"会员", {early, late}}, {"%", {}},         {"折扣卡", {early, late}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const RowSet shown = FilterOnAccountBills(all, S(c.typed));
        EXPECT_EQ(billNos(shown), c.bills);
        EXPECT_EQ(OnAccountTotalsOf(shown).count, c.bills.size());
    }
    // Totals cover the filtered rows only: one bill of 80, without the other member's 80 or the 50
    // M01 has already paid.
    const OnAccountTotals t = OnAccountTotalsOf(FilterOnAccountBills(all, S("M01")));
    EXPECT_EQ(t.consumeAmount, Y("80"));
    EXPECT_EQ(t.deposit, Money());   // a bill left on account keeps no deposit
    EXPECT_EQ(t.paidAmount, Money());
    EXPECT_EQ(OnAccountBillLines(db(), late).size(), 1);
    EXPECT_TRUE(OnAccountBillLines(db(), S("XXXYYYZZZ")).isEmpty());
}

TEST_F(OnAccountTest, TheSettlementIsPreparedFromTheStoredBillByCardType)
{
    // members of a level taking 10 % off goods: the bill is left on account discounted
    SaveMemberLevel(db(), {S("银卡"), S("0"), S("0.9"), S("1"), false, 0}, true);
    member(S("D1"), S("折扣卡"));
    member(S("V1"), S("储值卡"), Y("300"));
    countMember(S("K1"), {S("101")}, 2);
    for (const char *no : {"D1", "V1", "K1"})
        TestMembers::edit(db(), S(no), [](MemberInput &in) {
            in.levelName = QStringLiteral("银卡");
            in.levelDiscountOn = true;
        });
    struct Case {
        const char *member;
        PaymentMode mode;
        bool countCard;
        int countLines;
    };
    // The card type decides how the settlement opens: a stored value card pays from the card, the
    // others in cash. Only K1 is offered count card payment, with one line, because its card
    // covers item 101.
    const Case cases[] = {
        {"D1", PaymentMode::Cash, false, 0},
        {"V1", PaymentMode::StoredValue, false, 0},
        {"K1", PaymentMode::Cash, true, 1},
    };
    int hour = 8;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.member);
        const QString no =
            leaveOnAccount(S("B") + S(c.member), S(c.member), hour++, "80", {{S("101"), S("项目101"), Y("12.5"), 1}});
        // The fee of 80 carries no discount and the goods of 12.5 lose a tenth, 1.25. The expected
        // due below is therefore 80 + 12.5 - 1.25 = 91.25.
        ASSERT_EQ(ReadCheckoutBill(db(), no)->discountAmount, Y("1.25"));
        const PreparedCheckout p = PrepareOnAccountSettlement(db(), no);
        EXPECT_TRUE(p.settleOnAccount);
        EXPECT_EQ(p.checkoutNo, no);
        EXPECT_EQ(p.gross, Y("92.5"));
        EXPECT_EQ(p.amountDue, Y("91.25"));   // no second discount, no rounding
        EXPECT_EQ(p.dueLinesTotal, Y("91.25"));
        EXPECT_EQ(p.rateText, S("0.9"));
        EXPECT_EQ(p.memberCaption(), S("会员") + S(c.member) + S("(") + p.cardType + S(")"));
        EXPECT_EQ(p.payment, c.mode);
        // A stored value payment opens with the full amount due filled in, a cash payment with
        // nothing.
        EXPECT_EQ(p.initialTendered(), c.mode == PaymentMode::StoredValue ? Y("91.25") : Money());
        EXPECT_EQ(p.countCardOffered, c.countCard);
        EXPECT_EQ(CountCardCheckoutLines(db()).size(), c.countLines);
        const QList<CheckoutWorkLine> lines = CheckoutWorkLines(db());
        // Two lines on every pass, the fee and then the goods, so nothing lingers from the member
        // before. The assertion also guards the access to index 1 below.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[1].amount, Y("11.25"));
        EXPECT_EQ(lines[1].discountRate, *Fixed4::parse(S("0.9")));
        // The line keeps the time of consumption from the stored bill, not the time of the
        // settlement.
        EXPECT_EQ(lines[1].consumeTime, ReadCheckoutBillLines(db(), no)[1].consumeTime);
    }
}

TEST_F(OnAccountTest, SettledOnceInCashAndOnceByCombinedPaymentAndNeverTwice)
{
    member(S("D1"), S("折扣卡"));
    const QString cashBill = leaveOnAccount(S("A1"), S("D1"), 9);
    const QString combinedBill = leaveOnAccount(S("A2"), S("D1"), 10);
    // Read after both bills are booked, since leaveOnAccount sets the clock.
    const QString payTime = fmtDateTime(Clock::now());

    const PreparedCheckout p1 = PrepareOnAccountSettlement(db(), cashBill);
    CashierChoice cash;
    cash.tendered = p1.amountDue;
    ASSERT_TRUE(BookCheckout(db(), p1, cash).booked);
    CheckoutBillRow b = ReadCheckoutBill(db(), cashBill).value();
    EXPECT_EQ(b.settlementState, S("已结帐"));
    EXPECT_EQ(b.cash, Y("80"));
    EXPECT_EQ(b.paidAmount, Y("80"));
    EXPECT_EQ(b.payTime, payTime);
    EXPECT_EQ(b.creditCardNo, S("*"));                              // unchanged by a cash settlement
    EXPECT_EQ(FindMember(db(), S("D1"))->totalConsumed, Y("80"));   // the spend comes with the settlement

    const PreparedCheckout p2 = PrepareOnAccountSettlement(db(), combinedBill);
    // 30 in cash and 50 by credit card make up the 80 due; the blanks around the card number are
    // trimmed before it is stored.
    CombinedTender t = tender("30", "0", "50");
    t.creditCardNo = S(" 6222 ");
    ASSERT_TRUE(BookCombinedPayment(db(), p2, t, S("补结")).booked);
    b = ReadCheckoutBill(db(), combinedBill).value();
    EXPECT_EQ(b.settlementState, S("已结帐"));
    EXPECT_EQ(b.payMethod, S("联合"));
    EXPECT_EQ(b.cash, Y("30"));   // a settlement adds no deposit
    EXPECT_EQ(b.creditCard, Y("50"));
    EXPECT_EQ(b.creditCardNo, S("6222"));
    EXPECT_EQ(b.paidAmount, Y("80"));
    EXPECT_EQ(b.remark, S("补结"));
    EXPECT_EQ(b.memberName, S("会员D1(折扣卡)"));
    EXPECT_TRUE(OnAccountBills(db()).isEmpty());
    EXPECT_EQ(count(S("结帐单")), 2);

    // the same bill once more, by either path: refused, nothing written
    const QString before = snapshot();
    // p1 and p2 were prepared while the bills were still on account, so the refusal has to come
    // from a check made at booking. The last line of the test shows that a new preparation is
    // refused as well.
    for (const bool combined : {false, true}) {
        SCOPED_TRACE(combined);
        try {
            if (combined)
                BookCombinedPayment(db(), p2, t, {});
            else
                BookCheckout(db(), p1, cash);
            ADD_FAILURE() << "settled twice";
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, kNoLongerOnAccount);
        }
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_THROW(PrepareOnAccountSettlement(db(), cashBill), Refusal);
}

TEST_F(OnAccountTest, ASettlementFailingAtItsLastStatementLeavesTheBillOnAccount)
{
    countMember(S("K1"), {S("101")}, 3);
    const QString no = leaveOnAccount(S("A1"), S("K1"), 9, "80", {{S("101"), S("项目101"), Y("10"), 1}});
    const PreparedCheckout p = PrepareOnAccountSettlement(db(), no);
    // The bill is 90: 80 in cash here and 10 covered by one use of the count card.
    CombinedTender t = tender("80");
    t.countCard = ConfirmCountCardLines(db(), S("K1"));
    t.countCardLines = true;
    ASSERT_EQ(t.countCard, Y("10"));
    // SQLite fires this trigger whenever an update sets the balance column, even to the same
    // value, so the booking fails after it has begun to write.
    db().exec(S("create temp trigger fail before update of [储值卡余额] on [会员信息] begin "
                "select raise(abort,'injected'); end"));
    const QString before = snapshot();
    EXPECT_THROW(BookCombinedPayment(db(), p, t, {}), DbError);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(billNos(OnAccountBills(db())), QStringList{no});
    db().exec(S("drop trigger fail"));
    // The same preparation and tender are used again, so the failed attempt must not have spoiled
    // them. One of the three uses is now gone, and the paid amount is 80 because the count card's
    // 10 is kept apart from it.
    ASSERT_TRUE(BookCombinedPayment(db(), p, t, {}).booked);
    EXPECT_EQ(usesLeft(S("K1"), S("101")), 2);
    EXPECT_EQ(ReadCheckoutBill(db(), no)->countCard, Y("10"));
    EXPECT_EQ(ReadCheckoutBill(db(), no)->paidAmount, Y("80"));
}
