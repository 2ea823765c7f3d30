// The expense/income summary per item name and the entries behind an item.
#include "finance/financesummary.h"
#include "financefixture.h"

#include "data/period.h"

using namespace TestFinance;

namespace {
class FinanceSummaryTest : public DbTest {
protected:
    // An unreadable date makes DayRangeFromTyped throw a Refusal out of this helper; the test of
    // bad ranges relies on that.
    DayRange range(const char *from, const char *to) { return DayRangeFromTyped(S(from), S(to)); }
};

TEST_F(FinanceSummaryTest, EntriesOfOneNameAddUpWithTheKindAndNoteOfTheNewestEntry)
{
    // The name 工资 exists as a type of both kinds with different notes. The row's kind decides
    // which note it gets, so a lookup by name alone could bring back 代收 for an expense.
    AddItemType(db(), FinanceKind::Expense, S("工资"), S("员工工资"));
    AddItemType(db(), FinanceKind::Income, S("工资"), S("代收"));
    AddItemType(db(), FinanceKind::Expense, S("房租"), S("月租"));
    expense(db(), "2026-12-19", "房租", "300");
    expense(db(), "2026-12-20", "房租", "200");   // two expenses, one row
    income(db(), "2026-12-18", "工资", "100");
    // 100 - 30 leaves +70, yet the row is an expense: the kind comes from the newest entry and not
    // from the sign of the total.
    expense(db(), "2026-12-20", "工资", "30");   // later-dated: kind 费用
    income(db(), "2026-12-20", "杂项", "8");     // no type of that name
    income(db(), "2026-12-25", "场租", "999");   // outside the range

    const RowSet rows = BuildFinanceSummary(db(), range("2026-12-01", "2026-12-21"), SummaryKind::All);
    struct Expected {
        const char *name, *total, *kind, *note;
    };
    // newest date first; on the same date the entry stored last first
    const Expected expected[] = {
        {"杂项", "8", "收入", ""},
        {"工资", "70", "费用", "员工工资"},
        {"房租", "-500", "费用", "月租"},
    };
    // The three names share 2026-12-20 as their newest date, so the order rests on storing alone:
    // 杂项 went in last, 工资 before it, 房租 first. The entry of 2026-12-25 must not add a fourth row.
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows.text(i, S("项目名称")), S(expected[i].name)) << i;
        EXPECT_EQ(rows.money(i, S("总金额")), Y(expected[i].total)) << i;
        EXPECT_EQ(rows.text(i, S("项目类型")), S(expected[i].kind)) << i;
        EXPECT_EQ(rows.text(i, S("附加说明")), S(expected[i].note)) << i;
    }
    // Building the summary also writes it to this table, one row per name.
    EXPECT_EQ(count(S("费用收入汇总")), 3);
}

TEST_F(FinanceSummaryTest, TheKindFilterTakesOnlyThatKindsEntries)
{
    income(db(), "2026-12-21", "工资", "100");
    expense(db(), "2026-12-21", "工资", "30");
    expense(db(), "2026-12-21", "房租", "40");
    struct Case {
        SummaryKind kind;
        QStringList names;
        QList<Money> totals;
    };
    // The filter works on the entries before they are summed: 工资 is -30 as an expense, 100 as an
    // income and 100 - 30 = 70 for both. Filtering finished rows by their kind would give 70 under
    // expenses and lose the income altogether.
    const Case cases[] = {
        {SummaryKind::Expense, {S("房租"), S("工资")}, {Y("-40"), Y("-30")}},
        {SummaryKind::Income, {S("工资")}, {Y("100")}},
        {SummaryKind::All, {S("房租"), S("工资")}, {Y("-40"), Y("70")}},
    };
    for (const Case &c : cases) {
        const RowSet rows = BuildFinanceSummary(db(), range("2026-12-21", "2026-12-21"), c.kind);
        EXPECT_EQ(rows.texts(S("项目名称")), c.names);
        QList<Money> totals;
        for (int i = 0; i < rows.size(); ++i)
            totals << rows.money(i, S("总金额"));
        // Whole lists are compared, so a surplus row or a changed order fails as well as a wrong
        // sum.
        EXPECT_EQ(totals, c.totals);
    }
}

TEST_F(FinanceSummaryTest, EqualDatesAlwaysGiveTheSameOrderAndKind)
{
    // the same date for both kinds of one name: the entry stored last wins every time
    income(db(), "2026-12-21", "退款", "10");
    expense(db(), "2026-12-21", "退款", "4");
    // Repeated runs must agree, and each must replace the rows of the one before: added up, the
    // second run would no longer give 6.
    for (int run = 0; run < 3; ++run) {
        const RowSet rows = BuildFinanceSummary(db(), OneDay(QDate(2026, 12, 21)), SummaryKind::All);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.text(0, S("项目类型")), S("费用"));
        EXPECT_EQ(rows.money(0, S("总金额")), Y("6"));
    }
    // Entries of one day come with the last stored first, the same rule that gives the summary row
    // its kind.
    const RowSet entries = FinanceEntriesOf(db(), OneDay(QDate(2026, 12, 21)), S("退款"));
    EXPECT_EQ(entries.columns, (QStringList{S("日期"), S("金额"), S("经办人"), S("操作员"), S("备注")}));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.money(0, S("金额")), Y("-4"));
    EXPECT_EQ(entries.money(1, S("金额")), Y("10"));
}

TEST_F(FinanceSummaryTest, RangesIncludeBothEndsAndRefuseWhatIsNotADate)
{
    income(db(), "2026-12-01", "场租", "1");
    income(db(), "2026-12-31", "场租", "2");
    income(db(), "2027-01-01", "场租", "4");
    // 1 + 2 = 3: the first and the last day both count, while the 4 of the next day stays out.
    EXPECT_EQ(BuildFinanceSummary(db(), range("2026-12-01", "2026-12-31"), SummaryKind::All).money(0, S("总金额")),
              Y("3"));
    EXPECT_EQ(FinanceEntriesOf(db(), range("2026-12-01", "2026-12-31"), S("场租")).size(), 2);
    // A range whose end lies before its start is not refused. It matches no entry, and the build
    // still clears the table, which held a row from the call above.
    EXPECT_TRUE(BuildFinanceSummary(db(), range("2026-12-31", "2026-12-01"), SummaryKind::All).isEmpty());
    EXPECT_EQ(count(S("费用收入汇总")), 0);

    struct Case {
        const char *from, *to;
        QString text;
        int field;
    };
    // Each case has one bad end, and the refusal must name that end's text and field. 2026 is no
    // leap year, so 02-29 does not exist.
    const Case cases[] = {
        {"2026-13-01", "2026-12-31", kBadPeriodStart, PeriodFromDateField},
        {"", "2026-12-31", kBadPeriodStart, PeriodFromDateField},
        {"2026-12-01", "2026-02-29", kBadPeriodEnd, PeriodToDateField},
    };
    for (const Case &c : cases) {
        try {
            range(c.from, c.to);
            // Reached only if nothing was thrown; the failure is noted and the remaining cases
            // still run.
            ADD_FAILURE() << c.from << " " << c.to;
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, c.text);
            EXPECT_EQ(r.field, c.field);
        }
    }
}
}

namespace {
TEST_F(FinanceSummaryTest, NamesMeetAsTheTableComparesThem)
{
    // the item names compare without regard to ASCII case, as the table does
    income(db(), "2026-12-21", "VIP场租", "10");
    // Both spellings fall into one row, 10 + 5 = 15, under the spelling of the newest entry. Ä and
    // ä differ outside ASCII and stay two rows, the last stored first.
    income(db(), "2026-12-20", "vip场租", "5");
    income(db(), "2026-12-20", "Ä", "1");
    income(db(), "2026-12-20", "ä", "2");
    const DayRange range = DayRangeFromTyped(S("2026-12-01"), S("2026-12-21"));
    const RowSet rows = BuildFinanceSummary(db(), range, SummaryKind::All);
    ASSERT_EQ(rows.texts(S("项目名称")), (QStringList{S("VIP场租"), S("ä"), S("Ä")}));
    EXPECT_EQ(rows.money(0, S("总金额")), Y("15"));
    // The entry lookup has to compare names as the summary does, or the entries behind a row would
    // not add up to its total.
    EXPECT_EQ(FinanceEntriesOf(db(), range, S("VIP场租")).size(), 2);
    EXPECT_EQ(FinanceEntriesOf(db(), range, S("Ä")).size(), 1);
}
}
