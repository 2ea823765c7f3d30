/*
 * Checks decimal arithmetic done on whole numbers, where a value is held as a count of 1/10000 in
 * a qint64, so that 1.5 is 15000. Text and stored values are turned into that count, products,
 * sums and quotients are worked out exactly, and the result is rounded once, with a tie going to
 * the even neighbour. Whatever does not fit is refused: parsing gives an empty optional,
 * arithmetic throws NumberOverflow. The tables of cases carry the worked numbers, many chosen to
 * sit on or beside a tie.
 */
#include "data/decimal.h"
#include "data/money.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {
QString L(const char *s) { return QString::fromLatin1(s); }
}

TEST(Fixed4, ParsesPlainDecimalsUpToFourPlacesBelowOneBillion)
{
    struct Case {
        const char *text;
        qint64 raw;
        const char *shortest;
    };
    // Each case goes from text to raw count and back to the shortest text: \"  12.3400 \" loses
    // its spaces, becomes 123400 and is shown as 12.34. A fifth decimal is accepted when it is
    // zero, as in 1.23450.
    const Case good[] = {
        {"0", 0, "0"},
        {"3", 30000, "3"},
        {"1.5", 15000, "1.5"},
        {".25", 2500, "0.25"},
        {"-2", -20000, "-2"},
        {"+0.0001", 1, "0.0001"},
        {"  12.3400 ", 123400, "12.34"},
        {"1.23450", 12345, "1.2345"},
        {"999999999.9999", 9999999999999, "999999999.9999"},
        {"-999999999", -9999999990000, "-999999999"},
        {"0000000000007", 70000, "7"},   // leading zeros are no magnitude
    };
    for (const Case &c : good) {
        const auto q = Quantity::parse(L(c.text));
        // ASSERT and not EXPECT, since the next lines dereference the optional.
        ASSERT_TRUE(q.has_value()) << c.text;
        EXPECT_EQ(q->raw(), c.raw) << c.text;
        EXPECT_EQ(q->toString(), L(c.shortest)) << c.text;
    }
    // Too many decimals are refused and not rounded: 0.00001 must not quietly become 0. The upper
    // limit is sharp as well, 999999999.9999 being accepted above and 1000000000 refused here.
    const char *bad[] = {
        "",
        " ",
        ".",
        "-",
        "+",
        "1.2.3",
        "1.23456",
        "0.00001",
        "1000000000",
        "-1000000000",
        "1000000000.5",
        "9999999999999999",   // the 16-digit quantity that once wrapped around
        "nan",
        "NaN",
        "inf",
        "-inf",
        "infinity",
        "1e5",
        "1E-2",
        "0x10",
        "1,5",
        "１",
        "2 3",
        "abc",
    };
    for (const char *b : bad)
        EXPECT_FALSE(Quantity::parse(L(b)).has_value()) << b;
}

TEST(Fixed4, StoredRealsComeBackOnTheFourDecimalGrid)
{
    // a REAL column holds what a quantity wrote; sums in SQL carry binary noise
    EXPECT_EQ(Quantity::fromStored(QVariant(0.1 + 0.2)).raw(), 3000);
    // Times 10000 this is 29999.999999, which must go to the nearest count, 30000; cutting off the
    // fraction would give 29999.
    EXPECT_EQ(Quantity::fromStored(QVariant(2.9999999999)).raw(), 30000);
    // An integer is a whole quantity and not a raw count: 4 becomes 40000.
    EXPECT_EQ(Quantity::fromStored(QVariant(qlonglong(4))).raw(), 40000);
    EXPECT_EQ(Quantity::fromStored(QVariant()).raw(), 0);
    EXPECT_EQ(Quantity::fromStored(QVariant(L("1.5"))).raw(), 15000);
    // The two largest are the ends of the range parse() accepts. They have 13 digits and a double
    // keeps at least 15, so rounding to the grid finds the same count again.
    for (const qint64 raw : {qint64(1), qint64(-12345), qint64(9999999999999), qint64(-9999999999999)}) {
        const Quantity q = Quantity::fromRaw(raw);
        EXPECT_EQ(Quantity::fromStored(q.stored()), q) << raw;
    }
    // Converting a double that is not finite or too large to an integer is undefined in C++, so
    // the range has to be tested before the conversion.
    EXPECT_THROW(Quantity::fromStored(QVariant(std::numeric_limits<double>::quiet_NaN())), NumberOverflow);
    EXPECT_THROW(Quantity::fromStored(QVariant(std::numeric_limits<double>::infinity())), NumberOverflow);
    EXPECT_THROW(Quantity::fromStored(QVariant(1e300)), NumberOverflow);
}

TEST(Fixed4, ProductsWithMoneyAreExactAndRoundOnceToCents)
{
    struct Case {
        const char *price, *qty, *amount;
    };
    // The product of two raw counts is in units of 1/100000000, a million to the cent. For 3.35 x
    // 0.1 that is 33500 x 1000 = 33500000, or 33.5 cents, a tie that goes to the even 34.
    const Case cases[] = {
        {"3.35", "0.1", "0.34"},   // 0.335: binary doubles give 0.33499...
        {"0.25", "0.5", "0.12"},   // 0.125, half to even
        {"0.35", "0.5", "0.18"},   // 0.175
        {"2.50", "3", "7.50"},
        {"0.0101", "0.5", "0.01"},   // 0.00505: rounded once, not first to a unit (0.0050 -> 0.00)
        {"12.5", "-1", "-12.50"},
        {"9999999999.9999", "999999999.9999", ""},   // does not fit: refused below
    };
    for (const Case &c : cases) {
        const Money p = *Money::parse(L(c.price));
        const Quantity q = *Quantity::parse(L(c.qty));
        // An empty amount marks a product that must be refused.
        if (*c.amount)
            EXPECT_EQ(p.timesRoundedToCents(q).toString(), L(c.amount)) << c.price << " x " << c.qty;
        else
            EXPECT_THROW(p.timesRoundedToCents(q), NumberOverflow) << c.price << " x " << c.qty;
    }
    // Unlike timesRoundedToCents(), the plain product keeps four decimals, and either factor may
    // come first.
    const Rate eighty = *Rate::parse(L("0.8"));
    EXPECT_EQ((*Money::parse(L("12.3456")) * eighty).raw(), 98765);     // 9.87648 -> nearest unit
    EXPECT_EQ((eighty * *Money::parse(L("0.0001"))).raw(), 1);          // 0.8 of a unit
    EXPECT_EQ((*Rate::parse(L("0.5")) * Money::fromRaw(1)).raw(), 0);   // 0.5 of a unit, half to even
    EXPECT_EQ((*Rate::parse(L("0.5")) * Money::fromRaw(3)).raw(), 2);   // 1.5 units
    EXPECT_THROW(Money::fromRaw(std::numeric_limits<qint64>::max()) * *Rate::parse(L("1.0001")), NumberOverflow);
}

TEST(ProductSum, SumsTheExactProductsAndRoundsOnceToCents)
{
    struct Case {
        std::vector<std::pair<const char *, const char *>> terms;   // amount x factor
        const char *sum;
    };
    // The sum has to stay exact until the end. Two terms of 5.01 x 0.0025 are 0.012525 each;
    // rounded one by one they would give 0.01 + 0.01 = 0.02, but their sum 0.02505 gives 0.03.
    const Case cases[] = {
        {{}, "0.00"},
        {{{"5.01", "0.005"}}, "0.03"},                                       // 0.02505: not 0.0250 -> 0.02
        {{{"5.01", "0.0025"}, {"5.01", "0.0025"}}, "0.03"},                  // two halves of it
        {{{"0.5001", "0.01"}}, "0.01"},                                      // 0.005001
        {{{"0.0001", "0.5"}, {"0.0001", "0.5"}, {"0.01", "0.5"}}, "0.01"},   // 0.0051: each half unit counts
        {{{"0.25", "0.5"}}, "0.12"},                                         // 0.125, half to even
        {{{"2", "1.5"}, {"2", "-1.5"}}, "0.00"},                             // a return cancels its sale
        {{{"5.01", "-0.005"}}, "-0.03"},
    };
    for (const Case &c : cases) {
        ProductSum sum;
        for (const auto &[amount, factor] : c.terms)
            sum.add(*Money::parse(L(amount)), *Fixed4::parse(L(factor)));
        EXPECT_EQ(sum.roundedToCents().toString(), L(c.sum)) << c.sum;
    }
}

TEST(Fixed4, FixedDecimalsRoundHalfToEven)
{
    struct Case {
        qint64 raw;
        int decimals;
        const char *shown;
    };
    // 23450 is 2.345, a tie that falls to the even 2.34, while 23550 rises to 2.36. The last case,
    // -0.0001, rounds to zero and must not show a minus sign.
    const Case cases[] = {
        {20000, 2, "2.00"}, {23450, 2, "2.34"}, {23550, 2, "2.36"},   {-23450, 2, "-2.34"},
        {5000, 0, "0"},     {15000, 0, "2"},    {12345, 4, "1.2345"}, {-1, 2, "0.00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Quantity::fromRaw(c.raw).toFixed(c.decimals), L(c.shown)) << c.raw;
}

TEST(CheckedMoney, SumsAndProductsRefuseInsteadOfWrapping)
{
    const qint64 max = std::numeric_limits<qint64>::max();
    const qint64 min = std::numeric_limits<qint64>::min();
    const Money top = Money::fromRaw(max);
    const Money bottom = Money::fromRaw(min);
    const Money one = Money::fromRaw(1);
    EXPECT_THROW(top + one, NumberOverflow);
    EXPECT_THROW(bottom - one, NumberOverflow);
    // The lowest qint64 has no positive counterpart: its negative is one more than the highest.
    EXPECT_THROW(-bottom, NumberOverflow);
    EXPECT_THROW(top * 2, NumberOverflow);
    // A yuan is 10000 raw units and a cent is 100, so both arguments fit a qint64 but come out
    // about ten times too large once scaled.
    EXPECT_THROW(Money::fromYuan(max / 1000), NumberOverflow);
    EXPECT_THROW(Money::fromCents(max / 10), NumberOverflow);
    // The highest value itself can be reached; only the step beyond it is refused.
    Money sum = top - one;
    sum += one;
    EXPECT_EQ(sum, top);
    EXPECT_THROW(sum += one, NumberOverflow);
    EXPECT_EQ(sum, top);   // a refused sum leaves the value as it was
    EXPECT_THROW(Money::fromDouble(std::numeric_limits<double>::quiet_NaN()), NumberOverflow);
    EXPECT_THROW(Money::fromDouble(std::numeric_limits<double>::infinity()), NumberOverflow);
    // 1e15 times 10000 is 1e19, above the qint64 limit of about 9.22e18.
    EXPECT_THROW(Money::fromDouble(1e15), NumberOverflow);
    EXPECT_EQ(Money::fromDouble(-2.5).raw(), -25000);
    // Caught as a Refusal to show that code handling refusals in general also receives an
    // overflow, with its fixed text.
    try {
        (void)(top + one);
        FAIL();
    } catch (const Refusal &e) {
        EXPECT_EQ(e.message(), kNumberOverflowText);
    }
}

TEST(CheckedMoney, TypedAmountsHaveAtMostTenDigitsBeforeThePoint)
{
    // Money takes ten digits before the point where a Quantity takes nine. Leading zeros do not
    // count, so the fourteen characters of 00000000000012 are simply 12.
    EXPECT_EQ(Money::parse(L("9999999999.99"))->toString(), L("9999999999.99"));
    EXPECT_EQ(Money::parse(L("-9999999999"))->raw(), -99999999990000);
    EXPECT_EQ(Money::parse(L("00000000000012"))->raw(), 120000);
    for (const char *bad : {"10000000000", "99999999999999", "12345678901.5", "nan", "inf", "-inf", "1e3"})
        EXPECT_FALSE(Money::parse(L(bad)).has_value()) << bad;
}

TEST(Fixed4, MarginsAndAveragesAreExactAndRoundOnceToCents)
{
    const auto m = [](const char *t) { return *Money::parse(L(t)); };
    const auto q = [](const char *t) { return *Quantity::parse(L(t)); };
    struct Margin {
        const char *amount, *unit, *factor, *cents;
    };
    // Each case is amount - unit x factor. In the fourth the product is 0.00504899; rounded first
    // to 0.0050 it would leave 0.9950, a tie that goes to 1.00, whereas the exact 0.99495101 gives
    // 0.99.
    const Margin margins[] = {
        {"24", "5", "3", "9.00"},
        {"0.01", "0.005", "1", "0.00"},      // 0.005 to even, not 0.01 less a rounded 0.00
        {"0.03", "0.005", "1", "0.02"},      // 0.025 to even
        {"1", "0.0101", "0.4999", "0.99"},   // 0.99495101: the exact product, never a 1/10000 step first
        {"0", "0.05", "-0.5", "0.02"},       // 0.025 to even
        {"-0.25", "0", "7", "-0.25"},
        {"0", "0.05", "0.5", "-0.02"},   // -0.025 to even
    };
    for (const Margin &c : margins)
        EXPECT_EQ(fmtMoney(DifferenceRoundedToCents(m(c.amount), m(c.unit), q(c.factor))), L(c.cents))
            << c.amount << " - " << c.unit << " x " << c.factor;
    struct Quotient {
        const char *amount, *divisor, *cents;
    };
    // Ties go to the even cent whatever the signs: 0.25 / -2 is -0.125 and gives -0.12, -0.35 / -2
    // is 0.175 and gives 0.18. In 0.0001 / 0.0002 the raw counts are only 1 and 2, yet the result
    // must be 0.50.
    const Quotient quotients[] = {
        {"34", "4", "8.50"},          {"0.25", "2", "0.12"},   {"0.35", "2", "0.18"},   {"10", "3", "3.33"},
        {"-0.25", "2", "-0.12"},      {"0.25", "-2", "-0.12"}, {"-0.35", "-2", "0.18"}, {"1", "0.0003", "3333.33"},
        {"0.0001", "0.0002", "0.50"}, {"0.0001", "4", "0.00"},
    };
    for (const Quotient &c : quotients)
        EXPECT_EQ(fmtMoney(QuotientRoundedToCents(m(c.amount), q(c.divisor))), L(c.cents))
            << c.amount << " / " << c.divisor;
    // Integer division by zero is undefined in C++, so a zero divisor is refused with the same
    // exception as an overflow.
    EXPECT_THROW(QuotientRoundedToCents(m("1"), Quantity(0)), NumberOverflow);
}
