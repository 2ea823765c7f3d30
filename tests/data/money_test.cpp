/*
 * Checks that money is held exactly, as a whole count of ten-thousandths of a yuan, from typed
 * text through rounding to SQL. The plain tests turn decimal text into raw counts and round them
 * to cents, halves to even. The fixture test binds Money values to an integer column and reads
 * SQLite's sum back through fromRaw, so both sides must share the same unit.
 */
#include "data/decimal.h"
#include "data/money.h"
#include "fixture.h"

#include <gtest/gtest.h>

TEST(Money, ParsesAndFormatsExactly)
{
    struct Case {
        const char *text;
        qint64 raw;
        const char *shown;
    };
    // Parsing keeps what the two-decimal display hides: 0.0001 gives raw 1 though it is shown as
    // 0.00.
    const Case cases[] = {
        {"0.10", 1000, "0.10"}, {"12", 120000, "12.00"}, {"-3.5", -35000, "-3.50"},
        {"0.0001", 1, "0.00"},  {".5", 5000, "0.50"},    {"1.23450", 12345, "1.23"},
    };
    for (const Case &c : cases) {
        const auto m = Money::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(m.has_value()) << c.text;
        EXPECT_EQ(m->raw(), c.raw) << c.text;
        EXPECT_EQ(m->toString(), QString::fromLatin1(c.shown)) << c.text;
    }
    // A fifth decimal is refused when it carries value (1.23456), while the trailing zero of
    // 1.23450 above is taken.
    for (const char *bad : {"", "abc", "1.2.3", "1.23456", "-", "1e5"})
        EXPECT_FALSE(Money::parse(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(Money, RoundsCentsHalfToEven)
{
    struct Case {
        qint64 raw;
        const char *cents;
    };
    // 23450 is 2.3450, halfway between 2.34 and 2.35, and goes to the even cent 2.34; 23451 is
    // past the half and goes up.
    const Case cases[] = {
        {23450, "2.34"}, {23550, "2.36"},   {23451, "2.35"},   {1250, "0.12"},
        {1350, "0.14"},  {-23450, "-2.34"}, {-23550, "-2.36"},
    };
    for (const Case &c : cases) {
        // Two ways to the same text: rounding first and then printing, and the display helper.
        // They must not drift apart.
        EXPECT_EQ(Money::fromRaw(c.raw).roundedToCents().toString(), QString::fromLatin1(c.cents)) << c.raw;
        EXPECT_EQ(fmtMoney(Money::fromRaw(c.raw)), QString::fromLatin1(c.cents)) << c.raw;
    }
    // line amounts: quantity x price
    EXPECT_EQ(
        Money::parse(QStringLiteral("0.25"))->timesRoundedToCents(*Quantity::parse(QStringLiteral("0.5"))).toString(),
        QStringLiteral("0.12"));
    EXPECT_EQ(Money::parse(QStringLiteral("2.50"))->timesRoundedToCents(3).toString(), QStringLiteral("7.50"));
    // 3.35 x 0.1 is 0.335, again a half, which goes up to the even 0.34.
    EXPECT_EQ(
        Money::parse(QStringLiteral("3.35"))->timesRoundedToCents(*Quantity::parse(QStringLiteral("0.1"))).toString(),
        QStringLiteral("0.34"));
    EXPECT_EQ(Money::parse(QStringLiteral("12.99"))->truncatedToYuan().toString(), QStringLiteral("12.00"));
}

class MoneyInSql : public DbTest {};

TEST_F(MoneyInSql, StoredAndSummedExactly)
{
    db().exec(QStringLiteral("create temp table m (v integer)"));
    db().exec(QStringLiteral("insert into m values (:v)"),
              {{QStringLiteral("v"), QVariant::fromValue(*Money::parse(QStringLiteral("0.10")))}});
    db().exec(QStringLiteral("insert into m values (:v)"),
              {{QStringLiteral("v"), QVariant::fromValue(*Money::parse(QStringLiteral("0.20")))}});
    // The column holds raw counts, 1000 + 2000, so the sum of 3000 goes back through fromRaw
    // without passing a floating-point value.
    const Money sum = Money::fromRaw(one(QStringLiteral("select coalesce(sum(v),0) from m")).toLongLong());
    EXPECT_EQ(sum, *Money::parse(QStringLiteral("0.30")));
    // Here SQLite does the comparison, so the bound Money must arrive as an integer; a text
    // parameter would never equal the integer sum.
    EXPECT_EQ(one(QStringLiteral("select sum(v) = :t from m"),
                  {{QStringLiteral("t"), QVariant::fromValue(*Money::parse(QStringLiteral("0.30")))}})
                  .toLongLong(),
              1);
}
