// The checkout booking through the rules: a court opened by the front desk,
// lines added, the pre-bill, the booking; every stored column, the open bill
// gone, courts, partners, stock and the member after it.
#include "checkedoutbills.h"
#include "checkout/checkoutbooking.h"
#include "checkout/prebill.h"
#include "checkout/worktables.h"
#include "data/session.h"
#include "frontdesk/billlines.h"
#include "frontdesk/billwriter.h"
#include "frontdesk/opencourt.h"
#include "frontdesk/partnerline.h"
#include "frontdesk/reservations.h"
#include "goods/stock.h"
#include "members/memberdeletion.h"
#include "members/memberfixture.h"
#include "members/transfer.h"
#include "settings/membersettings.h"
#include "settings/partners.h"
#include "walkinbill.h"

using namespace CheckedOutBills;

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }
// The clock the tests run at. Stored times follow from it: payment at 11:00, opening and
// consumption at 10:00, an hour earlier, and checkout numbers that begin ZD20261221.
const QDateTime kAt(QDate(2026, 12, 21), QTime(11, 0, 0));

// The base supplies db(), one() and count(). The helpers below read columns with plain queries, so
// an assertion on courts, stock or open rows looks at what is stored and not at what the booking
// returned.
class CheckoutBookingTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Clock::setFixed(kAt);
        // The operator name is stored as the bill's cashier and as the enterer of each line, so it
        // has to be set before a court is opened.
        Session::setOperatorName(S("超级用户"));
        Partners::SaveSwitches(db(), {true, false});
    }
    // The bill that most amounts here are reckoned from: a court fee of 80 and three colas at 5
    // make 95, and a deposit of 20 leaves 75 due. The cola is stock-tracked, so bookings move its
    // stock.
    Checkout colaAndFee(const QString &court = S("A1")) { return ColaAndCourtFee(court, kAt, /*tracked*/ true); }
    // partner P1 put on a 陪打 line of 50 on the court's bill
    void partnerOn(const QString &billNo, const QString &courtNo)
    {
        // P1 must have been saved first. Putting the partner on the line also marks them 忙, which
        // the booking has to undo.
        PartnerLineRequest partner;
        partner.billNo = billNo;
        partner.courtNo = courtNo;
        partner.itemCategory = S("服务类");
        partner.itemCode = S("201");
        partner.itemName = S("陪打");
        partner.billingMode = BillText::kFixedPrice;
        partner.unitPrice = Y("50");
        partner.quantity = 1;
        partner.partnerNo = S("P1");
        PutPartnerOnLine(db(), partner);
    }
    PreparedCheckout prepare(const QString &court, CheckoutVariant v = CheckoutVariant::WholeBill)
    {
        // The callback accepts any member password, so a member's card always passes the
        // confirmation and no prompt is involved.
        return PrepareCheckout(db(), court, v, [](const QString &, const QString &) { return true; });
    }
    CashierChoice paying(const PreparedCheckout &p, CheckoutState state = CheckoutState::Paid)
    {
        CashierChoice c;
        // Tenders exactly the amount due, the smallest sum a paid checkout accepts. Tests of short
        // or excess cash overwrite it.
        c.tendered = p.amountDue;
        c.state = state;
        return c;
    }
    // Adds a member with the bare fixture's 储值卡 card, a given balance and points switched on. At
    // one point for each 10 spent, a bill of 95 earns 9 points; the remainder is dropped.
    void storedValueMember(const QString &no, Money balance)
    {
        MemberInput in = TestMembers::bare(no, S("会员") + no);
        in.earnPoints = true;
        TestMembers::add(db(), in);
        TestMembers::setBalance(db(), no, balance);
        MemberSettingsInput s;
        s.pointsOn = true;
        s.amountPerPoint = S("10");
        SaveMemberSettings(db(), s);
    }
    QString courtState(const QString &court)
    {
        return one(S("select [状态] from [包间信息] where [场地编号]=:c"), {{S("c"), court}}).toString();
    }
    qint64 openRows(const QString &court)
    {
        // Counts the opening row and the consumption lines together. A colaAndFee bill gives 3:
        // one row for the court plus two lines. Zero means nothing of the court's open bill is
        // left.
        return one(S("select count(*) from [顾客开单] where [场地号]=:c"), {{S("c"), court}}).toLongLong()
            + one(S("select count(*) from [顾客消费] where [场地号]=:c"), {{S("c"), court}}).toLongLong();
    }
    Quantity stock(const QString &code)
    {
        return Fixed4::fromStored(one(S("select [当前库存] from [商品信息] where [项目编码]=:c"), {{S("c"), code}}));
    }
    Quantity sold(const QString &code)
    {
        return Fixed4::fromStored(one(S("select [销售总数] from [商品信息] where [项目编码]=:c"), {{S("c"), code}}));
    }
    // the tables a booking writes, as counts and sums, to compare before and after
    QString snapshot()
    {
        QStringList parts;
        // The coalesce calls matter: in SQLite a null operand makes a whole || expression null,
        // and group_concat skips nulls, so a row with one empty column would drop out of the
        // comparison unnoticed.
        for (
            const char *sql :
            {"select count(*) from [结帐单]", "select count(*) from [结帐清单]", "select count(*) from [结帐单号]",
             "select count(*) from [顾客开单]", "select count(*) from [顾客消费]",
             "select group_concat([场地编号]||[状态]) from [包间信息]",
             "select group_concat([编号]||[当前状态]||coalesce([当前服务对象],'')) from [技师]",
             "select group_concat([项目编码]||':'||coalesce([当前库存],'')||':'||coalesce([销售总数],'')) from [商品信息]",
             "select count(*)||':'||coalesce(sum([数量]),0) from [商品库存]",
             "select group_concat([会员编号]||':'||[储值卡余额]||':'||[累计消费金额]||':'||coalesce([当前积分],'')) "
             "from [会员信息]"})
            parts << one(S(sql)).toString();
        return parts.join(S(" | "));
    }
};
}   // namespace

// Follows one cash bill through every table it touches. The lines come to 95 plus 50 for the
// partner, 145 in all; less the deposit of 20 that leaves 125 due.
TEST_F(CheckoutBookingTest, AWalkInCashCheckoutStoresEveryColumnAndEndsTheOpenBill)
{
    Partners::SavePartner(db(), true, {S("P1"), S("小王"), S("男"), S("一级"), S(""), S(""), S("")});
    Checkout c = colaAndFee();
    const QString openBill = OpenWithLines(db(), c);
    partnerOn(openBill, S("A1"));
    // Checks that the partner is busy beforehand; otherwise finding them free after the booking
    // would prove nothing.
    ASSERT_EQ(one(S("select [当前状态] from [技师] where [编号]='P1'")).toString(), S("忙"));

    const PreparedCheckout p = prepare(S("A1"));
    EXPECT_EQ(p.checkoutNo, S("ZD202612210001"));
    EXPECT_EQ(p.gross, Y("145"));
    EXPECT_EQ(p.deposit, Y("20"));
    EXPECT_EQ(p.amountDue, Y("125"));
    CashierChoice choice = paying(p);
    // More than the 125 due is handed over. The stored cash must still be 145, the due plus the
    // deposit, with no trace of the 200 or the change.
    choice.tendered = Y("200");
    choice.remark = S("  常客 ");
    const CheckoutResult r = BookCheckout(db(), p, choice);
    ASSERT_TRUE(r.booked);
    // The number announced by the pre-bill is the one stored, as no other checkout was booked in
    // between.
    EXPECT_EQ(r.billNo, S("ZD202612210001"));

    const CheckoutBillRow b = ReadCheckoutBill(db(), r.billNo).value();
    EXPECT_EQ(b.courtNo, S("A1"));
    EXPECT_EQ(b.deposit, Y("20"));
    EXPECT_EQ(b.consumeAmount, Y("145"));
    EXPECT_EQ(b.discountAmount, Money());
    EXPECT_EQ(b.paidAmount, Y("145"));   // amount due + deposit
    EXPECT_EQ(b.signedOff, Money());
    // Text columns with nothing to say hold "*" and not an empty string; the card number, member
    // and partner columns below do the same.
    EXPECT_EQ(b.signer, S("*"));
    EXPECT_EQ(b.payMethod, S("现金"));
    EXPECT_EQ(b.cash, Y("145"));
    EXPECT_EQ(b.storedValue + b.voucher + b.creditCard + b.countCard, Money());
    EXPECT_EQ(b.payTime, S("2026-12-21 11:00:00"));
    EXPECT_EQ(b.enterTime, S("2026-12-21 10:00:00"));
    EXPECT_EQ(b.cashier, S("超级用户"));
    EXPECT_EQ(b.settlementState, S("已结帐"));
    EXPECT_EQ(b.guestState, S("已离场"));
    EXPECT_EQ(b.creditCardNo, S("*"));
    EXPECT_EQ(b.memberNo, S("*"));
    EXPECT_EQ(b.memberName, S("*"));
    EXPECT_EQ(b.remark, S("常客"));
    EXPECT_EQ(one(S("select [开单日期]||' '||[单据号] from [结帐单号]")).toString(), S("2026-12-21 ZD202612210001"));

    const QList<CheckoutBillLineRow> lines = ReadCheckoutBillLines(db(), r.billNo);
    // The size is asserted and not merely expected, because the indexed reads below would run past
    // the end of a shorter list.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].itemCode, S("abc123"));
    EXPECT_EQ(lines[0].itemName, S("场租费"));
    EXPECT_EQ(lines[1].itemName, S("可乐"));
    EXPECT_EQ(lines[1].unitPrice, Y("5"));
    EXPECT_EQ(lines[1].discountRate, Rate(1));
    EXPECT_EQ(lines[1].quantity, Quantity(3));
    EXPECT_EQ(lines[1].dueAmount, Y("15"));
    EXPECT_EQ(lines[1].consumeTime, S("2026-12-21 10:00:00"));
    EXPECT_EQ(lines[1].endTime, S("2026-12-21 11:00:00"));
    EXPECT_EQ(lines[1].enteredBy, S("超级用户"));
    EXPECT_EQ(lines[1].partnerName, S("*"));
    EXPECT_EQ(lines[2].itemName, S("陪打"));
    EXPECT_EQ(lines[2].partnerName, S("小王"));
    for (const CheckoutBillLineRow &l : lines)
        EXPECT_EQ(l.courtNo, S("A1"));

    EXPECT_EQ(openRows(S("A1")), 0);
    EXPECT_EQ(courtState(S("A1")), S("可供"));
    ASSERT_EQ(r.courts.size(), 1);
    EXPECT_EQ(r.courts[0].to, S("可供"));
    // Joining the two columns checks both at once. The result "闲/" requires the served guest to be
    // an empty string, since a null there would turn the whole expression null.
    EXPECT_EQ(one(S("select [当前状态]||'/'||[当前服务对象] from [技师] where [编号]='P1'")).toString(), S("闲/"));
    EXPECT_EQ(stock(S("101")), Quantity(-3));   // the goods were stored with no stock
    EXPECT_EQ(sold(S("101")), Quantity(3));
    // The stock is kept in two places, on the item and per warehouse, and the booking has to lower
    // both by the three sold.
    EXPECT_EQ(WarehouseStock(db(), S("101"), kMainWarehouse), Quantity(-3));
}

// The steps build on each other: the refused attempt must use up no number, so that A1 is booked
// as 0001 and A2 as 0002.
TEST_F(CheckoutBookingTest, TendersDepositsCourtsAndReservations)
{
    // one cent short is refused; the amount due itself is paid
    OpenWithLines(db(), colaAndFee());
    PreparedCheckout p = prepare(S("A1"));
    CashierChoice choice = paying(p);
    // 74.99 against 75 due, the nearest amount that must be refused.
    choice.tendered = p.amountDue - Money::fromCents(1);
    try {
        BookCheckout(db(), p, choice);
        ADD_FAILURE() << "short cash was booked";
    } catch (const Refusal &e) {
        EXPECT_EQ(e.text, S("付款金额不足，不能结帐！"));
        EXPECT_EQ(e.field, CheckoutTenderedField);
    }
    EXPECT_EQ(count(S("结帐单")), 0);
    EXPECT_EQ(count(S("结帐单号")), 0);

    // a live reservation of the court makes it reserved again
    ClearPickedCourts(db());
    // The reservation entry has no court of its own. Its courts come from the picked list, which
    // is therefore cleared and filled before the entry is saved.
    AddPickedCourt(db(), S("标准场"), S("A1"));
    ReservationEntry e;
    e.guestName = S("李四");
    e.phone = S("139");
    // Arrival at 14:00, held until 14:30, leaving at 16:00: all later than the checkout at 11:00,
    // so the reservation is still live when the court is freed.
    e.arriveTime = kAt.addSecs(3 * 3600);
    e.holdUntil = e.arriveTime.addSecs(1800);
    e.plannedLeaveTime = e.arriveTime.addSecs(7200);
    SaveNewBooking(db(), NormalisedEntry(e));
    choice.tendered = p.amountDue;
    // The pre-bill was made before the reservation existed, so the court's next state has to be
    // worked out at booking time and cannot come from the prepared checkout.
    EXPECT_TRUE(BookCheckout(db(), p, choice).booked);
    EXPECT_EQ(courtState(S("A1")), S("预订"));

    // a deposit above the lines: a negative amount due, stored as it is
    Checkout big = colaAndFee(S("A2"));
    big.deposit = Y("200");
    const Booked b = Book(db(), big);
    // 95 of lines less 200 deposit gives -105. Adding the deposit back gives the 95 stored as paid
    // and as cash.
    EXPECT_EQ(b.prepared.amountDue, Y("-105"));
    EXPECT_EQ(b.result.bill.paidAmount, Y("95"));
    EXPECT_EQ(b.result.bill.cash, Y("95"));
    EXPECT_EQ(b.result.billNo, S("ZD202612210002"));
    EXPECT_EQ(courtState(S("A2")), S("可供"));
}

TEST_F(CheckoutBookingTest, OneCourtOfABillOrTheWholeBill)
{
    for (const char *court : {"A1", "A2", "A3"})
        EnsureCourt(db(), S(court));
    OpeningRequest open;
    open.courts = {{S("A1"), S("标准场")}, {S("A2"), S("标准场")}, {S("A3"), S("标准场")}};
    // The deposit goes with the main court. Checking out A2 on its own therefore takes the whole
    // 30, and nothing of it is left for the other two courts.
    open.mainCourt = S("A2");
    open.deposit = Y("30");
    const QString billNo = OpenCourts(db(), open).billNo;
    for (const char *court : {"A1", "A2", "A3"})
        AddGoodsLine(db(), billNo, S(court), S("abc123"), S("场租费"), Y("40"), 1, BillText::kFixedPrice);

    // This local hides the fixture's one() for the rest of the test; courtState and openRows still
    // reach it because they are members.
    PreparedCheckout one = prepare(S("A2"), CheckoutVariant::OneCourt);
    EXPECT_EQ(one.courtCaption(), S("A2"));
    EXPECT_EQ(one.gross, Y("40"));
    EXPECT_EQ(one.deposit, Y("30"));
    // Only A2's line was copied to the work table, although the open bill has three.
    EXPECT_EQ(CheckoutWorkCount(db()), 1);
    ASSERT_TRUE(BookCheckout(db(), one, paying(one)).booked);
    EXPECT_EQ(openRows(S("A2")), 0);
    EXPECT_EQ(courtState(S("A2")), S("可供"));
    EXPECT_EQ(openRows(S("A1")), 2);   // its row and its line
    EXPECT_EQ(courtState(S("A1")), S("占用"));

    // Asked for from A3, the whole bill now means the two courts still open: 2 x 40 = 80, with the
    // deposit already used by A2.
    PreparedCheckout whole = prepare(S("A3"));
    EXPECT_EQ(whole.courtCaption(), S("多个场地"));
    EXPECT_EQ(whole.courtCount, 2);
    EXPECT_EQ(whole.gross, Y("80"));
    EXPECT_EQ(whole.deposit, Money());
    const CheckoutResult r = BookCheckout(db(), whole, paying(whole));
    // A bill over several courts is stored under the court the checkout was asked from; the
    // caption 多个场地 is for display.
    EXPECT_EQ(r.bill.courtNo, S("A3"));
    EXPECT_EQ(r.courts.size(), 2);
    EXPECT_EQ(count(S("顾客开单")) + count(S("顾客消费")), 0);
    EXPECT_EQ(courtState(S("A1")), S("可供"));
    EXPECT_EQ(courtState(S("A3")), S("可供"));
}

TEST_F(CheckoutBookingTest, StoredValuePaysFromTheBalanceAsStoredAndIsRefusedWhenItNoLongerCovers)
{
    storedValueMember(S("M1"), Y("300"));
    Checkout first = colaAndFee();
    first.memberNo = S("M1");
    OpenWithLines(db(), first);
    const PreparedCheckout p = prepare(S("A1"));
    ASSERT_TRUE(p.member);
    EXPECT_EQ(p.payment, PaymentMode::StoredValue);
    // 95 of lines less the deposit of 20: only the remainder is charged to the card.
    EXPECT_EQ(p.amountDue, Y("75"));
    EXPECT_EQ(p.balance, Y("300"));

    // another booking takes the card down to 50 before this one books
    TestMembers::add(db(), TestMembers::bare(S("M9"), S("家人")));
    // The transfer happens after the pre-bill, so p still says 300 while the card holds 50, less
    // than the 75 due. M9 has to be on file to receive the money.
    ASSERT_TRUE(BookStoredValueTransfer(db(), {S("M1"), QString(), Y("250"), S("M9")}));
    EXPECT_EQ(FindMember(db(), S("M1"))->balance, Y("50"));

    const QString before = snapshot();
    // A balance that is too low comes back as a result with rechargeAsked set and not as a thrown
    // Refusal, so the caller can offer a recharge and try again.
    const CheckoutResult refused = BookCheckout(db(), p, paying(p));
    EXPECT_FALSE(refused.booked);
    EXPECT_TRUE(refused.rechargeAsked);
    EXPECT_EQ(refused.balanceFound, Y("50"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(openRows(S("A1")), 3);

    // after a recharge it books: balance, spend and points move, the bill holds the deduction
    TestMembers::setBalance(db(), S("M1"), Y("100"));
    // The same prepared checkout is booked again, which works because the refusal changed nothing.
    // The card goes from 100 to 100 - 75 = 25.
    const CheckoutResult r = BookCheckout(db(), p, paying(p));
    ASSERT_TRUE(r.booked);
    // After a booking this field holds what is left on the card, while in the refusal above it
    // held the balance that was too low.
    EXPECT_EQ(r.balanceFound, Y("25"));
    EXPECT_EQ(r.memberBalance, Y("25"));   // the receipt's card line after the booking
    EXPECT_EQ(r.memberCardType, S("储值卡"));
    const Member m = FindMember(db(), S("M1")).value();
    EXPECT_EQ(m.balance, Y("25"));
    // Spend counts the whole 95, the deposit's share included, and 95 at 10 a point gives 9
    // points.
    EXPECT_EQ(m.totalConsumed, Y("95"));
    EXPECT_EQ(m.points, 9);
    EXPECT_EQ(r.bill.payMethod, S("储值卡"));
    EXPECT_EQ(r.bill.deposit, Y("20"));
    // Paid and cash hold only the deposit of 20; the 75 from the card stands in its own column, so
    // the two together make up the 95.
    EXPECT_EQ(r.bill.paidAmount, Y("20"));
    EXPECT_EQ(r.bill.cash, Y("20"));
    EXPECT_EQ(r.bill.storedValue, Y("75"));
    EXPECT_EQ(r.bill.memberNo, S("M1"));
    EXPECT_EQ(r.bill.memberName, S("会员M1(储值卡)"));
}

TEST_F(CheckoutBookingTest, TheThreeStateBoxes)
{
    storedValueMember(S("M1"), Y("300"));
    struct Case {
        CheckoutState state;
        const char *stored;
    };
    const Case cases[] = {
        {CheckoutState::OnAccount, "挂帐"}, {CheckoutState::Free, "免费"}, {CheckoutState::Cancelled, "退单"}};
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        const QString court = S("B%1").arg(++n);
        Checkout co = colaAndFee(court);
        co.memberNo = S("M1");
        co.state = c.state;
        const Booked b = Book(db(), co);
        ASSERT_TRUE(b.result.booked);
        const CheckoutBillRow bill = ReadCheckoutBill(db(), b.result.billNo).value();
        EXPECT_EQ(bill.settlementState, S(c.stored));
        // The court was opened with a deposit of 20, yet these states store none. Only the
        // consumption of 95 and the lines survive as a record.
        EXPECT_EQ(bill.deposit, Money());
        EXPECT_EQ(bill.paidAmount, Money());
        EXPECT_EQ(bill.cash, Money());
        EXPECT_EQ(bill.storedValue, Money());
        EXPECT_EQ(bill.consumeAmount, Y("95"));
        // The payment method still names the member's card, even though nothing is deducted from
        // it.
        EXPECT_EQ(bill.payMethod, S("储值卡"));
        EXPECT_EQ(ReadCheckoutBillLines(db(), b.result.billNo).size(), 2);
        EXPECT_EQ(openRows(court), 0);
        EXPECT_EQ(courtState(court), S("可供"));
        // Goods leave the stock in all three states, a cancelled bill included, so the total sold
        // runs 3, 6, 9.
        EXPECT_EQ(sold(S("101")), Quantity(3 * n));
        const Member m = FindMember(db(), S("M1")).value();
        EXPECT_EQ(m.balance, Y("300"));
        EXPECT_EQ(m.totalConsumed, Money());
        EXPECT_EQ(m.points, 0);
    }

    // a walk-in guest cannot leave on account
    OpenWithLines(db(), colaAndFee(S("C1")));
    const PreparedCheckout walkIn = prepare(S("C1"));
    // CheckoutRefusal only reports the reason and the field to return to. BookCheckout must apply
    // the same rule itself, as the throw below shows.
    const auto refusal = CheckoutRefusal(walkIn, paying(walkIn, CheckoutState::OnAccount));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, S("请输入要挂帐的会员编号后再选择挂帐！"));
    EXPECT_EQ(refusal->field, CheckoutMemberNoField);
    EXPECT_THROW(BookCheckout(db(), walkIn, paying(walkIn, CheckoutState::OnAccount)), Refusal);
    EXPECT_EQ(openRows(S("C1")), 3);
}

TEST_F(CheckoutBookingTest, ABillLeftOnAccountIsSettledInItsOwnRow)
{
    MemberInput in = TestMembers::bare(S("M2"), S("王五"));
    // A 折扣卡 has no balance to pay from, so the later settlement is taken in cash.
    in.cardType = S("折扣卡");
    TestMembers::add(db(), in);
    Checkout co = colaAndFee();
    co.memberNo = S("M2");
    co.state = CheckoutState::OnAccount;
    const Booked left = Book(db(), co);
    const qint64 lines = count(S("结帐清单"));

    // Moving to the next day separates the payment time, which must change, from the entry time,
    // which must stay.
    Clock::setFixed(kAt.addDays(1));
    // The court is no longer open, so there is nothing to prepare from and the checkout is filled
    // in by hand. settleOnAccount with the old number makes the booking update that row and add no
    // second bill.
    PreparedCheckout s;
    s.settleOnAccount = true;
    s.checkoutNo = left.result.billNo;
    s.courtNo = S("A1");
    s.member = true;
    s.memberNo = S("M2");
    s.memberName = S("王五");
    s.cardType = S("折扣卡");
    // The totals are set to the same 95 and the deposit is left at zero, as the on-account bill
    // stored none; the cash column therefore ends at 95.
    s.gross = s.dueLinesTotal = s.amountDue = s.amountDueUnrounded = Y("95");
    CashierChoice choice = paying(s);
    const CheckoutResult r = BookCheckout(db(), s, choice);
    ASSERT_TRUE(r.booked);
    const CheckoutBillRow bill = ReadCheckoutBill(db(), left.result.billNo).value();
    EXPECT_EQ(bill.settlementState, S("已结帐"));
    EXPECT_EQ(bill.cash, Y("95"));
    EXPECT_EQ(bill.paidAmount, Y("95"));
    EXPECT_EQ(bill.payTime, S("2026-12-22 11:00:00"));
    EXPECT_EQ(bill.enterTime, S("2026-12-21 10:00:00"));
    EXPECT_EQ(bill.memberName, S("王五(折扣卡)"));
    EXPECT_EQ(count(S("结帐单")), 1);
    EXPECT_EQ(count(S("结帐清单")), lines);
    // The member's spend is credited at settlement and counts once.
    EXPECT_EQ(FindMember(db(), S("M2"))->totalConsumed, Y("95"));
}

TEST_F(CheckoutBookingTest, AFailureAtTheLastStatementWritesNothing)
{
    Partners::SavePartner(db(), true, {S("P1"), S("小王"), S("男"), S("一级"), S(""), S(""), S("")});
    MemberInput in = TestMembers::bare(S("M3"), S("赵六"));
    in.cardType = S("折扣卡");
    TestMembers::add(db(), in);
    struct Case {
        const char *name;
        const char *member;
        const char *trigger;
    };
    // Each trigger hits the final write of its path, so all earlier writes are already made when
    // it fires. raise(abort) undoes only its own statement; the rest must go by rolling back the
    // transaction.
    const Case cases[] = {
        // a walk-in booking ends with the deletion of the open bill
        {"walk-in", "",
         "create temp trigger fail before delete on [顾客开单] begin select raise(abort,'injected'); end"},
        // a member's booking ends with the spend and points
        {"member", "M3",
         "create temp trigger fail before update on [会员信息] begin select raise(abort,'injected'); end"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Checkout co = colaAndFee(S("F") + S(c.name));
        co.memberNo = S(c.member);
        const QString bill = OpenWithLines(db(), co);
        partnerOn(bill, co.courtNo);
        const PreparedCheckout p = prepare(co.courtNo);
        // Created after the opening and the pre-bill, so that only the booking can run into it.
        db().exec(S(c.trigger));
        const QString before = snapshot();
        try {
            BookCheckout(db(), p, paying(p));
            ADD_FAILURE() << "booked through the injected failure";
        } catch (const DbError &e) {
            // Finding the trigger's own text shows that the booking failed where intended and not
            // for some other reason.
            EXPECT_NE(e.message().indexOf(S("injected")), -1);
        }
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(snapshot(), before);
        // Both cases use the same trigger name, and the retry below needs the table writable
        // again.
        db().exec(S("drop trigger fail"));
        // booked once the fault is gone, which frees the partner for the next case
        EXPECT_TRUE(BookCheckout(db(), p, paying(p)).booked);
    }
}

TEST_F(CheckoutBookingTest, ACheckoutIsBookedOnceAndAStoredValueCardMustStillBeOnFile)
{
    OpenWithLines(db(), colaAndFee());
    const PreparedCheckout p = prepare(S("A1"));
    ASSERT_TRUE(BookCheckout(db(), p, paying(p)).booked);
    // the same prepared checkout again: its open bill is gone, nothing more is booked
    const QString after = snapshot();
    try {
        BookCheckout(db(), p, paying(p));
        ADD_FAILURE() << "booked twice";
    } catch (const Refusal &e) {
        EXPECT_EQ(e.text, S("不能对处于非占用状态的场地进行此项操作！"));
    }
    EXPECT_EQ(snapshot(), after);

    // the stored-value member deleted between the pre-bill and the booking
    storedValueMember(S("M1"), Y("300"));
    Checkout co = colaAndFee(S("A2"));
    co.memberNo = S("M1");
    OpenWithLines(db(), co);
    // Prepared while the member still exists. The deletion follows, so the booking has to look the
    // card up again and refuse.
    const PreparedCheckout sv = prepare(S("A2"));
    ASSERT_EQ(sv.payment, PaymentMode::StoredValue);
    DeleteMember(db(), S("M1"));
    const QString before = snapshot();
    EXPECT_THROW(BookCheckout(db(), sv, paying(sv)), Refusal);
    EXPECT_EQ(snapshot(), before);
    // The open bill survives the refusal: the court's row and its two lines.
    EXPECT_EQ(openRows(S("A2")), 3);
}
