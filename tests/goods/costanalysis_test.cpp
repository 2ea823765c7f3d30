// The cost analysis per item: its sums, average price, cost of sales and gross
// profit after each line, exact and rounded once to cents half to even.
#include "goods/costanalysis.h"

#include <gtest/gtest.h>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }
Money M(const char *t) { return *Money::parse(S(t)); }
Quantity Q(const char *t) { return *Quantity::parse(S(t)); }

struct LineSpec {
    const char *quantity, *price, *rate, *due;
};
SoldLine lineOf(const LineSpec &l)
{
    SoldLine s;
    s.itemCode = S("101");
    s.itemName = S("矿泉水");
    s.quantity = Q(l.quantity);
    s.unitPrice = M(l.price);
    s.discountRate = *Rate::parse(S(l.rate));
    s.dueAmount = M(l.due);
    return s;
}

struct After {
    const char *quantity, *amount, *avg, *cost, *profit;
};
struct Case {
    const char *name;
    const char *unitCost;
    std::vector<std::pair<LineSpec, After>> lines;   // each line and the row after it
};
}

TEST(CostAnalysisRow, EachLineLeavesSumsAverageCostAndProfitExactToTheCent)
{
    const Case cases[] = {
        {"the worked example: 3 x 10.00 at 0.8, then one more at 10.00", "5",
         {{{"3", "10", "0.8", "24"}, {"3", "24.00", "8.00", "15.00", "9.00"}},
          {{"1", "10", "1", "10"}, {"4", "34.00", "8.50", "20.00", "14.00"}}}},
        {"the first line's price x rate to even: 0.125 and 0.175", "0.05",
         {{{"0.5", "0.25", "0.5", "0.1"}, {"0.5", "0.10", "0.12", "0.02", "0.08"}}}},
        {"0.175 to even is 0.18; cost 1.5 x 0.05 = 0.075 to 0.08; profit 0.025 to 0.02", "0.05",
         {{{"1.5", "0.35", "0.5", "0.1"}, {"1.5", "0.10", "0.18", "0.08", "0.02"}}}},
        {"the profit is rounded once, not the amount less a rounded cost", "0.005",
         {{{"1", "0.01", "1", "0.01"}, {"1", "0.01", "0.01", "0.00", "0.00"}}}},
        {"the cost is rounded once from the exact product 0.00504899", "0.0101",
         {{{"0.4999", "1", "1", "1"}, {"0.4999", "1.00", "1.00", "0.01", "0.99"}}}},
        {"the average after more lines is amount / quantity to even", "1",
         {{{"1", "0.25", "1", "0.25"}, {"1", "0.25", "0.25", "1.00", "-0.75"}},
          {{"1", "0", "1", "0"}, {"2", "0.25", "0.12", "2.00", "-1.75"}},
          {{"1", "0.1", "1", "0.1"}, {"3", "0.35", "0.12", "3.00", "-2.65"}}}},
        {"a return that brings the quantity to exactly 0: the average is 0", "4",
         {{{"2", "5", "1", "10"}, {"2", "10.00", "5.00", "8.00", "2.00"}},
          {{"-2", "5", "1", "-8"}, {"0", "2.00", "0.00", "0.00", "2.00"}}}},
        {"negative sums round to even as well", "0",
         {{{"1", "1", "1", "1"}, {"1", "1.00", "1.00", "0.00", "1.00"}},
          {{"-3", "0.125", "1", "-1.25"}, {"-2", "-0.25", "0.12", "0.00", "-0.25"}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CostItem item{S("饮料"), S("矿泉水"), S("瓶"), M(c.unitCost), true};
        CostAnalysisRow row;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const auto &[line, after] = c.lines[i];
            SCOPED_TRACE(i);
            if (i == 0)
                row = StartCostRow(S("101"), item, lineOf(line));
            else
                AddToCostRow(row, lineOf(line));
            EXPECT_EQ(row.soldQuantity, Q(after.quantity));
            EXPECT_EQ(fmtMoney(row.salesAmount), S(after.amount));
            EXPECT_EQ(fmtMoney(row.avgPrice), S(after.avg));
            EXPECT_EQ(fmtMoney(row.salesCost), S(after.cost));
            EXPECT_EQ(fmtMoney(row.grossProfit), S(after.profit));
            for (Money m : {row.avgPrice, row.salesCost, row.grossProfit})
                EXPECT_EQ(m, m.roundedToCents());   // stored as the cents shown
        }
        EXPECT_EQ(row.unitCost, M(c.unitCost));
        EXPECT_EQ(row.categoryName, S("饮料"));
        EXPECT_TRUE(row.stockTracked);
    }
}

TEST(CostAnalysisRow, TheFiltersActOnCategoryNameAndStockTracking)
{
    const auto row = [](const char *code, const char *category, const char *name, bool tracked) {
        CostAnalysisRow r;
        r.itemCode = S(code);
        r.categoryName = S(category);
        r.itemName = S(name);
        r.stockTracked = tracked;
        return r;
    };
    const QVector<CostAnalysisRow> rows{row("1", "饮料", "矿泉水", true), row("2", "饮料", "Cola 100%", false),
                                        row("3", "服务", "毛巾租用", false), row("4", "器材", "球拍", true)};
    struct F {
        const char *category, *name;
        bool stockOnly;
        QStringList codes;
    };
    const F cases[] = {
        {"所有项目", "", false, {"1", "2", "3", "4"}},
        {"饮料", "", false, {"1", "2"}},
        {"所有项目", " cola ", false, {"2"}},   // trimmed, without regard to case
        {"所有项目", "%", false, {"2"}},        // literal: a wildcard matches only itself
        {"所有项目", "", true, {"1", "4"}},     // stock-tracked, whatever else
        {"饮料", "", true, {"1"}},
        {"服务", "矿", false, {}},
    };
    for (const F &f : cases) {
        SCOPED_TRACE(std::string(f.category) + "/" + f.name);
        QStringList codes;
        for (const CostAnalysisRow &r : FilterCostRows(rows, S(f.category), S(f.name), f.stockOnly))
            codes << r.itemCode;
        EXPECT_EQ(codes, f.codes);
    }
}
