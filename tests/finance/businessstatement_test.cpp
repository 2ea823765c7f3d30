// The business statement: its rows in layout order, the amounts of the range
// and of all time, the profit rate, the label colours and the row details.
#include "finance/businessstatement.h"
#include "financefixture.h"

using namespace TestFinance;

namespace {
class BusinessStatementTest : public DbTest {
protected:
    QVector<StatementRow> statement(const char *from, const char *to)
    {
        return BuildBusinessStatement(db(), DayRangeFromTyped(S(from), S(to)));
    }
    static QStringList labels(const QVector<StatementRow> &rows)
    {
        QStringList l;
        for (const StatementRow &r : rows)
            l << r.label;
        return l;
    }
    static const StatementRow *find(const QVector<StatementRow> &rows, const char *label)
    {
        for (const StatementRow &r : rows)
            if (r.label == S(label))
                return &r;
        return nullptr;
    }
};

TEST_F(BusinessStatementTest, TheProfitRateIsRoundedHalfToEvenFromTheCents)
{
    struct Case {
        const char *income, *profit, *rate;
    };
    const Case cases[] = {
        {"200", "24.69", "12.34%"},   // 1234.5 basis points: to even, down
        {"200", "24.71", "12.36%"},   // 1235.5: to even, up
        {"100", "3.125", "3.12%"},    // the profit taken to cents first: 3.12
        {"100", "0", "0.00%"},          {"100", "-5", "-5.00%"},
        {"-100", "-30", "30.00%"},   // a negative income still gives a rate
        {"-200", "24.69", "-12.34%"},   {"0", "50", "暂时无法统计"},
        {"0.004", "1", "暂时无法统计"},   // no whole cent of income
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProfitRateText(Y(c.income), Y(c.profit)), S(c.rate)) << c.income << " " << c.profit;
}

TEST_F(BusinessStatementTest, AnEmptyRangeGivesZerosAndNoRate)
{
    const QVector<StatementRow> rows = statement("2026-12-01", "2026-12-21");
    const QStringList expected{S("[收入类]"),   S("  销售收入"), S("  其它收入"), S("[支出类]"),
                               S("  销售成本"), S("  其它支出"), S("[总利润]"),   S("  利润率")};
    EXPECT_EQ(labels(rows), expected);
    for (const StatementRow &r : rows) {
        const QString zero = r.label == S("  利润率") ? kNoProfitRate : S("0.00");
        EXPECT_EQ(r.period, zero) << r.label.toStdString();
        EXPECT_EQ(r.cumulative, zero) << r.label.toStdString();
    }
    EXPECT_EQ(StatementRowSet(db()).size(), 8);
}

TEST_F(BusinessStatementTest, EntriesAndBillsFillTheRangeAndAllTimeColumns)
{
    AddItemType(db(), FinanceKind::Income, S("场租"), QString());
    AddItemType(db(), FinanceKind::Income, S("未用"), QString());   // no entry: no row
    AddItemType(db(), FinanceKind::Income, S("冲平"), QString());   // adds up to 0: no row
    AddItemType(db(), FinanceKind::Income, S("旧账"), QString());   // only outside the range: 0.00 in range
    AddItemType(db(), FinanceKind::Expense, S("房租"), QString());
    AddItemType(db(), FinanceKind::Expense, S("场租"), QString());   // a name of both kinds
    income(db(), "2026-12-10", "场租", "300");
    income(db(), "2026-12-10", "冲平", "5");
    income(db(), "2026-12-11", "冲平", "-5");
    income(db(), "2026-11-01", "旧账", "40");
    expense(db(), "2026-12-21", "房租", "100");
    expense(db(), "2026-12-22", "房租", "1000");   // after the range
    expense(db(), "2026-12-15", "场租", "20");
    rechargeAt(db(), S("M1"), "2026-12-01 00:00:00", "200");
    rechargeAt(db(), S("M1"), "2026-12-21 23:59:59", "100.5");
    rechargeAt(db(), S("M1"), "2026-12-22 00:00:00", "7");

    const QVector<StatementRow> rows = statement("2026-12-01", "2026-12-21");
    struct Expected {
        const char *label, *period, *cumulative;
    };
    // income R: 300.50 + 300 = 600.50; A: 307.50 + 340 = 647.50
    // expenditure R: 0 + 120 = 120; A: 1120
    const Expected expected[] = {
        {"[收入类]", "600.50", "647.50"},    {"  销售收入", "300.50", "307.50"}, {"  其它收入", "300.00", "340.00"},
        {"    场租", "280.00", "280.00"},   // every entry of the name, the expense included
        {"    旧账", "0.00", "40.00"},       {"[支出类]", "120.00", "1120.00"},  {"  销售成本", "0.00", "0.00"},
        {"  其它支出", "120.00", "1120.00"}, {"    房租", "100.00", "1100.00"},  {"    场租", "-280.00", "-280.00"},
        {"[总利润]", "480.50", "-472.50"},   {"  利润率", "80.02%", "-72.97%"},
    };
    ASSERT_EQ(rows.size(), int(std::size(expected))) << labels(rows).join(S("|")).toStdString();
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].label, S(expected[i].label)) << i;
        EXPECT_EQ(rows[i].period, S(expected[i].period)) << expected[i].label;
        EXPECT_EQ(rows[i].cumulative, S(expected[i].cumulative)) << expected[i].label;
    }
    // read back in insertion order
    const QVector<StatementRow> stored = StatementRows(db());
    ASSERT_EQ(stored.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(stored[i].label, rows[i].label);
    // a second run replaces the rows
    statement("2026-12-22", "2026-12-22");
    EXPECT_EQ(StatementRowSet(db()).size(), rows.size());
}

TEST_F(BusinessStatementTest, LabelsAreColouredByTheirRole)
{
    struct Case {
        const char *label;
        StatementColour colour;
    };
    const Case cases[] = {
        {"[收入类]", StatementColour::Red},    {"[支出类]", StatementColour::Red},
        {"[总利润]", StatementColour::Red},    {"  利润率", StatementColour::Navy},
        {"  销售收入", StatementColour::Navy}, {"  其它收入", StatementColour::Navy},
        {"  销售成本", StatementColour::Navy}, {"  其它支出", StatementColour::Navy},
        {"    房租", StatementColour::Black},  {"销售收入", StatementColour::Black},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StatementLabelColour(S(c.label)), c.colour) << c.label;
}

TEST_F(BusinessStatementTest, ARowsDetailListsTheEntriesOrBillsBehindIt)
{
    AddItemType(db(), FinanceKind::Income, S("场租"), QString());
    AddItemType(db(), FinanceKind::Expense, S("场租"), QString());
    AddItemType(db(), FinanceKind::Expense, S("房租"), QString());
    income(db(), "2026-12-10", "场租", "300");
    expense(db(), "2026-12-15", "场租", "20");
    expense(db(), "2026-12-11", "房租", "100");
    rechargeAt(db(), S("M1"), "2026-12-05 08:00:00", "200");
    const DayRange range = DayRangeFromTyped(S("2026-12-01"), S("2026-12-21"));

    struct Case {
        const char *label;
        QStringList names;
        QList<Money> amounts;
    };
    const Case cases[] = {
        {"  其它收入", {S("场租")}, {Y("300")}},
        {"  其它支出", {S("房租"), S("场租")}, {Y("100"), Y("20")}},
        {"    房租", {S("房租")}, {Y("100")}},
        // a name of both kinds shows the income detail: every entry of the name as stored
        {"    场租", {S("场租"), S("场租")}, {Y("300"), Y("-20")}},
        {"[总利润]", {}, {}},
        {"  利润率", {}, {}},
    };
    for (const Case &c : cases) {
        const auto detail = StatementDetail(db(), range, S(c.label));
        ASSERT_TRUE(detail) << c.label;
        EXPECT_EQ(detail->columns, (QStringList{S("日期"), S("项目名称"), S("金额"), S("经办人")}));
        EXPECT_EQ(detail->texts(S("项目名称")), c.names) << c.label;
        QList<Money> amounts;
        for (int i = 0; i < detail->size(); ++i)
            amounts << detail->money(i, S("金额"));
        EXPECT_EQ(amounts, c.amounts) << c.label;
    }
    const auto revenue = StatementDetail(db(), range, S("  销售收入"));
    ASSERT_TRUE(revenue);
    ASSERT_EQ(revenue->size(), 1);
    EXPECT_EQ(revenue->text(0, S("日期")), S("2026-12-05 08:00:00"));
    EXPECT_EQ(revenue->money(0, S("金额")), Y("200"));
    EXPECT_FALSE(StatementDetail(db(), range, S("    不存在")));
}
}

namespace {
TEST_F(BusinessStatementTest, SalesCostsAreTakenToCentsHalfToEvenAtTheCurrentUnitCost)
{
    goodsItem(db(), "G1", "饮料", "0.005");   // half a cent a piece
    goodsItem(db(), "G2", "毛巾", "2");
    billAt(db(), "2026-12-10 10:00:00", CheckoutState::Paid, "0", {{"G1", "1"}});
    billAt(db(), "2026-12-15 10:00:00", CheckoutState::Paid, "0", {{"G1", "3"}, {"G2", "1.5"}});
    billAt(db(), "2026-12-20 10:00:00", CheckoutState::Free, "0", {{"G2", "1"}});

    struct Case {
        const char *from, *to, *cost;
    };
    const Case cases[] = {
        {"2026-12-10", "2026-12-10", "0.00"},   // 0.5 cent: to even, down
        {"2026-12-15", "2026-12-15", "3.02"},   // 1.5 cents to 2, and 3.00
        {"2026-12-01", "2026-12-21", "5.02"},   // 2 cents of G1 exactly, and 5.00
    };
    for (const Case &c : cases) {
        const QVector<StatementRow> rows = statement(c.from, c.to);
        EXPECT_EQ(find(rows, "  销售成本")->period, S(c.cost)) << c.from;
        EXPECT_EQ(find(rows, "[支出类]")->period, S(c.cost)) << c.from;
        EXPECT_EQ(find(rows, "  销售成本")->cumulative, S("5.02"));   // sold totals 4 x 0.005 and 2.5 x 2
    }
    // a free bill counts with its stored paid amount; the rows add up in cents
    const QVector<StatementRow> rows = statement("2026-12-01", "2026-12-21");
    const Money revenue = Money::parse(find(rows, "  销售收入")->period).value();
    EXPECT_EQ(Money::parse(find(rows, "[总利润]")->period).value(), revenue - Y("5.02"));

    // the current unit cost prices past ranges; a line whose item is gone drops out
    goodsItem(db(), "G2", "毛巾", "4");
    EXPECT_EQ(find(statement("2026-12-15", "2026-12-15"), "  销售成本")->period, S("6.02"));
    Goods::DeleteItem(db(), S("G2"));
    const QVector<StatementRow> without = statement("2026-12-01", "2026-12-21");
    EXPECT_EQ(find(without, "  销售成本")->period, S("0.02"));
    const auto detail = StatementDetail(db(), DayRangeFromTyped(S("2026-12-01"), S("2026-12-21")), S("  销售成本"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->texts(S("项目名称")), (QStringList{S("饮料"), S("饮料")}));
}
}

namespace {
TEST_F(BusinessStatementTest, TheSalesCostIsTheExactSumOfTheProductsRoundedOnce)
{
    // 0.01 x 0.5001 = 0.005001: a product taken to 1/10000 first (0.0050)
    // would round to even, 0.00; the exact sum rounds once to 0.01
    goodsItem(db(), "G1", "饮料", "0.5001");
    billAt(db(), "2026-12-10 10:00:00", CheckoutState::Paid, "100", {{"G1", "0.01"}});
    const QVector<StatementRow> rows = statement("2026-12-10", "2026-12-10");
    ASSERT_EQ(find(rows, "  销售收入")->period, S("100.01"));
    for (const auto &[label, text] :
         {std::pair{"  销售成本", "0.01"}, {"[支出类]", "0.01"}, {"[总利润]", "100.00"}, {"  利润率", "99.99%"}}) {
        EXPECT_EQ(find(rows, label)->period, S(text)) << label;
        EXPECT_EQ(find(rows, label)->cumulative, S(text)) << label;   // the sold total is the same 0.01
    }
    // the detail line's cost is the same product rounded once to cents
    const auto detail = StatementDetail(db(), DayRangeFromTyped(S("2026-12-10"), S("2026-12-10")), S("  销售成本"));
    ASSERT_TRUE(detail);
    ASSERT_EQ(detail->size(), 1);
    EXPECT_EQ(detail->money(0, S("金额")), Y("0.01"));
}
}

namespace {
TEST_F(BusinessStatementTest, EntriesCountUnderTheirTypeWhateverTheCaseOfItsLatinLetters)
{
    // the entries' names compare as their column does: ASCII letters without
    // regard to case, every other character as it is
    AddItemType(db(), FinanceKind::Income, S("VIP场"), QString());
    AddItemType(db(), FinanceKind::Expense, S("vip场"), QString());     // the same name, of the other kind
    AddItemType(db(), FinanceKind::Income, S("ｖｉｐ场"), QString());   // full-width letters: another name
    income(db(), "2026-12-10", "vip场", "10");
    income(db(), "2026-12-21", "VIP场", "20");
    income(db(), "2026-11-30", "Vip场", "5");   // before the range
    expense(db(), "2026-12-01", "VIP场", "3");
    income(db(), "2026-12-11", "ｖｉｐ场", "7");
    const QVector<StatementRow> rows = statement("2026-12-01", "2026-12-21");
    struct Expected {
        const char *label, *period, *cumulative;
    };
    const Expected expected[] = {
        {"  其它收入", "37.00", "42.00"}, {"    VIP场", "27.00", "32.00"},   {"    ｖｉｐ场", "7.00", "7.00"},
        {"  其它支出", "3.00", "3.00"},   {"    vip场", "-27.00", "-32.00"},
    };
    for (const Expected &e : expected) {
        const StatementRow *row = find(rows, e.label);
        ASSERT_NE(row, nullptr) << e.label;
        EXPECT_EQ(row->period, S(e.period)) << e.label;
        EXPECT_EQ(row->cumulative, S(e.cumulative)) << e.label;
    }
    // the all-time amounts alone agree with the statement's column
    const StatementAmounts all = AllTimeAmounts(db());
    EXPECT_EQ(all.otherIncome, Y("42"));
    EXPECT_EQ(all.otherExpenses, Y("3"));
    const StatementAmounts range = RangeAmounts(db(), DayRangeFromTyped(S("2026-12-01"), S("2026-12-21")));
    EXPECT_EQ(range.otherIncome, Y("37"));
    EXPECT_EQ(range.otherExpenses, Y("3"));
}
}
