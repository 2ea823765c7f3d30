// Count-card lines: the check of "确定" against the uses left, and a
// count-card checkout end to end through the combined payment — uses and the
// card's total move together, only when this checkout's lines were confirmed.
#include "combinedfixture.h"
#include "reports/tjzdreportform.h"

using namespace CombinedSetup;
using CheckedOutBills::GoodsLine;

namespace {
class CountCardLinesTest : public CombinedTest {
protected:
    // court fee 80 (not covered) and two lines of item 101 at 10 each
    PreparedCheckout twoLinesOf101(const QString &memberNo, const QString &court = QStringLiteral("A1"))
    {
        return open(bill(court, "0", "80", {{S("101"), S("项目101"), Y("10"), 1}, {S("101"), S("项目101"), Y("10"), 1}},
                         memberNo));
    }
    QList<qint64> rows()
    {
        QList<qint64> r;
        for (const CountCardWorkLine &l : CountCardCheckoutLines(db()))
            r << l.row;
        return r;
    }
};
}   // namespace

TEST_F(CountCardLinesTest, TheCheckNeedsTheUsesOfEveryTickedItem)
{
    countMember(S("K1"), {S("101"), S("102")}, 1);
    ASSERT_EQ(usesLeft(S("K1"), S("101")), 1);
    const PreparedCheckout p = twoLinesOf101(S("K1"));
    ASSERT_TRUE(p.countCardOffered);
    const QList<qint64> lines = rows();
    ASSERT_EQ(lines.size(), 2);

    // two ticked lines of one item, one use left
    EXPECT_THROW(
        {
            try {
                ConfirmCountCardLines(db(), S(" K1 "));
            } catch (const Refusal &r) {
                EXPECT_EQ(r.text, kCountCardShort);
                throw;
            }
        },
        Refusal);
    SetCountCardCheckoutSelected(db(), lines[1], false);
    EXPECT_EQ(ConfirmCountCardLines(db(), S("K1")), Y("10"));
    SetCountCardCheckoutSelected(db(), lines[0], false);
    EXPECT_EQ(ConfirmCountCardLines(db(), S("K1")), Money());   // nothing ticked: confirmed at 0

    // an item the member holds no row for is refused
    db().exec(S("delete from [会员计次信息] where [项目编号]='101'"));
    SetCountCardCheckoutSelected(db(), lines[0], true);
    EXPECT_THROW(ConfirmCountCardLines(db(), S("K1")), Refusal);
    EXPECT_EQ(CountUsesLeft(db(), S("K1"), S("101")), 0);
}

TEST_F(CountCardLinesTest, UsesAreWholeNumbersPerItemHalvesToEven)
{
    struct Case {
        const char *quantities;
        qint64 uses;
    };
    const Case cases[] = {{"1,1", 2}, {"1.5,1", 2}, {"1.5,2", 4}, {"0.5", 0}, {"2.5", 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.quantities);
        ClearCountCardCheckoutWork(db());
        for (const QString &q : S(c.quantities).split(QLatin1Char(','))) {
            CountCardWorkLine l;
            l.itemCode = S("101");
            l.quantity = *Fixed4::parse(q);
            AppendCountCardCheckoutLine(db(), l);
        }
        const QList<CountCardUse> uses = TickedCountCardUses(db());
        ASSERT_EQ(uses.size(), 1);
        EXPECT_EQ(uses[0].uses, c.uses);
    }
}

TEST_F(CountCardLinesTest, ACountCardCheckoutTakesTheUsesAndTheReceiptShowsWhatIsLeft)
{
    countMember(S("K1"), {S("101")}, 5);
    ASSERT_EQ(balance(S("K1")), Money::fromYuan(5));
    const PreparedCheckout p = twoLinesOf101(S("K1"));
    ASSERT_EQ(p.amountDue, Y("100"));
    const Money countCard = ConfirmCountCardLines(db(), S("K1"));
    ASSERT_EQ(countCard, Y("20"));

    CombinedTender t;
    t.countCard = countCard;
    t.countCardLines = true;
    TickCombinedMeans(p.amountDue, t, CombinedMeans::Cash, true);
    ASSERT_EQ(t.cash, Y("80"));
    const CheckoutResult r = BookCombinedPayment(db(), p, t, {});
    ASSERT_TRUE(r.booked);
    EXPECT_EQ(r.countUsesTaken, 2);
    EXPECT_EQ(usesLeft(S("K1"), S("101")), 3);
    EXPECT_EQ(balance(S("K1")), Money::fromYuan(3));
    const CheckoutBillRow b = ReadCheckoutBill(db(), r.billNo).value();
    EXPECT_EQ(b.countCard, Y("20"));
    EXPECT_EQ(b.paidAmount, Y("80"));
    EXPECT_EQ(b.cash, Y("80"));
    EXPECT_EQ(b.payMethod, S("现金"));
    EXPECT_EQ(TillReceiptCardLine(r.memberCardType, r.memberBalance), S("剩余次数：3"));
}

TEST_F(CountCardLinesTest, ACountCardCoveringTheWholeSettlementIsBookedWithNoBoxTicked)
{
    countMember(S("K1"), {S("101")}, 5);
    // the deposit pays the court fee, the card the two lines
    const PreparedCheckout p = open(bill(
        S("A1"), "10", "10", {{S("101"), S("项目101"), Y("10"), 1}, {S("101"), S("项目101"), Y("10"), 1}}, S("K1")));
    ASSERT_EQ(p.amountDue, Y("20"));
    CombinedTender t;
    t.countCard = ConfirmCountCardLines(db(), S("K1"));
    t.countCardLines = true;
    ASSERT_EQ(CombinedFiguresOf(p.amountDue, t).owed, Money());
    const CheckoutResult r = BookCombinedPayment(db(), p, t, {});
    ASSERT_TRUE(r.booked);
    const CheckoutBillRow b = ReadCheckoutBill(db(), r.billNo).value();
    EXPECT_EQ(b.payMethod, S("联合"));
    EXPECT_EQ(b.countCard, Y("20"));
    EXPECT_EQ(b.paidAmount, Money());
    EXPECT_EQ(b.cash, Y("10"));   // the deposit
    EXPECT_EQ(b.deposit, Y("10"));
    EXPECT_EQ(usesLeft(S("K1"), S("101")), 3);
}

TEST_F(CountCardLinesTest, LinesLeftByAnEarlierCheckoutNeverPayALaterOne)
{
    countMember(S("K1"), {S("101")}, 5);
    member(S("V1"), S("储值卡"), Y("200"));
    twoLinesOf101(S("K1"));   // its count-card lines stay in the work table
    ASSERT_EQ(rows().size(), 2);
    const PreparedCheckout p = open(bill(S("B1"), "0", "100", {}, S("V1")));
    CombinedTender t = tender("40", "0", "0", "60");   // opened from the cashier: not confirmed
    const CheckoutResult r = BookCombinedPayment(db(), p, t, {});
    ASSERT_TRUE(r.booked);
    EXPECT_EQ(r.countUsesTaken, 0);
    EXPECT_EQ(usesLeft(S("K1"), S("101")), 5);
    EXPECT_EQ(balance(S("K1")), Money::fromYuan(5));
    EXPECT_EQ(balance(S("V1")), Y("140"));
}

TEST_F(CountCardLinesTest, AFailureAtTheLastStatementLeavesUsesAndBalanceAsTheyWere)
{
    countMember(S("K1"), {S("101")}, 5);
    const PreparedCheckout p = twoLinesOf101(S("K1"));
    CombinedTender t = tender("80");
    t.countCard = ConfirmCountCardLines(db(), S("K1"));
    t.countCardLines = true;
    // the card's total of uses is the booking's last write
    db().exec(S("create temp trigger fail before update of [储值卡余额] on [会员信息] begin "
                "select raise(abort,'injected'); end"));
    const QString before = snapshot();
    EXPECT_THROW(BookCombinedPayment(db(), p, t, {}), DbError);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(usesLeft(S("K1"), S("101")), 5);
    db().exec(S("drop trigger fail"));

    // uses spent elsewhere after the confirmation: read again inside the booking, refused
    db().exec(S("update [会员计次信息] set [当前可用次数]=1 where [会员编号]='K1'"));
    const QString spent = snapshot();
    try {
        BookCombinedPayment(db(), p, t, {});
        ADD_FAILURE() << "booked more uses than are left";
    } catch (const Refusal &r) {
        EXPECT_EQ(r.text, kCountCardShort);
    }
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(snapshot(), spent);
    db().exec(S("update [会员计次信息] set [当前可用次数]=5 where [会员编号]='K1'"));

    EXPECT_TRUE(BookCombinedPayment(db(), p, t, {}).booked);
    EXPECT_EQ(usesLeft(S("K1"), S("101")), 3);
}

TEST_F(CountCardLinesTest, ACardSoldWithCourtFeeUsesPaysTheCourtFeeLine)
{
    // the count-card type offers the reserved item "000" (场租费); the open
    // bill's court-fee line carries "abc123"
    countMember(S("K1"), {S("000")}, 3);
    ASSERT_EQ(usesLeft(S("K1"), S("000")), 3);
    const PreparedCheckout p = open(bill(S("A1"), "0", "80", {{S("101"), S("项目101"), Y("10"), 1}}, S("K1")));
    ASSERT_TRUE(p.countCardOffered);
    ASSERT_EQ(p.amountDue, Y("90"));
    const QList<CountCardWorkLine> lines = CountCardCheckoutLines(db());
    ASSERT_EQ(lines.size(), 1);   // the goods line is not the card's
    EXPECT_EQ(lines[0].itemCode, S("000"));
    EXPECT_EQ(lines[0].itemName, S("场租费"));
    EXPECT_EQ(lines[0].quantity, Quantity(1));   // one use per court-fee line
    EXPECT_EQ(lines[0].amount, Y("80"));

    const Money countCard = ConfirmCountCardLines(db(), S("K1"));
    ASSERT_EQ(countCard, Y("80"));
    CombinedTender t;
    t.countCard = countCard;
    t.countCardLines = true;
    TickCombinedMeans(p.amountDue, t, CombinedMeans::Cash, true);
    ASSERT_EQ(t.cash, Y("10"));
    const CheckoutResult r = BookCombinedPayment(db(), p, t, {});
    ASSERT_TRUE(r.booked);
    EXPECT_EQ(r.countUsesTaken, 1);
    EXPECT_EQ(usesLeft(S("K1"), S("000")), 2);
    EXPECT_EQ(balance(S("K1")), Money::fromYuan(2));
    const CheckoutBillRow b = ReadCheckoutBill(db(), r.billNo).value();
    EXPECT_EQ(b.countCard, Y("80"));
    EXPECT_EQ(b.paidAmount, Y("10"));

    // two court-fee lines (two courts of one bill) take a use each; with one
    // use left the check refuses
    db().exec(S("update [会员计次信息] set [当前可用次数]=1 where [会员编号]='K1'"));
    ClearCheckoutWork(db());
    for (int i = 0; i < 2; ++i) {
        CheckoutWorkLine fee;
        fee.courtNo = S("A1");
        fee.itemCode = S("abc123");
        fee.itemName = S("场租费");
        fee.unitPrice = Y("50");
        fee.quantity = 1;
        fee.amount = Y("50");
        AppendCheckoutWorkLine(db(), fee);
    }
    EXPECT_EQ(FillCountCardLines(db(), S("十次卡")), 2);
    EXPECT_THROW(ConfirmCountCardLines(db(), S("K1")), Refusal);
}
