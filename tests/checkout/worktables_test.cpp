// The checkout work tables keep what the checkout shows: two decimals, the
// order of appending, and the count-card copy of a line.
#include "checkout/worktables.h"
#include "checkoutfixture.h"

using namespace CheckoutSetup;

class CheckoutWorkTest : public DbTest {};

TEST_F(CheckoutWorkTest, LinesAreKeptAtTwoDecimalsInTheOrderAppended)
{
    CheckoutWorkLine a;
    a.lineId = 7;
    a.courtNo = S("A1");
    a.itemCode = S("101");
    a.itemName = S("可乐");
    a.unitPrice = Y("3.335");      // halves to even: 3.34
    a.discountRate = R("0.875");   // 0.88
    a.quantity = R("1.125");       // 1.12
    a.amount = Y("2.345");         // 2.34
    a.partnerName = S("小王");
    a.consumeTime = S("2026-12-21 09:00:00");
    a.enteredBy = S("超级用户");
    CheckoutWorkLine b = a;
    // The smaller id is appended second, so a list sorted by id instead of by appending would fail
    // below.
    b.lineId = 3;
    b.itemName = S("场租费");
    b.unitPrice = Y("80");
    b.discountRate = 1;
    b.quantity = -1;
    b.amount = Y("-80");
    AppendCheckoutWorkLine(db(), a);
    AppendCheckoutWorkLine(db(), b);

    const QList<CheckoutWorkLine> lines = CheckoutWorkLines(db());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].lineId, 7);
    EXPECT_EQ(lines[0].unitPrice, Y("3.34"));
    EXPECT_EQ(lines[0].discountRate, R("0.88"));
    EXPECT_EQ(lines[0].quantity, R("1.12"));
    EXPECT_EQ(lines[0].amount, Y("2.34"));
    EXPECT_EQ(lines[0].partnerName, S("小王"));
    EXPECT_EQ(lines[0].consumeTime, S("2026-12-21 09:00:00"));
    EXPECT_EQ(lines[1].lineId, 3);
    EXPECT_EQ(lines[1].quantity, Quantity(-1));
    // The sum of the stored amounts, 2.34 - 80; the amounts as given would make -77.655.
    EXPECT_EQ(CheckoutWorkTotal(db()), Y("-77.66"));
    EXPECT_EQ(CheckoutWorkGrid(db()).size(), 2);

    // Addresses the line by its work table row, not by lineId. The new amount is rounded as well:
    // -40.005 lies halfway and goes to the even -40.00.
    SetCheckoutWorkRate(db(), lines[1].row, R("0.5"), Y("-40.005"));
    EXPECT_EQ(CheckoutWorkLines(db())[1].amount, Y("-40"));
    EXPECT_EQ(CheckoutWorkLines(db())[1].discountRate, R("0.5"));

    ClearCheckoutWork(db());
    EXPECT_EQ(CheckoutWorkCount(db()), 0);
    // The total over no lines is zero money.
    EXPECT_EQ(CheckoutWorkTotal(db()), Money());
}

TEST_F(CheckoutWorkTest, ACountCardLineCopiesTheLineWithItsPriceAtTheLinesRate)
{
    const qint64 row = workLine(db(), S("201"), S("陪打"), Y("33.33"), R("1.5"));
    CheckoutWorkLine line = CheckoutWorkLines(db()).first();
    SetCheckoutWorkRate(db(), row, R("0.85"), Y("42.50"));
    // Read again because the copy above was taken before the rate changed and would still carry
    // the old rate and amount.
    line = CheckoutWorkLines(db()).first();

    // The copy keeps the full price and adds the price at the line's rate, 33.33 x 0.85 = 28.3305,
    // kept as 28.33. The amount matches the line's 42.50.
    AppendCountCardCheckoutLine(db(), CountCardLineOf(line));
    const QList<CountCardWorkLine> cards = CountCardCheckoutLines(db());
    ASSERT_EQ(cards.size(), 1);
    // A copied line starts out selected; it is deselected by its row further down.
    EXPECT_TRUE(cards[0].selected);
    EXPECT_EQ(cards[0].itemCode, S("201"));
    EXPECT_EQ(cards[0].unitPrice, Y("33.33"));
    EXPECT_EQ(cards[0].discountedPrice, Y("28.33"));   // 28.3305
    EXPECT_EQ(cards[0].quantity, R("1.5"));
    EXPECT_EQ(cards[0].amount, Y("42.50"));

    SetCountCardCheckoutSelected(db(), cards[0].row, false);
    EXPECT_FALSE(CountCardCheckoutLines(db())[0].selected);
    ClearCountCardCheckoutWork(db());
    EXPECT_TRUE(CountCardCheckoutGrid(db()).isEmpty());
}
