// The goods sales roll-up per item name: quantity and amount summed, the
// average price amount / quantity to even cents, or the amount at quantity 0.
#include "finance/goodssales.h"

#include <gtest/gtest.h>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

SoldLine line(const char *quantity, const char *due)
{
    SoldLine l;
    l.itemName = S("矿泉水");
    l.quantity = *Quantity::parse(S(quantity));
    l.dueAmount = *Money::parse(S(due));
    return l;
}
}

TEST(GoodsSalesRow, LinesOfANameSumAndTheirAverageFollowsTheTotals)
{
    struct Case {
        const char *name;
        std::vector<std::pair<const char *, const char *>> lines;   // quantity, amount
        const char *quantity, *amount, *price;
    };
    const Case cases[] = {
        {"2 and 1 for 10 and 5", {{"2", "10"}, {"1", "5"}}, "3", "15.00", "5.00"},
        {"0.25 over 2 is 0.125, to the even 0.12", {{"2", "0.25"}}, "2", "0.25", "0.12"},
        {"0.35 over 2 is 0.175, to the even 0.18", {{"2", "0.35"}}, "2", "0.35", "0.18"},
        {"10 over 3", {{"1", "3"}, {"2", "7"}}, "3", "10.00", "3.33"},
        {"a fractional quantity", {{"0.5", "1"}, {"0.25", "1"}}, "0.75", "2.00", "2.67"},
        {"a return to exactly 0: the price is the amount", {{"1", "5"}, {"-1", "-3"}}, "0", "2.00", "2.00"},
        {"a return line alone", {{"-1", "-5"}}, "-1", "-5.00", "5.00"},
        {"a gift line: amount 0", {{"2", "0"}}, "2", "0.00", "0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GoodsSalesRow row{S("矿泉水"), {}, {}, {}};
        for (const auto &[q, d] : c.lines)
            AddToSalesRow(row, line(q, d));
        EXPECT_EQ(row.soldQuantity, *Quantity::parse(S(c.quantity)));
        EXPECT_EQ(fmtMoney(row.salesAmount), S(c.amount));
        EXPECT_EQ(fmtMoney(row.avgPrice), S(c.price));
        EXPECT_EQ(row.avgPrice, row.avgPrice.roundedToCents());
    }
}
