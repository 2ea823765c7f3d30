/*
 * Checks how typed settings text becomes an exact amount, rate or number, or is refused with a
 * message that quotes the text. Amounts round what lies beyond four decimals, while rates refuse
 * it. ShortestText goes the other way, from the stored count back to text without trailing zeros.
 */
#include "data/errors.h"
#include "data/numbers.h"

#include <gtest/gtest.h>

namespace {
QString L(const char *s) { return QString::fromLatin1(s); }
}

TEST(SettingsNumbers, AmountsAreExactRoundedBeyondFourDecimalsAndLimitedToTenDigits)
{
    struct Case {
        const char *typed;
        qint64 raw;
    };
    // 1.00005 is 10000.5 units and goes to the even 10000; 1.00015 is 10001.5 and goes to 10002;
    // 1.000050001 is past the half and goes up.
    const Case good[] = {
        {"", 0},
        {"12.5", 125000},
        {"9999999999.9999", 99999999999999},
        // beyond four decimals: to the nearest unit, halves to even
        {"1.00004", 10000},
        {"1.00006", 10001},
        {"1.00005", 10000},
        {"1.00015", 10002},
        {"1.000050001", 10001},
        {"-1.00015", -10002},
        {"0.99999", 10000},
    };
    for (const Case &c : good)
        EXPECT_EQ(Numbers::ParseAmount(L(c.typed)).raw(), c.raw) << c.typed;
    // 9999999999.99995 has ten whole digits as typed, but rounding would carry it to eleven, so it
    // is refused too.
    for (const char *bad :
         {".", "1.2.3", "10000000000", "99999999999999", "9999999999.99995", "nan", "inf", "1e3", "1.0000x", "abc"}) {
        // Caught by hand instead of with EXPECT_THROW, since the wording of the refusal is checked
        // as well.
        try {
            Numbers::ParseAmount(L(bad));
            ADD_FAILURE() << bad << " was taken";
        } catch (const Refusal &e) {
            EXPECT_EQ(e.message(), QStringLiteral("'%1'不是有效的数值！").arg(L(bad))) << bad;
        }
    }
}

TEST(SettingsNumbers, RatesAndNumbersAreExactWithTheirDefaults)
{
    EXPECT_EQ(Numbers::ParseRate(L("")), 1);
    EXPECT_EQ(Numbers::ParseRate(L(""), 0), 0);
    EXPECT_EQ(Numbers::ParseRate(L("0.8")).raw(), 8000);
    EXPECT_EQ(Numbers::ParseNumber(L("999999999.9999")).raw(), 9999999999999);
    EXPECT_FALSE(Numbers::RateAboveOne(*Rate::parse(L("1.0000"))));
    EXPECT_TRUE(Numbers::RateAboveOne(*Rate::parse(L("1.0001"))));
    for (const char *bad : {"1000000000", "0.00001", "nan", "inf", "-inf", "1e-3", ".", "0.8.1"})
        EXPECT_THROW(Numbers::ParseRate(L(bad)), Refusal) << bad;
    EXPECT_EQ(Numbers::ShortestText(*Rate::parse(L("0.8750"))), L("0.875"));
    EXPECT_EQ(Numbers::ShortestText(Money::fromRaw(-5000)), L("-0.5"));
    // The smallest 64-bit value has no positive counterpart, so the text can't be made by negating
    // the count first.
    EXPECT_EQ(Numbers::ShortestText(Money::fromRaw(std::numeric_limits<qint64>::min())), L("-922337203685477.5808"));
}
