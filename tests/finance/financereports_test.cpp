// The finance reports' page models: titles, range labels, record counts and
// sums as printed.
#include "finance/businessstatement.h"
#include "finance/financesummary.h"
#include "financefixture.h"
#include "reports/tfysrhzreportform.h"
#include "reports/tfysrmxreportform.h"
#include "reports/tjyqkreportform.h"

using namespace TestFinance;

namespace {
class FinanceReportsTest : public DbTest {};

TEST_F(FinanceReportsTest, TheSummaryAndItsEntriesPrintCountsAndSums)
{
    expense(db(), "2026-12-20", "房租", "800");
    expense(db(), "2026-12-21", "房租", "200.5");
    income(db(), "2026-12-21", "场租", "300");
    const DayRange range = DayRangeFromTyped(S("2026-12-01"), S("2026-12-21"));
    const RowSet summary = BuildFinanceSummary(db(), range, SummaryKind::All);
    const Report::PageModel s = Report::prepare(TfysrhzreportForm::layout(summary, S("2026-12-01 至 2026-12-21")));
    for (const char *text : {"费用及收入统计表", "统计日期：2026-12-01 至 2026-12-21", "记录数：2", "金额合计：-700.50", "-1000.50"})
        EXPECT_NE(s.find(S(text)), nullptr) << text;
    EXPECT_TRUE(s.texts().join(QString()).contains(S("打印时间：2026-12-21 10:00:00    ")));

    const RowSet entries = FinanceEntriesOf(db(), range, S("房租"));
    const Report::PageModel e =
        Report::prepare(TfysrmxreportForm::layout(entries, S("房租"), S("2026-12-01 至 2026-12-21")));
    for (const char *text : {"费用及收入明细表（房租）", "备    注", "记录数：2", "合计：-1000.50"})
        EXPECT_NE(e.find(S(text)), nullptr) << text;
}

TEST_F(FinanceReportsTest, TheStatementPrintsItsRowsInOrderWithoutASummary)
{
    income(db(), "2026-12-21", "场租", "100");
    BuildBusinessStatement(db(), OneDay(QDate(2026, 12, 21)));
    const Report::PageModel m = Report::prepare(TjyqkreportForm::layout(StatementRowSet(db()), S("2026-12-21 至 2026-12-21")));
    EXPECT_EQ(m.paper.width(), 210);
    EXPECT_EQ(m.margins.left(), 30);
    const QStringList texts = m.texts();
    const int income = texts.indexOf(S("[收入类]"));
    const int rate = texts.indexOf(S("  利润率"));
    ASSERT_GE(income, 0);
    EXPECT_GT(rate, income);
    EXPECT_TRUE(texts.contains(S("100.00%")));
    for (const QString &t : texts)
        EXPECT_FALSE(t.startsWith(S("记录数："))) << t.toStdString();
}
}
