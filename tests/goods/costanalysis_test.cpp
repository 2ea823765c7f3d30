// The cost analysis per item: its sums, average price, cost of sales and gross
// profit after each line, exact and rounded once to cents half to even.
#include "analysisgoods.h"
#include "goods/costanalysis.h"

#include <gtest/gtest.h>

using AnalysisGoods::M;
using AnalysisGoods::Q;
using AnalysisGoods::S;

namespace {

// The amount due is given on its own and need not equal quantity x price x rate. That lets a case
// show which figure the row is built from.
struct LineSpec {
    const char *quantity, *price, *rate, *due;
};
SoldLine lineOf(const LineSpec &l)
{
    // Every line carries the same code and name, because the cases follow a single row. The parse
    // results are dereferenced unchecked, so the literals in the table have to be valid numbers.
    SoldLine s;
    s.itemCode = S("101");
    s.itemName = S("矿泉水");
    s.quantity = Q(l.quantity);
    s.unitPrice = M(l.price);
    s.discountRate = *Rate::parse(S(l.rate));
    s.dueAmount = M(l.due);
    return s;
}

// The row's figures once the line has been added. Money is written as it is displayed, with two
// decimals, while the quantity is parsed and compared as a value.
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
    // The worked example starts with average 10 x 0.8 = 8.00, cost 3 x 5 = 15.00 and profit 24 -
    // 15 = 9.00; the second line makes the average 34 / 4 = 8.50. Elsewhere the figures sit on
    // rounding edges. With cost 0.005 and amount 0.01 the exact profit 0.005 rounds to 0.00, where
    // subtracting the rounded cost would give 0.01. And 0.00504899 must become 0.01, although
    // cutting it to 0.0050 first would give 0.00.
    const Case cases[] = {
        {"the worked example: 3 x 10.00 at 0.8, then one more at 10.00",
         "5",
         {{{"3", "10", "0.8", "24"}, {"3", "24.00", "8.00", "15.00", "9.00"}},
          {{"1", "10", "1", "10"}, {"4", "34.00", "8.50", "20.00", "14.00"}}}},
        {"the first line's price x rate to even: 0.125 and 0.175",
         "0.05",
         {{{"0.5", "0.25", "0.5", "0.1"}, {"0.5", "0.10", "0.12", "0.02", "0.08"}}}},
        {"0.175 to even is 0.18; cost 1.5 x 0.05 = 0.075 to 0.08; profit 0.025 to 0.02",
         "0.05",
         {{{"1.5", "0.35", "0.5", "0.1"}, {"1.5", "0.10", "0.18", "0.08", "0.02"}}}},
        {"the profit is rounded once, not the amount less a rounded cost",
         "0.005",
         {{{"1", "0.01", "1", "0.01"}, {"1", "0.01", "0.01", "0.00", "0.00"}}}},
        {"the cost is rounded once from the exact product 0.00504899",
         "0.0101",
         {{{"0.4999", "1", "1", "1"}, {"0.4999", "1.00", "1.00", "0.01", "0.99"}}}},
        {"four-decimal quantities: the cost 5.01 x 0.005 = 0.02505 rounds once, to 0.03",
         "5.01",
         {{{"0.0025", "1", "1", "0.01"}, {"0.0025", "0.01", "1.00", "0.01", "0.00"}},
          {{"0.0025", "1", "1", "0.01"}, {"0.005", "0.02", "4.00", "0.03", "-0.01"}}}},
        {"the average after more lines is amount / quantity to even",
         "1",
         {{{"1", "0.25", "1", "0.25"}, {"1", "0.25", "0.25", "1.00", "-0.75"}},
          {{"1", "0", "1", "0"}, {"2", "0.25", "0.12", "2.00", "-1.75"}},
          {{"1", "0.1", "1", "0.1"}, {"3", "0.35", "0.12", "3.00", "-2.65"}}}},
        {"a return that brings the quantity to exactly 0: the average is 0",
         "4",
         {{{"2", "5", "1", "10"}, {"2", "10.00", "5.00", "8.00", "2.00"}},
          {{"-2", "5", "1", "-8"}, {"0", "2.00", "0.00", "0.00", "2.00"}}}},
        {"negative sums round to even as well",
         "0",
         {{{"1", "1", "1", "1"}, {"1", "1.00", "1.00", "0.00", "1.00"}},
          {{"-3", "0.125", "1", "-1.25"}, {"-2", "-0.25", "0.12", "0.00", "-0.25"}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CostItem item{S("饮料"), S("矿泉水"), S("瓶"), M(c.unitCost), true};
        CostAnalysisRow row;
        // The first line sets the average to price x rate: 0.25 x 0.5 = 0.125, shown as 0.12,
        // although amount over quantity would be 0.1 / 0.5 = 0.20. From the second line on it is
        // amount over quantity, as in 0.25 / 2 = 0.125, again 0.12. When a return brings the
        // quantity to 0 there is nothing to divide by and the average is 0.
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const auto &[line, after] = c.lines[i];
            SCOPED_TRACE(i);
            if (i == 0)
                row = StartCostRow(S("101"), item, lineOf(line));
            else
                AddToCostRow(row, lineOf(line));
            // The checks run after every line, not only the last, so an error in an intermediate
            // sum shows up at the line that caused it.
            EXPECT_EQ(row.soldQuantity, Q(after.quantity));
            EXPECT_EQ(fmtMoney(row.salesAmount), S(after.amount));
            EXPECT_EQ(fmtMoney(row.avgPrice), S(after.avg));
            EXPECT_EQ(fmtMoney(row.salesCost), S(after.cost));
            EXPECT_EQ(fmtMoney(row.grossProfit), S(after.profit));
            for (Money m : {row.avgPrice, row.salesCost, row.grossProfit})
                EXPECT_EQ(m, m.roundedToCents());   // stored as the cents shown
        }
        // Unit cost, category and tracking come from the goods item when the row is started, and
        // lines added later leave them alone.
        EXPECT_EQ(row.unitCost, M(c.unitCost));
        EXPECT_EQ(row.categoryName, S("饮料"));
        EXPECT_TRUE(row.stockTracked);
    }
}

TEST(CostAnalysisRow, TheFiltersActOnCategoryNameAndStockTracking)
{
    // Only the code and the three fields the filters look at are filled in.
    const auto row = [](const char *code, const char *category, const char *name, bool tracked) {
        CostAnalysisRow r;
        r.itemCode = S(code);
        r.categoryName = S(category);
        r.itemName = S(name);
        r.stockTracked = tracked;
        return r;
    };
    // One name contains a percent sign, so the search for % has a literal match to find. Both
    // categories and tracking are mixed, so no two filters give the same rows by accident of the
    // data alone.
    const QVector<CostAnalysisRow> rows{row("1", "饮料", "矿泉水", true), row("2", "饮料", "Cola 100%", false),
                                        row("3", "服务", "毛巾租用", false), row("4", "器材", "球拍", true)};
    struct F {
        const char *category, *name;
        bool stockOnly;
        QStringList codes;
    };
    // The first entry of the category list stands for no category filter, and an empty name
    // matches everything. The conditions are combined: 矿 occurs in a drink's name, so under 服务 it
    // finds nothing, and tracking within 饮料 drops the untracked Cola 100%.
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

// The window: a range typed badly is refused at its box before anything is
// read; Escape closes it and empties the list.
#include "fixture.h"
#include "goods/forms/tcbfxform.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

class CostWindowTest : public DbTest {};

TEST_F(CostWindowTest, ABadRangeIsRefusedAtItsBoxAndEscapeCloses)
{
    auto *w = Forms::get<TcbfxForm>();
    w->Prepare(QDate(2026, 12, 26));
    EXPECT_EQ(w->ComboBox1->itemText(0), S("所有项目"));
    EXPECT_EQ(w->DateEdit2->text(), S("2026-12-26"));
    EXPECT_EQ(w->MaskEdit2->text(), S("23:59:59"));
    EXPECT_FALSE(w->CheckBox1->isChecked());
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
    w->show();
    w->activateWindow();
    // Keyboard focus is reported only for an active window, so the focus checks below depend on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    struct Case {
        QLineEdit *box;
        const char *typed, *message;
    };
    // The two start boxes share one message and the two end boxes another. Besides impossible
    // values, an unfinished date and an empty time are refused as well.
    const Case cases[] = {
        {w->DateEdit1->lineEdit(), "2026-13-01", "起始时间不是有效的日期时间！"},
        {w->MaskEdit1, "12:61:00", "起始时间不是有效的日期时间！"},
        {w->DateEdit2->lineEdit(), "2026-12-", "终止时间不是有效的日期时间！"},
        {w->MaskEdit2, "", "终止时间不是有效的日期时间！"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // The good text is put back at the end of the pass, so only one box is wrong at a time and
        // the message can be traced to it.
        const QString before = c.box->text();
        c.box->setText(S(c.typed));
        prompts.clear();
        c.box->setFocus();
        QTest::keyClick(c.box, Qt::Key_Return);   // Enter in a range box runs the analysis
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.last(), S(c.message));
        EXPECT_TRUE(w->isVisible());
        QWidget *f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        // A date box is a composite with a line edit inside, so focus may be reported on either
        // the outer or the inner widget. Ancestry is therefore accepted in both directions.
        EXPECT_TRUE(f == c.box || f->isAncestorOf(c.box) || c.box->isAncestorOf(f)) << f->objectName().toStdString();
        c.box->setText(before);
    }
    prompts.clear();
    QTest::keyClick(w->Edit1, Qt::Key_Return);   // Enter in the name box filters the (empty) result
    EXPECT_TRUE(prompts.messages.empty());
    // The key goes to the name box, not the window, so this also shows that Escape works from
    // inside a field.
    QTest::keyClick(w->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

// Over booked bills: the lines entered in the range, whatever their bill's
// state, rolled up per item code into the work table.
#include "goods/analysisbills.h"
#include "goods/forms/tcbfxform.h"
#include "reports/tcbfxreportform.h"

namespace {
class CostAnalysisBillsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The bills are booked afresh for each test, always the same day's set, so the expected
        // figures below can be worked out from that list.
        AnalysisBills::BookTheDay(db());
    }
    struct Expected {
        const char *code, *quantity, *amount, *avg, *cost, *profit;
    };
    void expectRows(const QVector<CostAnalysisRow> &rows, const std::vector<Expected> &expected)
    {
        // A failed ASSERT leaves only this helper, and the calling test carries on. The comparison
        // goes by position, so the order of the rows is checked too.
        ASSERT_EQ(rows.size(), int(expected.size()));
        for (int i = 0; i < rows.size(); ++i) {
            const Expected &e = expected[size_t(i)];
            SCOPED_TRACE(e.code);
            EXPECT_EQ(rows[i].itemCode, S(e.code));
            EXPECT_EQ(rows[i].soldQuantity, Q(e.quantity));
            EXPECT_EQ(fmtMoney(rows[i].salesAmount), S(e.amount));
            EXPECT_EQ(fmtMoney(rows[i].avgPrice), S(e.avg));
            EXPECT_EQ(fmtMoney(rows[i].salesCost), S(e.cost));
            EXPECT_EQ(fmtMoney(rows[i].grossProfit), S(e.profit));
        }
    }
};
}

TEST_F(CostAnalysisBillsTest, TheDaysLinesRollUpPerItemCodeLeavingTheCourtFeeOut)
{
    // The line entered at 23:00 the evening before is out although its bill was settled at 00:30
    // this day, and the one entered at 00:00 the next day is out too. The average of G01 is 44.00
    // / 5 = 8.80.
    const QVector<CostAnalysisRow> rows = RunCostAnalysis(db(), QueryDayPeriod(AnalysisBills::kDay));
    // 矿泉水: 3 at 0.8 (24.00), 1 (10.00), 2 on a free bill (20.00), one returned (-10.00):
    // 5 for 44.00, cost 5 x 5.00; the gift: one towel for nothing at cost 0.50
    expectRows(rows,
               {{"G01", "5", "44.00", "8.80", "25.00", "19.00"},
                {"G02", "1", "0.00", "0.00", "0.50", "-0.50"},
                {"G03", "1", "3.00", "3.00", "1.25", "1.75"},
                {"G04", "2", "6.00", "3.00", "2.50", "3.50"}});
    EXPECT_EQ(rows[0].categoryName, S("饮料"));
    EXPECT_TRUE(rows[0].stockTracked);
    EXPECT_FALSE(rows[1].stockTracked);
    // The work table holds the rows of the latest run only: 4 here, and none after the empty range
    // at the end.
    EXPECT_EQ(count(S("成本分析")), 4);
    // the first line alone: its price x rate
    expectRows(RunCostAnalysis(db(), QueryPeriodFromTexts(S("2026-12-26 09:00:00"), S("2026-12-26 09:00:00"))),
               {{"G01", "3", "24.00", "8.00", "15.00", "9.00"}});
    // the first two lines: the worked example's second step
    expectRows(
        FilterCostRows(RunCostAnalysis(db(), QueryPeriodFromTexts(S("2026-12-26 09:00:00"), S("2026-12-26 14:00:00"))),
                       S("所有项目"), S("矿泉水"), false),
        {{"G01", "4", "34.00", "8.50", "20.00", "14.00"}});
    // both ends included, by the entering time: the evening line and the next day's count too
    const QVector<CostAnalysisRow> wide =
        RunCostAnalysis(db(), QueryPeriodFromTexts(S("2026-12-25 23:00:00"), S("2026-12-27 00:00:00")));
    // The 5 of the day, the 5 of the evening before and the 1 of the next day.
    EXPECT_EQ(wide[0].soldQuantity, Q("11"));
    // an empty range empties the table
    EXPECT_TRUE(RunCostAnalysis(db(), QueryDayPeriod(QDate(2026, 12, 1))).isEmpty());
    EXPECT_EQ(count(S("成本分析")), 0);
}

TEST_F(CostAnalysisBillsTest, AFailedRefillLeavesTheTableAsItWasAndTheWindowEmpty)
{
    auto *w = Forms::get<TcbfxForm>();
    w->Prepare(AnalysisBills::kDay);
    w->BitBtn1Click();
    ASSERT_EQ(w->shownRows().size(), 4);
    // The trigger rejects a single code, so the refill breaks down part of the way through rather
    // than at its start.
    db().exec(S("create trigger refuse before insert on [成本分析] when new.[项目编码]='G03' "
                "begin select raise(abort, 'refused'); end"));
    // The table and the window part ways on failure: the table keeps the earlier 4 rows, while the
    // window drops the rows it was showing and does not pass them off as the new result.
    EXPECT_THROW(w->BitBtn1Click(), DbError);
    EXPECT_EQ(count(S("成本分析")), 4);   // rolled back whole
    EXPECT_TRUE(w->shownRows().isEmpty());
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
    db().exec(S("drop trigger refuse"));
}

TEST_F(CostAnalysisBillsTest, TheWindowFiltersTheResultAndThePrintSumsItsCents)
{
    auto *w = Forms::get<TcbfxForm>();
    w->Prepare(AnalysisBills::kDay);
    // Preparing the window does not run the analysis; the work table fills only with the click
    // that follows.
    EXPECT_EQ(count(S("成本分析")), 0);
    w->BitBtn1Click();
    const auto codes = [&] {
        QStringList out;
        for (const CostAnalysisRow &r : w->shownRows())
            out << r.itemCode;
        return out;
    };
    EXPECT_EQ(codes(), (QStringList{"G01", "G02", "G03", "G04"}));
    const QAbstractItemModel *m = w->DBGrid1->model();
    // Column 5 is the average price, here that of G01.
    EXPECT_EQ(m->data(m->index(0, 5)).toString(), S("8.80"));
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(0));
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(10));

    // the name typed applies at a category change; the box keeps stock-tracked goods
    w->Edit1->setText(S("cola"));
    // The index is set and the handler then called by hand. Category and name apply together, and
    // since case is ignored, cola finds both Cola and COLA, which stay separate rows because their
    // codes differ.
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(S("饮料")));
    w->ComboBox1Change();
    EXPECT_EQ(codes(), (QStringList{"G03", "G04"}));
    w->CheckBox1->setChecked(true);
    // Ticking the box clears the typed name but keeps the category, so G01 comes back. At the next
    // step all categories are let in, and G02 stays out because it is not stock-tracked.
    w->CheckBox1Click();
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_EQ(codes(), (QStringList{"G01", "G03", "G04"}));
    w->ComboBox1->setCurrentIndex(0);
    w->ComboBox1Change();
    EXPECT_EQ(codes(), (QStringList{"G01", "G03", "G04"}));

    // a new range counts only at the next "核算"
    w->DateEdit1->setDate(QDate(2026, 12, 1));
    EXPECT_EQ(codes().size(), 3);

    // The layout takes its two dates as plain texts and its rows separately, so the header here
    // shows the changed box while the rows still come from the earlier run.
    const Report::PageModel page = Report::prepare(
        TcbfxreportForm::layout(CostRowSet(w->shownRows()), w->DateEdit1->text(), w->DateEdit2->text()));
    const QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(S("成本分析报表")));
    EXPECT_TRUE(texts.contains(S("统计日期：2026-12-01 至 2026-12-26")));
    EXPECT_TRUE(texts.contains(S("记录：3")));
    // quantity 5 + 1 + 2, cost 25.00 + 1.25 + 2.50, amount 44.00 + 3.00 + 6.00, profit 19.00 + 1.75 + 3.50
    for (const char *sum : {"8", "28.75", "53.00", "24.25"})
        EXPECT_TRUE(texts.contains(S(sum))) << sum;
    EXPECT_NEAR(page.margins.left(), 14, 1e-9);
}

#include "reports/forms/tzembpreview.h"

#include <QPushButton>

// The printout names the range the result was rolled up for: dates typed
// after "核算" count only at the next one, in the grid and on paper alike.
TEST_F(CostAnalysisBillsTest, ThePrintoutNamesTheRangeOfTheLastRollUpNotTheBoxesNow)
{
    auto *w = Forms::get<TcbfxForm>();
    const auto printedRange = [&] {
        // Previews opened by earlier calls are still open, so the count is compared with its value
        // before the click, and the newest one is read from the end of the list.
        const int before = int(TZembPreview::openPreviews().size());
        w->BitBtn3->click();
        EXPECT_EQ(int(TZembPreview::openPreviews().size()), before + 1);
        const QStringList texts = TZembPreview::openPreviews().last()->model().texts();
        for (const QString &t : texts)
            if (t.startsWith(S("统计日期：")))
                return t;
        return QString();
    };
    w->Prepare(AnalysisBills::kDay);
    // Right after preparing, before any roll-up, the printout already names the prepared day.
    EXPECT_EQ(printedRange(), S("统计日期：2026-12-26 至 2026-12-26"));
    w->DateEdit1->setDate(QDate(2026, 12, 1));
    w->BitBtn1->click();
    // The wider range takes in the evening line of the day before, but that adds to G01 and makes
    // no new row, so there are still 4.
    ASSERT_EQ(w->shownRows().size(), 4);
    struct Case {
        const char *from, *to;   // typed after the roll-up, not run
    };
    // The second pair is not even a valid date and an empty text. Printing has to succeed anyway,
    // which shows that it does not read the boxes.
    for (const Case &c : {Case{"2026-12-20", "2026-12-21"}, Case{"2026-13-45", ""}}) {
        SCOPED_TRACE(c.from);
        w->DateEdit1->lineEdit()->setText(S(c.from));
        w->DateEdit2->lineEdit()->setText(S(c.to));
        EXPECT_EQ(printedRange(), S("统计日期：2026-12-01 至 2026-12-26"));
        EXPECT_EQ(w->shownRows().size(), 4);
    }
}

TEST_F(CostAnalysisBillsTest, ARowShowsTheCodeOfItsFirstLineInTableOrderWhateverTheTimes)
{
    // a later bill whose line was entered earlier in the day, the code in another case
    CheckedOutBills::Checkout c;
    // This bill is booked after the others, so its line comes later in the table although it was
    // entered at 08:00, before the day's other lines.
    c.courtNo = S("A6");
    c.goods = {AnalysisBills::Goods("g01", "矿泉水", "10", "1")};
    c.openedAt = AnalysisBills::At("2026-12-26 08:00:00");
    c.at = AnalysisBills::At("2026-12-26 08:30:00");
    CheckedOutBills::Book(db(), c);
    const QVector<CostAnalysisRow> rows = RunCostAnalysis(db(), QueryDayPeriod(AnalysisBills::kDay));
    ASSERT_FALSE(rows.isEmpty());
    // Codes that differ only in case fall into one row. It shows G01 because that line stands
    // first in the table; going by entry time would have shown g01.
    EXPECT_EQ(rows[0].itemCode, S("G01"));
    // The day's 5 plus this 1, and 44.00 + 10.00 = 54.00 for the amount, so the line was merged
    // and not dropped.
    EXPECT_EQ(rows[0].soldQuantity, Q("6"));
    EXPECT_EQ(fmtMoney(rows[0].salesAmount), S("54.00"));
}
