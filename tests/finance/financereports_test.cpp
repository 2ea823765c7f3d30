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
    // Two item names give two records: rent at -800 - 200.50 = -1000.50 and the court at +300, so
    // the grand total is -700.50. Expenses count negative in the sums although they are entered as
    // positive amounts.
    expense(db(), "2026-12-20", "房租", "800");
    expense(db(), "2026-12-21", "房租", "200.5");
    income(db(), "2026-12-21", "场租", "300");
    // The last day of the range is the day of two of the entries, so the totals below hold only
    // while the end day is included.
    const DayRange range = DayRangeFromTyped(S("2026-12-01"), S("2026-12-21"));
    const RowSet summary = BuildFinanceSummary(db(), range, SummaryKind::All);
    const Report::PageModel s = Report::prepare(TfysrhzreportForm::layout(summary, S("2026-12-01 至 2026-12-21")));
    for (const char *text :
         {"费用及收入统计表", "统计日期：2026-12-01 至 2026-12-21", "记录数：2", "金额合计：-700.50", "-1000.50"})
        EXPECT_NE(s.find(S(text)), nullptr) << text;
    // The print time is compared to the second, so this needs the fixture's clock to stand at
    // 2026-12-21 10:00:00. The four trailing spaces are part of the text.
    EXPECT_TRUE(s.texts().join(QString()).contains(S("打印时间：2026-12-21 10:00:00    ")));

    // The detail report takes the entries behind one name. Its count is therefore of entries (2),
    // not of names, and its sum equals that name's row in the summary.
    const RowSet entries = FinanceEntriesOf(db(), range, S("房租"));
    const Report::PageModel e =
        Report::prepare(TfysrmxreportForm::layout(entries, S("房租"), S("2026-12-01 至 2026-12-21")));
    for (const char *text : {"费用及收入明细表（房租）", "备    注", "记录数：2", "合计：-1000.50"})
        EXPECT_NE(e.find(S(text)), nullptr) << text;
}

TEST_F(FinanceReportsTest, TheStatementPrintsItsRowsInOrderWithoutASummary)
{
    income(db(), "2026-12-21", "场租", "100");
    // StatementRowSet is given only the database and no range, so the statement has to be built
    // for the wanted days before it is read.
    BuildBusinessStatement(db(), OneDay(QDate(2026, 12, 21)));
    const Report::PageModel m =
        Report::prepare(TjyqkreportForm::layout(StatementRowSet(db()), S("2026-12-21 至 2026-12-21")));
    EXPECT_EQ(m.paper.width(), 210);
    EXPECT_EQ(m.margins.left(), 30);
    const QStringList texts = m.texts();
    const int income = texts.indexOf(S("[收入类]"));
    // The two leading spaces belong to the printed text; without them indexOf would return -1. As
    // income is asserted to be at least 0, the greater-than check also proves that this row was
    // found.
    const int rate = texts.indexOf(S("  利润率"));
    ASSERT_GE(income, 0);
    EXPECT_GT(rate, income);
    // With 100 of income and no expense the whole income is profit, hence 100.00%.
    EXPECT_TRUE(texts.contains(S("100.00%")));
    for (const QString &t : texts)
        EXPECT_FALSE(t.startsWith(S("记录数："))) << t.toStdString();
}
}

#include "finance/dailyrevenue.h"
#include "finance/payables.h"
#include "goods/stockdocs.h"
#include "reports/tryybbreportform.h"
#include "reports/tysyfhzreportform.h"
#include "reports/tyyybbreportform.h"

#include <QFont>
#include <QFontMetricsF>

namespace {
// The texts of a page that the printed cell cuts, measured in the font the
// page is drawn in (as the preview and the printer draw it).
QStringList cutTexts(const Report::PageModel &m)
{
    QStringList cut;
    for (const Report::Page &p : m.pages)
        for (const Report::PageItem &it : p.items) {
            // Only a clipped text loses what runs past its rectangle, so other items are passed
            // over.
            if (it.kind != Report::PageItem::Text || !it.clip || it.text.isEmpty())
                continue;
            QFont f(Report::resolvedFamily(it.font.family));
            // Points become millimetres (25.4 / 72) and then 100 pixels to the millimetre: 10 pt
            // is 3.528 mm, so 353 pixels. The large size keeps the rounding to whole pixels small,
            // and dividing the advance by 100 gives millimetres again, the unit of the rectangle.
            f.setPixelSize(int(std::lround(it.font.points * 25.4 / 72.0 * 100)));
            f.setBold(it.font.bold);
            // Hinting would fit glyph widths to the pixel grid of this size, and the measured
            // width would no longer scale down to the printed one.
            f.setHintingPreference(QFont::PreferNoHinting);
            const double need = QFontMetricsF(f).horizontalAdvance(it.text) / 100;
            // A text exactly as wide as its cell still fits.
            if (need > it.rect.width())
                cut << it.text
                        + QStringLiteral(" (%1 mm in %2 mm)").arg(need, 0, 'f', 1).arg(it.rect.width(), 0, 'f', 1);
        }
    return cut;
}

TEST_F(FinanceReportsTest, NoPrintedCellOfTheFinanceListsCutsItsText)
{
    // The data is chosen for long texts: large amounts with cents and times to the second are what
    // fill a column to its edge.
    goodsItem(db(), "001", "矿泉水", "0.4");
    billAt(db(), "2026-12-20 23:59:59", CheckoutState::Paid, "12345.60", {{"001", "3"}});
    rechargeAt(db(), S("M1"), "2026-12-21 09:30:00", "99999.99");
    income(db(), "2026-12-20", "场租", "100000");
    expense(db(), "2026-12-21", "房租", "-99999.99");
    TestStockDocs::AddItem(db(), S("002"), S("可乐"), "1");
    TestStockDocs::Doc doc;
    doc.settledNow = "3";
    TestStockDocs::Save(db(), doc, {TestStockDocs::Line(db(), S("002"), "2", "5000")});

    const QueryPeriod period = QueryPeriodFromTyped(S("2026-12-01"), S("00:00:00"), S("2026-12-21"), S("23:59:59"));
    const DayRange days = DayRangeFromTyped(S("2026-12-01"), S("2026-12-21"));
    const QString range = S("2026-12-01 至 2026-12-21");
    BuildBusinessStatement(db(), days);
    const RowSet bills = PaidBills(db(), period);
    // An empty report has no cell to cut and would pass unnoticed, so the rows are asserted first:
    // the checkout and the recharge both come back as paid bills.
    ASSERT_EQ(bills.size(), 2);
    const struct {
        const char *name;
        Report::Layout layout;
    } reports[] = {
        {"日营业报表", TryybbreportForm::layout(bills, period.from, period.to)},
        {"月营业报表",
         TyyybbreportForm::layout(BuildDailyRevenue(db(), period, BillStates::All), S("2026-12-01"), S("2026-12-21"))},
        {"费用及收入统计表", TfysrhzreportForm::layout(BuildFinanceSummary(db(), days, SummaryKind::All), range)},
        {"费用及收入明细表", TfysrmxreportForm::layout(FinanceEntriesOf(db(), days, S("场租")), S("场租"), range)},
        {"经营情况统计表", TjyqkreportForm::layout(StatementRowSet(db()), range)},
        {"应收应付汇总表", TysyfhzreportForm::layout(StockDocumentsOwed(db(), OneDay(QDate(2026, 12, 21))), range)},
    };
    // The cut texts are joined and compared with the empty string, so that a failure prints which
    // texts are too wide and by how much, along with the report's name.
    for (const auto &r : reports)
        EXPECT_EQ(cutTexts(Report::prepare(r.layout)).join(S(", ")).toStdString(), "") << r.name;
}
}
