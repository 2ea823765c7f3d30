// The combined payment: the figures the window keeps while boxes are ticked
// and amounts typed, its refusals, and the columns a booking stores on a new
// bill (cash and stored-value mode, with a deposit and with change).
#include "combinedfixture.h"

using namespace CombinedSetup;

namespace {
// Each test starts from the fixture's SetUp, which runs the database setup first and then pins the
// clock and the operator name. The CombinedFigures tests below use plain TEST, since the figures
// and refusals are worked out from a settlement and a tender without a database.
class CombinedPaymentTest : public CombinedTest {};
}   // namespace

// One tender is carried through the steps, so their order matters: each expectation builds on the
// boxes and amounts left by the step before.
TEST(CombinedFigures, TickingFillsWhatIsMissingAndLeavingAnAmountBoxShowsChange)
{
    const Money settlement = Y("100");
    CombinedTender t;
    EXPECT_EQ(CombinedFiguresOf(settlement, t).owed, Y("100"));

    // The tick changes the tender in place and returns what is still owed: cash takes the whole
    // 100 and leaves 0. The voucher ticked next finds nothing missing and gets 0.
    EXPECT_EQ(TickCombinedMeans(settlement, t, CombinedMeans::Cash, true), Money());
    EXPECT_EQ(t.cash, Y("100"));
    EXPECT_EQ(TickCombinedMeans(settlement, t, CombinedMeans::Voucher, true), Money());
    EXPECT_EQ(t.voucher, Money());

    t.voucher = Y("30");   // typed, then the box is left
    // Cash 100 and voucher 30 exceed the settlement by 30. The figures report that as change and
    // hold the owed amount at zero.
    EXPECT_EQ(CombinedFiguresOf(settlement, t).owed, Money());
    EXPECT_EQ(CombinedFiguresOf(settlement, t).change, Y("30"));
    t.cash = Y("70");
    EXPECT_EQ(CombinedFiguresOf(settlement, t).change, Money());
    EXPECT_EQ(CombinedPayMethod(t), kCombinedUnion);

    // unticking while the others exceed the settlement: a negative amount owed
    t.voucher = Y("80");
    // The fields are set directly, because a tick would fill in the missing amount and the tender
    // could not exceed the settlement this way.
    t.creditCardTicked = true;
    t.creditCard = Y("40");
    t.creditCardNo = S("6222");
    // Voucher 80 and credit card 40 remain once the cash is cleared, and 100 - 120 gives -20.
    // Unlike the owed figure above, this return value keeps its sign.
    EXPECT_EQ(TickCombinedMeans(settlement, t, CombinedMeans::Cash, false), Y("-20"));
    EXPECT_EQ(t.cash, Money());
    EXPECT_FALSE(t.cashTicked);
    // the credit card unticked loses its number too
    TickCombinedMeans(settlement, t, CombinedMeans::CreditCard, false);
    EXPECT_TRUE(t.creditCardNo.isEmpty());
    EXPECT_EQ(CombinedPayMethod(t), S("代金券"));

    // a count-card part is left out of what a ticked box fills
    CombinedTender c;
    // The count card has an amount but no box of its own in the tender; 100 - 35 leaves 65 for the
    // stored value.
    c.countCard = Y("35");
    TickCombinedMeans(settlement, c, CombinedMeans::StoredValue, true);
    EXPECT_EQ(c.storedValue, Y("65"));
    // nothing left to pay: a box ticked then is filled with 0, never a negative amount
    c.storedValue = Y("80");
    TickCombinedMeans(settlement, c, CombinedMeans::CreditCard, true);
    EXPECT_EQ(c.creditCard, Money());
    EXPECT_EQ(CombinedFiguresOf(settlement, c).change, Y("15"));
}

TEST(CombinedFigures, RefusalsComeFromTheAmountsAsTheyAreNow)
{
    // The number is copied into the tender in the loop, and a field of -1 goes with a refusal that
    // points at no input field.
    struct Case {
        const char *name;
        CombinedTender t;
        const char *no;
        QString text;
        int field;
    };
    // Change may only come out of cash. Cash 20 with voucher 110 gives 30 change, more than the 20
    // in cash, so it is refused. In the credit card row the amounts add up exactly, leaving the
    // blank number as the sole reason.
    const Case cases[] = {
        {"nothing ticked", CombinedTender{}, "", kCombinedShort, -1},
        {"short by a cent", tender("99.99"), "", kCombinedShort, -1},
        {"credit card without its number", tender("50", "0", "50"), "  ", kCreditCardNoMissing,
         CombinedCreditCardNoField},
        {"change above the cash", tender("20", "110"), "", kNonCashAboveSettlement, CombinedCashField},
        {"the count card alone above the settlement", tender("0", "0", "0", "0", "120"), "", kNonCashAboveSettlement,
         CombinedCashField},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CombinedTender t = c.t;
        t.creditCardNo = S(c.no);
        const auto r = CombinedRefusal(Y("100"), t);
        // This must be an ASSERT, since the refusal is dereferenced right after it.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->text, c.text);
        EXPECT_EQ(r->field, c.field);
    }
    // accepted: exact, change within the cash, a count card covering it all
    for (const CombinedTender &t :
         {tender("100"), tender("150"), tender("60", "50"), tender("0", "0", "0", "0", "100")})
        EXPECT_FALSE(CombinedRefusal(Y("100"), t).has_value());
}

TEST_F(CombinedPaymentTest, ANewBillStoresTheCombinedColumns)
{
    // gross 120 and deposit 20: 100 to settle
    struct Case {
        const char *name;
        CombinedTender t;
        const char *cardNo;
        const char *payMethod, *cash, *voucher, *credit, *storedCardNo;
    };
    // The expected cash is the typed cash plus the deposit of 20 less the change. In the last row
    // 30 + 50 + 40 is 20 over the 100 due, so cash is stored as 30 + 20 - 20 = 30. The stored
    // means therefore add up to the gross 120 in each row.
    const Case cases[] = {
        // no card number typed: stored empty, as typed
        {"cash with voucher", tender("70", "30"), "", "联合", "90", "30", "0", ""},
        {"cash alone", tender("100"), "", "现金", "120", "0", "0", ""},
        {"cash with change", tender("150"), "", "现金", "120", "0", "0", ""},
        {"credit card", tender("0", "0", "100"), " 6222 0001 ", "信用卡", "20", "0", "100", "6222 0001"},
        {"voucher and card with change off the cash", tender("30", "50", "40"), "77", "联合", "30", "50", "40", "77"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString court = S("C") + QString::number(++n);
        const PreparedCheckout p = open(bill(court, "20", "120"));
        ASSERT_EQ(p.amountDue, Y("100"));
        CombinedTender t = c.t;
        t.creditCardNo = S(c.cardNo);
        const CheckoutResult r = BookCombinedPayment(db(), p, t, S(" 朋友代付 "));
        ASSERT_TRUE(r.booked);
        const CheckoutBillRow b = ReadCheckoutBill(db(), r.billNo).value();
        EXPECT_EQ(b.payMethod, S(c.payMethod));
        EXPECT_EQ(b.deposit, Y("20"));
        // The paid amount leaves the deposit out, although the cash column includes it.
        EXPECT_EQ(b.paidAmount, Y("100"));
        EXPECT_EQ(b.cash, Y(c.cash));
        EXPECT_EQ(b.voucher, Y(c.voucher));
        EXPECT_EQ(b.creditCard, Y(c.credit));
        EXPECT_EQ(b.storedValue, Money());
        EXPECT_EQ(b.countCard, Money());
        // Outer spaces are trimmed from the number while the one inside it stays; the remark is
        // trimmed too.
        EXPECT_EQ(b.creditCardNo, S(c.storedCardNo));
        EXPECT_EQ(b.settlementState, S("已结帐"));
        EXPECT_EQ(b.remark, S("朋友代付"));
        EXPECT_EQ(ReadCheckoutBillLines(db(), r.billNo).size(), 1);
        EXPECT_EQ(count(S("顾客开单")), 0);   // the open bill is gone
    }
}

TEST_F(CombinedPaymentTest, RefusedOrShortOfStoredValueWritesNothing)
{
    member(S("V1"), S("储值卡"), Y("50"));
    PreparedCheckout p = open(bill(S("A1"), "0", "100", {}, S("V1")));
    ASSERT_EQ(p.payment, PaymentMode::StoredValue);
    const QString before = snapshot();
    CombinedTender credit = tender("50", "0", "50");
    EXPECT_THROW(BookCombinedPayment(db(), p, credit, {}), Refusal);
    EXPECT_THROW(BookCombinedPayment(db(), p, tender("60"), {}), Refusal);
    // the card shown with 50 was spent elsewhere since: read again inside the booking
    TestMembers::setBalance(db(), S("V1"), Y("20"));
    // Taken after the balance was lowered, so the comparison below sees only what the booking
    // itself changes.
    const QString lowered = snapshot();
    // The tender covers the 100, so it passes the refusals and reaches the balance check, where 50
    // is wanted and 20 is found. That outcome comes back as a result asking for a recharge, not as
    // an exception.
    const CheckoutResult r = BookCombinedPayment(db(), p, tender("50", "0", "0", "50"), {});
    EXPECT_FALSE(r.booked);
    EXPECT_TRUE(r.rechargeAsked);
    EXPECT_EQ(r.balanceFound, Y("20"));
    EXPECT_EQ(snapshot(), lowered);
    // Shows that the snapshot does react to a changed balance, which gives the equality above its
    // meaning.
    EXPECT_NE(before, lowered);
}

TEST_F(CombinedPaymentTest, StoredValueModeBooksTheDepositAsCash)
{
    member(S("V1"), S("储值卡"), Y("150"));
    const PreparedCheckout p = open(bill(S("A1"), "20", "120", {}, S("V1")));
    ASSERT_EQ(p.amountDue, Y("100"));
    const CheckoutResult r = BookCombinedPayment(db(), p, tender("40", "0", "0", "60"), {});
    ASSERT_TRUE(r.booked);
    const CheckoutBillRow b = ReadCheckoutBill(db(), r.billNo).value();
    // In stored-value mode the deposit column is zero and the 20 moves into cash: 40 + 20 = 60. A
    // walk-in bill keeps the deposit in its own column as well.
    EXPECT_EQ(b.deposit, Money());
    EXPECT_EQ(b.cash, Y("60"));
    EXPECT_EQ(b.storedValue, Y("60"));
    EXPECT_EQ(b.paidAmount, Y("100"));
    EXPECT_EQ(b.payMethod, S("联合"));
    EXPECT_EQ(balance(S("V1")), Y("90"));
    EXPECT_EQ(r.memberBalance, Y("90"));   // the receipt's card line
    // The member's consumption grows by the gross 120, deposit part included, while the card loses
    // just the 60 paid from it.
    EXPECT_EQ(FindMember(db(), S("V1"))->totalConsumed, Y("120"));
}

TEST_F(CombinedPaymentTest, AFailureAtTheLastStatementWritesNothing)
{
    member(S("V1"), S("储值卡"), Y("150"));
    struct Case {
        const char *name;
        const char *member;
        const char *trigger;
    };
    // Each trigger aborts a statement that its kind of booking runs: deleting the open bill for
    // the walk-in, raising the total consumed for the member.
    const Case cases[] = {
        {"walk-in", "",
         "create temp trigger fail before delete on [顾客开单] begin select raise(abort,'injected'); end"},
        {"member", "V1",
         "create temp trigger fail before update of [累计消费金额] on [会员信息] begin "
         "select raise(abort,'injected'); end"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PreparedCheckout p = open(bill(S("F") + S(c.name), "0", "100", {}, S(c.member)));
        // An empty member string marks the walk-in, who pays the other 70 by voucher; the member
        // pays it from the card.
        const CombinedTender t = tender("30", "0", "0", c.member[0] ? "70" : "0");
        const CombinedTender walkIn = tender("30", "70");
        // The trigger is created after the court is opened and prepared, so that it can only hit
        // the booking.
        db().exec(S(c.trigger));
        const QString before = snapshot();
        EXPECT_THROW(BookCombinedPayment(db(), p, c.member[0] ? t : walkIn, {}), DbError);
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(snapshot(), before);
        db().exec(S("drop trigger fail"));
        // With the trigger gone the same prepared checkout and tender book normally, so the
        // injected abort was the sole obstacle and the failed attempt left the checkout usable.
        EXPECT_TRUE(BookCombinedPayment(db(), p, c.member[0] ? t : walkIn, {}).booked);
    }
}

TEST_F(CombinedPaymentTest, TheCombinedPaymentIsOfferedWhileTheDepositLeavesSomethingToSplit)
{
    member(S("V1"), S("储值卡"), Y("500"));
    struct Case {
        const char *name, *deposit, *memberNo;
        bool refused, addsBack;
    };
    // The limit is the lines total of 120: a deposit of 119.99 leaves a cent to split and is
    // offered, 120 leaves nothing and is refused. Adding the deposit back takes both stored-value
    // mode and a deposit above zero.
    const Case cases[] = {
        {"deposit below the lines", "20", "", false, false},
        {"deposit a cent below the lines", "119.99", "", false, false},
        {"deposit equal to the lines", "120", "", true, false},
        {"deposit above the lines", "150", "", true, false},
        {"stored value with a deposit", "20", "V1", false, true},
        {"stored value without a deposit", "0", "V1", false, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // These bills are prepared but never booked and stay open, so each case gets a court of
        // its own.
        const PreparedCheckout p = open(bill(S("D") + QString::number(++n), c.deposit, "120", {}, S(c.memberNo)));
        ASSERT_EQ(p.dueLinesTotal, Y("120"));
        const auto r = CombinedOfferRefusal(p);
        ASSERT_EQ(r.has_value(), c.refused);
        if (r) {
            EXPECT_EQ(r->text, kDepositCoversLines);
            EXPECT_EQ(r->icon, MsgIcon::Exclamation);
        }
        EXPECT_EQ(CombinedAddsDepositBack(p), c.addsBack);
    }
}
