// The discount chain over the work table and the totals after it, as the
// pre-bill runs them: the walk-in pass, then for a member the member pass on
// the lines as the walk-in pass left them.
#include "checkout/discountchain.h"
#include "checkoutfixture.h"

using namespace CheckoutSetup;

namespace {

// the rates of the four lines of every case, in work-table order
struct Rates {
    // The returned court fee has a rate of its own because the passes may treat it unlike the fee
    // it reverses: the level cases give the fee 0.8 and its return 0.9.
    const char *courtFee, *cola, *cigarettes, *courtFeeReturn;
};

// One row of the chain table: setUp stores the rules, the passes run over the four lines, and the
// remaining fields hold what the lines and totals must show.
struct ChainCase {
    const char *name;
    std::function<void(Database &)> setUp;
    // True adds the member pass after the walk-in pass; facts is read only then, so walk-in rows
    // leave it empty.
    bool member;
    MemberFacts facts;
    // The bill amount handed to the chain for its thresholds. It is chosen freely and is not the
    // sum of the four lines, which is 70.
    const char *gross;
    Rates rates;
    // Sum of the discounted lines before any amount off: the row with 10 off still expects 70
    // here.
    const char *dueLines;
    // The rate shown for the whole bill, which can read 无 although single lines are discounted, as
    // in the scheme rows.
    const char *rateText;
    const char *amountOff;
};

class DiscountChainTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        goods(db(), S("101"), S("可乐"), Y("5"));
        // The no-discount flag holds this line at rate 1 in every row, even where scheme A lists
        // the item at 0.5.
        goods(db(), S("102"), S("香烟"), Y("25"), /*noDiscount*/ true);
    }
    // 场租费 80, 可乐 5 x 4, 香烟 25 x 2 (不打折), a returned court fee -80
    void fourLines()
    {
        workLine(db(), S("abc123"), S("场租费"), Y("80"), 1);
        workLine(db(), S("101"), S("可乐"), Y("5"), 4);
        workLine(db(), S("102"), S("香烟"), Y("25"), 2);
        // Shares its code with the court fee and differs in name and quantity. The schemes list
        // the code under the name 场租费 and leave this line at 1.
        workLine(db(), S("abc123"), S("场租费(退)"), Y("80"), -1);
    }
};

// kCases copies these three at start-up, so they must stay defined before it in the same source
// file. The last field is the level discount, which decides whether a stored-value card gets the
// level rates.
const MemberFacts kDiscountCard{QStringLiteral("金卡"), QStringLiteral("折扣卡"), false};
const MemberFacts kStoredValue{QStringLiteral("金卡"), QStringLiteral("储值卡"), false};
const MemberFacts kStoredValueWithLevel{QStringLiteral("金卡"), QStringLiteral("储值卡"), true};

// The threshold is inclusive: 99.99 leaves the lines at 1, while 100 gives 0.9. With both flags
// false a walk-in guest gets the rate; with only members set he does not.
void consumeRate(Database &db, bool members, bool nonMembers)
{
    settings(db, [&](CheckoutSettingsInput &in) {
        in.consumeDiscountOn = true;
        in.consumeDiscountThreshold = S("100");
        in.consumeDiscountRate = S("0.9");
        in.consumeDiscountMembers = members;
        in.consumeDiscountNonMembers = nonMembers;
    });
}
// Unlike a rate, the amount off leaves the lines alone and comes back in the chain's result: the
// lines stay at 70 and amountOff is 10.
void amountOff(Database &db, bool members, bool nonMembers)
{
    settings(db, [&](CheckoutSettingsInput &in) {
        in.amountOffOn = true;
        in.amountOffThreshold = S("100");
        in.discountAmount = S("10");
        in.amountOffMembers = members;
        in.amountOffNonMembers = nonMembers;
    });
}
// B needs a member and a bill that reaches 200. It names only the cola, so a member bill of 300
// keeps A's 0.8 on the court fee from the walk-in pass and gets 0.5 on the cola: 64 + 10 + 50 - 80
// = 44.
void twoSchemes(Database &db)
{
    settings(db, [](CheckoutSettingsInput &in) { in.discountSchemeOn = true; });
    scheme(db, S("A"), Y("0"), false, false,
           {{S("abc123"), S("场租费"), S("0.8")}, {S("101"), S("可乐"), S("0.7")}, {S("102"), S("香烟"), S("0.5")}});
    scheme(db, S("B"), Y("200"), true, false, {{S("101"), S("可乐"), S("0.5")}});
}
// Goods rate first, then the court fee rate: 64 + 18 + 50 - 72 = 60 over the four lines.
void goldLevel(Database &db) { level(db, S("金卡"), S("0.9"), S("0.8")); }

// Without discounts the lines make 80 + 20 + 50 - 80 = 70. A rate of 0.9 on all but the cigarettes
// gives 72 + 18 + 50 - 72 = 68.
const ChainCase kCases[] = {
    {"rate from an amount, one cent below",
     [](Database &db) { consumeRate(db, false, false); },
     false,
     {},
     "99.99",
     {"1", "1", "1", "1"},
     "70",
     "无",
     "0"},
    {"rate from an amount, at the threshold",
     [](Database &db) { consumeRate(db, false, false); },
     false,
     {},
     "100",
     {"0.9", "0.9", "1", "0.9"},
     "68",
     "0.9",
     "0"},
    {"whole venue wins over the rate from an amount",
     [](Database &db) {
         settings(db, [](CheckoutSettingsInput &in) {
             in.wholeVenueDiscountOn = in.consumeDiscountOn = true;
             in.wholeVenueRate = S("0.8");
             in.consumeDiscountRate = S("0.9");
         });
     },
     false,
     {},
     "150",
     {"0.8", "0.8", "1", "0.8"},
     "66",
     "0.8",
     "0"},
    {"rate for members only ends the chain for a walk-in guest",
     [](Database &db) {
         // The amount off has no audience limit and 150 reaches its threshold, yet 0 is expected:
         // the members-only rate stops the chain for a walk-in guest before the amount off is
         // considered.
         settings(db, [](CheckoutSettingsInput &in) {
             in.consumeDiscountOn = in.amountOffOn = true;
             in.consumeDiscountThreshold = in.amountOffThreshold = S("100");
             in.consumeDiscountRate = S("0.9");
             in.discountAmount = S("10");
             in.consumeDiscountMembers = true;
         });
     },
     false,
     {},
     "150",
     {"1", "1", "1", "1"},
     "70",
     "无",
     "0"},
    {"rate for members only, a member",
     [](Database &db) { consumeRate(db, true, false); },
     true,
     kStoredValue,
     "150",
     {"0.9", "0.9", "1", "0.9"},
     "68",
     "0.9",
     "0"},
    {"rate for walk-in guests only stays on a member's lines, shown as none",
     [](Database &db) { consumeRate(db, false, true); },
     true,
     kStoredValue,
     "150",
     {"0.9", "0.9", "1", "0.9"},
     "68",
     "无",
     "0"},
    {"amount off from an amount",
     [](Database &db) { amountOff(db, false, false); },
     false,
     {},
     "150",
     {"1", "1", "1", "1"},
     "70",
     "无",
     "10"},
    {"amount off for walk-in guests only starts over for a member",
     [](Database &db) { amountOff(db, false, true); },
     true,
     kStoredValue,
     "150",
     {"1", "1", "1", "1"},
     "70",
     "无",
     "0"},
    {"schemes: a walk-in bill of 300 takes A", twoSchemes, false, {}, "300", {"0.8", "0.7", "1", "1"}, "48", "无", "0"},
    {"schemes: a member bill of 300 takes B over A's rates",
     twoSchemes,
     true,
     kStoredValue,
     "300",
     {"0.8", "0.5", "1", "1"},
     "44",
     "无",
     "0"},
    {"schemes: a member bill below B's amount keeps A",
     twoSchemes,
     true,
     kStoredValue,
     "150",
     {"0.8", "0.7", "1", "1"},
     "48",
     "无",
     "0"},
    {"level rates for a discount card, the returned court fee at the goods rate",
     goldLevel,
     true,
     kDiscountCard,
     "150",
     {"0.8", "0.9", "1", "0.9"},
     "60",
     "0.9",
     "0"},
    {"level rates not for a stored-value card without the level discount",
     goldLevel,
     true,
     kStoredValue,
     "150",
     {"1", "1", "1", "1"},
     "70",
     "无",
     "0"},
    {"level rates for a stored-value card with the level discount",
     goldLevel,
     true,
     kStoredValueWithLevel,
     "150",
     {"0.8", "0.9", "1", "0.9"},
     "60",
     "0.9",
     "0"},
    {"level rates never for a walk-in guest", goldLevel, false, {}, "150", {"1", "1", "1", "1"}, "70", "无", "0"},
    {"an unrounded whole-venue rate: stored at two decimals, shown in full, amounts from the exact rate",
     [](Database &db) {
         // The exact rate gives 70 + 17.50 + 50 - 70 = 67.50. Computing from the stored 0.88 would
         // give 67.60, so this row catches amounts taken from the rounded rate.
         settings(db, [](CheckoutSettingsInput &in) {
             in.wholeVenueDiscountOn = true;
             in.wholeVenueRate = S("0.875");
         });
     },
     false,
     {},
     "150",
     {"0.88", "0.88", "1", "0.88"},
     "67.5",
     "0.875",
     "0"},
};

}   // namespace

TEST_F(DiscountChainTest, ThePartsExamplesOverTheSameFourLines)
{
    for (const ChainCase &c : kCases) {
        SCOPED_TRACE(c.name);
        // All rows share one database, so schemes and levels of the row before must go first; a
        // leftover gold level would change the rates of later member rows.
        db().exec(S("delete from [优惠方案]"));
        db().exec(S("delete from [优惠明细]"));
        db().exec(S("delete from [会员等级]"));
        // Runs before setUp because goldLevel stores no settings of its own and follows rows that
        // switch the schemes on.
        settings(db(), [](CheckoutSettingsInput &) {});
        c.setUp(db());
        ClearCheckoutWork(db());
        fourLines();

        const Money gross = Y(c.gross);
        ChainResult r = ApplyDiscountChain(db(), Audience::WalkIn, gross, Money());
        // The member result replaces the walk-in result while the line rates stay in the work
        // table. That is why a walk-in-only rate remains on a member's lines but is shown as 无,
        // and a walk-in-only amount off falls back to 0.
        if (c.member)
            r = ApplyDiscountChain(db(), Audience::Member, gross, Money(), c.facts);
        const CheckoutTotals t = ComputeCheckoutTotals(db(), gross, Money(), r.amountOff, r.shownRate);

        const QList<CheckoutWorkLine> lines = CheckoutWorkLines(db());
        ASSERT_EQ(lines.size(), 4);
        const char *rates[] = {c.rates.courtFee, c.rates.cola, c.rates.cigarettes, c.rates.courtFeeReturn};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(lines[i].discountRate, R(rates[i])) << lines[i].itemName.toStdString();
        EXPECT_EQ(t.dueLinesTotal, Y(c.dueLines));
        EXPECT_EQ(t.rateText, S(c.rateText));
        EXPECT_EQ(r.amountOff, Y(c.amountOff));
        // The total discount is what the lines lost against the gross, plus the amount off: 150 -
        // 70 + 10 = 90.
        EXPECT_EQ(t.totalDiscount, gross - Y(c.dueLines) + Y(c.amountOff));
    }
}

TEST_F(DiscountChainTest, TheMemberPassCarriesTheSignedAmountAndKeepsTheLevelRates)
{
    goldLevel(db());
    fourLines();
    ApplyDiscountChain(db(), Audience::WalkIn, Y("150"), Money());
    // The signed amount is passed in by the caller, as no amount-off rule is stored here, and it
    // must come back unchanged beside the level rates.
    const ChainResult r = ApplyDiscountChain(db(), Audience::Member, Y("150"), Y("10"), kDiscountCard);
    EXPECT_EQ(r.amountOff, Y("10"));
    EXPECT_EQ(r.goodsRate, R("0.9"));
    EXPECT_EQ(r.courtFeeRate, R("0.8"));
    const CheckoutTotals t = ComputeCheckoutTotals(db(), Y("150"), Money(), r.amountOff, r.shownRate);
    // line discounts 90 plus the signed 10
    EXPECT_EQ(t.totalDiscount, Y("100"));
    // The lines come to 60 after the level rates, less the signed 10.
    EXPECT_EQ(t.amountDue, Y("50"));
}

TEST(DiscountedLineAmount, PriceTimesQuantityTimesTheUnroundedRateRoundedOnceHalfToEven)
{
    struct Case {
        const char *price, *qty, *rate, *amount;
    };
    // The 0.05 row alone tells half to even from half away from zero, which would give 0.03; the
    // other ties end on the same cent either way.
    const Case cases[] = {
        {"3.33", "3", "0.875", "8.74"},    // 8.74125; with the shown 0.88 it would be 8.79
        {"0.05", "1", "0.5", "0.02"},      // 0.025: half to even
        {"0.15", "1", "0.5", "0.08"},      // 0.075: half to even
        {"2.50", "0.5", "0.25", "0.31"},   // 0.3125
        {"80", "-1", "0.9", "-72"},      {"0.35", "-1", "0.5", "-0.18"},   // -0.175: half to even
    };
    for (const Case &c : cases)
        EXPECT_EQ(DiscountedLineAmount(Y(c.price), R(c.qty), R(c.rate)), Y(c.amount)) << c.price << " " << c.rate;
}

// This overload takes the settings and the lines total directly and needs no database. The amount
// due is lines less deposit less amount off, the discount is gross less lines plus amount off: 90
// and 100 with 5 off give 85 and 15.
TEST(CheckoutTotals, DiscountAmountDueAndTheWholeYuanSettings)
{
    CheckoutSettings none, truncate, round, both;
    truncate.truncateDue = true;
    round.roundDue = true;
    both.truncateDue = both.roundDue = true;
    struct Case {
        const char *name;
        const CheckoutSettings *s;
        const char *dueLines, *gross, *deposit, *off;
        const char *discount, *dueUnrounded, *due;
    };
    // Truncation drops the cents towards zero, so -3.70 becomes -3 where rounding gives -4. With
    // both flags set truncation wins: 123.99 gives 123, not 124.
    const Case cases[] = {
        {"amount off 10 on 150", &none, "150", "150", "0", "10", "10", "140", "140"},
        {"line discounts and amount off", &none, "90", "100", "0", "5", "15", "85", "85"},
        {"truncated", &truncate, "123.45", "123.45", "0", "0", "0", "123.45", "123"},
        {"rounded down", &round, "123.45", "123.45", "0", "0", "0", "123.45", "123"},
        {"rounded half up", &round, "123.50", "123.50", "0", "0", "0", "123.50", "124"},
        {"both flags: truncation", &both, "123.99", "123.99", "0", "0", "0", "123.99", "123"},
        {"deposit above the lines, truncated", &truncate, "50", "50", "53.70", "0", "0", "-3.70", "-3"},
        {"deposit above the lines, rounded", &round, "50", "50", "53.70", "0", "0", "-3.70", "-4"},
        {"deposit above the lines, rounded up", &round, "50", "50", "53.20", "0", "0", "-3.20", "-3"},
        {"deposit above the lines, cents kept", &none, "50", "50", "53.20", "0", "0", "-3.20", "-3.20"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CheckoutTotals t = ComputeCheckoutTotals(*c.s, Y(c.dueLines), Y(c.gross), Y(c.deposit), Y(c.off), 1);
        EXPECT_EQ(t.dueLinesTotal, Y(c.dueLines));
        EXPECT_EQ(t.totalDiscount, Y(c.discount));
        // The unrounded amount keeps its cents under either whole-yuan setting; only amountDue
        // changes.
        EXPECT_EQ(t.amountDueUnrounded, Y(c.dueUnrounded));
        EXPECT_EQ(t.amountDue, Y(c.due));
        // The text follows the rate passed in, here 1, and is not derived from the totals: the row
        // with line discounts of 10 also reads 无.
        EXPECT_EQ(t.rateText, S("无"));
    }
    // the shown rate keeps every digit; only the lines store two decimals
    const struct {
        const char *rate, *shown;
    } rates[] = {{"1", "无"}, {"0.8", "0.8"}, {"0.875", "0.875"}, {"0.125", "0.125"}, {"0.9", "0.9"}, {"0.88", "0.88"}};
    for (const auto &r : rates)
        EXPECT_EQ(ShownRateText(R(r.rate)), S(r.shown)) << r.rate;
}
