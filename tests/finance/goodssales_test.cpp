// The goods sales roll-up per item name: quantity and amount summed, the
// average price amount / quantity to even cents, or the amount at quantity 0.
#include "finance/goodssales.h"
#include "goods/analysisgoods.h"

#include <gtest/gtest.h>

using AnalysisGoods::S;

namespace {

SoldLine line(const char *quantity, const char *due)
{
    SoldLine l;
    l.itemName = S("矿泉水");
    // The parse results are dereferenced unchecked, so the texts of the cases must be valid
    // numbers.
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
    // The price is worked out from the summed totals and not as a mean of the line prices: 3 for
    // one and 7 for two give 10 / 3 = 3.33, where the mean of 3.00 and 3.50 would be 3.25. In the
    // fractional case 2 / 0.75 = 2.666… goes to 2.67. A return alone divides two negatives, -5 /
    // -1, so its price is positive.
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
        // The row starts with its name and zeros; AddToSalesRow is called once per line and must
        // leave the quantity, the amount and the price consistent.
        GoodsSalesRow row{S("矿泉水"), {}, {}, {}};
        for (const auto &[q, d] : c.lines)
            AddToSalesRow(row, line(q, d));
        EXPECT_EQ(row.soldQuantity, *Quantity::parse(S(c.quantity)));
        EXPECT_EQ(fmtMoney(row.salesAmount), S(c.amount));
        EXPECT_EQ(fmtMoney(row.avgPrice), S(c.price));
        // The formatted text cannot show digits beyond the cents, so the stored price itself is
        // checked to be rounded.
        EXPECT_EQ(row.avgPrice, row.avgPrice.roundedToCents());
    }
}

// The window: today on both tabs, a bad range refused at its box with the
// grids left as they were, Enter in a box runs its tab's "统计", "退出" and
// Escape close.
#include "finance/forms/tspxftjform.h"
#include "fixture.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

class SalesWindowTest : public DbTest {};

TEST_F(SalesWindowTest, ABadRangeIsRefusedAtItsBoxOnEitherTab)
{
    auto *w = Forms::get<TspxftjForm>();
    // Prepare resets both tabs to the whole of the given day, 00:00:00 to 23:59:59, and brings the
    // first tab to the front.
    w->Prepare(QDate(2026, 12, 26));
    for (DateField *d : {w->DateEdit1, w->DateEdit2, w->DateEdit3, w->DateEdit4})
        EXPECT_EQ(d->text(), S("2026-12-26"));
    for (QLineEdit *t : {w->MaskEdit1, w->MaskEdit3})
        EXPECT_EQ(t->text(), S("00:00:00"));
    for (QLineEdit *t : {w->MaskEdit2, w->MaskEdit4})
        EXPECT_EQ(t->text(), S("23:59:59"));
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    EXPECT_EQ(w->PageControl1->tabText(0), S("商品消费汇总"));
    EXPECT_EQ(w->PageControl1->tabText(1), S("商品消费明细"));
    w->show();
    w->activateWindow();
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // focus checks below have to wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    struct Case {
        int tab;
        // For a date field this is the line edit inside it, the widget that takes the typed text
        // and the Enter key.
        QLineEdit *box;
        const char *typed, *message;
    };
    // Each tab is tried once at its start and once at its end. The typed texts are a day that does
    // not exist, an incomplete time, an empty time and a date in the wrong order.
    const Case cases[] = {
        {0, w->DateEdit1->lineEdit(), "2026-02-29", "起始时间不是有效的日期时间！"},
        {0, w->MaskEdit2, "23:5", "终止时间不是有效的日期时间！"},
        {1, w->MaskEdit3, "", "起始时间不是有效的日期时间！"},
        {1, w->DateEdit4->lineEdit(), "26-12-2026", "终止时间不是有效的日期时间！"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        w->PageControl1->setCurrentIndex(c.tab);
        const QString before = c.box->text();
        c.box->setText(S(c.typed));
        prompts.clear();
        c.box->setFocus();
        QTest::keyClick(c.box, Qt::Key_Return);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.last(), S(c.message));
        QWidget *f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        // The focus may rest on the box, on a widget around it or on one inside it, since a date
        // field is made of several widgets.
        EXPECT_TRUE(f == c.box || f->isAncestorOf(c.box) || c.box->isAncestorOf(f)) << f->objectName().toStdString();
        // The valid text goes back in, so that the next case has a single bad box. Otherwise the
        // bad start date of the first case would still be there when the second expects the
        // message about the end.
        c.box->setText(before);
    }
    // a well-typed range on an empty day: nothing said, empty grids
    prompts.clear();
    // Edit2 belongs to the second tab, which the last case left in front; the first tab has to be
    // chosen before Enter goes to Edit1.
    QTest::keyClick(w->Edit2, Qt::Key_Return);
    w->PageControl1->setCurrentIndex(0);
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(w->summaryRows().isEmpty());
    EXPECT_TRUE(w->listedLines().isEmpty());
    w->SpeedButton3->click();
    EXPECT_FALSE(w->isVisible());
    // Leaving by the button only hides the window, so the same object can be shown again to try
    // Escape.
    w->show();
    QTest::keyClick(w->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

// Over booked bills: every line of the range by its entering time, grouped
// by name (the court fee, returns and gifts included, each its own row).
#include "goods/analysisbills.h"
#include "reports/tspxfhzreportform.h"
#include "reports/tspxfmxreportform.h"

#include <QTableView>

namespace {
class GoodsSalesBillsTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first, as the bills are booked into the database it provides.
        DbTest::SetUp();
        AnalysisBills::BookTheDay(db());
    }
    // Puts a row into one string of name, quantity, average price and amount, such as "Cola 3 3.00
    // 9.00", so that a whole result is compared, and printed on failure, in one step.
    static QStringList rows(const QVector<GoodsSalesRow> &rs)
    {
        QStringList out;
        for (const GoodsSalesRow &r : rs)
            out << r.itemName + QLatin1Char(' ') + r.soldQuantity.toString() + QLatin1Char(' ') + fmtMoney(r.avgPrice)
                    + QLatin1Char(' ') + fmtMoney(r.salesAmount);
        return out;
    }
};
}

TEST_F(GoodsSalesBillsTest, TheDaysLinesRollUpPerNameWithReturnsAndGiftsOnTheirOwnRows)
{
    const QueryPeriod day = QueryDayPeriod(AnalysisBills::kDay);
    // by name; "Cola" and "COLA" are one name to the table's key, the first one met kept
    EXPECT_EQ(rows(RunGoodsSalesSummary(db(), day, {})),
              (QStringList{"Cola 3 3.00 9.00", "场租费 1 24.00 24.00", "毛巾租用(赠) 1 0.00 0.00",
                           "矿泉水 6 9.00 54.00", "矿泉水(退) -1 10.00 -10.00"}));
    // Besides returning the rows, the run stores them in this table, one per name. A return or a
    // gift has its mark in the name, which is what keeps it apart from the plain sale.
    EXPECT_EQ(count(S("商品消费汇总")), 5);
    struct Filter {
        const char *typed;
        QStringList names;
    };
    // The typed text is trimmed and looked for anywhere in the name, without regard to ASCII case.
    // A percent sign is an ordinary character here: taken as a wildcard it would match the whole
    // list instead of nothing.
    const Filter filters[] = {
        {" 水 ", {"矿泉水 6 9.00 54.00", "矿泉水(退) -1 10.00 -10.00"}},
        {"(退)", {"矿泉水(退) -1 10.00 -10.00"}},
        {"cOLA", {"Cola 3 3.00 9.00"}},
        {"%", {}},
    };
    for (const Filter &f : filters) {
        SCOPED_TRACE(f.typed);
        EXPECT_EQ(rows(RunGoodsSalesSummary(db(), day, S(f.typed))), f.names);
    }
    // a line entered before the range and settled in it does not count; the end is included
    EXPECT_EQ(
        rows(RunGoodsSalesSummary(db(), QueryPeriodFromTexts(S("2026-12-25 23:00:00"), S("2026-12-25 23:00:00")), {})),
        QStringList{"矿泉水 5 10.00 50.00"});
    // The window test lists 8 lines for the day up to 23:59:59. Ending one second later brings a
    // ninth, so a line entered exactly at the end of the range counts.
    EXPECT_EQ(
        GoodsSalesLines(db(), QueryPeriodFromTexts(S("2026-12-26 00:00:00"), S("2026-12-27 00:00:00")), {}).size(), 9);
}

TEST_F(GoodsSalesBillsTest, ANameWhoseLinesComeToNothingKeepsItsRowUnshown)
{
    // an item that happens to be named as the return line: one row by name,
    // +1 and -1 make 0, the row stays in the table but is neither shown nor printed
    AnalysisGoods::AddItem(db(), {"G05", "矿泉水(退)", "饮料", "1", "0", false});
    CheckedOutBills::Checkout c;
    c.courtNo = S("A5");
    // One sold at 10 meets the day's return of -1 at -10 under the same name, so both quantity and
    // amount come to 0.
    c.goods = {AnalysisBills::Goods("G05", "矿泉水(退)", "10", "1")};
    c.at = AnalysisBills::At("2026-12-26 19:00:00");
    CheckedOutBills::Book(db(), c);
    const QVector<GoodsSalesRow> shown = RunGoodsSalesSummary(db(), QueryDayPeriod(AnalysisBills::kDay), S("(退)"));
    EXPECT_TRUE(shown.isEmpty());
    // The table holds just what the filter let through, here the one name, although the returned
    // list leaves it out.
    EXPECT_EQ(count(S("商品消费汇总")), 1);
    EXPECT_EQ(one(S("select [销售单价] from [商品消费汇总]")).toLongLong(), 0);   // the amount, 0
    // The report is laid out from the returned rows and not from the table, so it counts 0 records
    // while the table has 1.
    EXPECT_TRUE(
        Report::prepare(TspxfhzreportForm::layout(GoodsSalesRowSet(shown), S("x"))).texts().contains(S("记录数：0")));
}

TEST_F(GoodsSalesBillsTest, AFailedRefillLeavesTheTableAsItWasAndTheGridEmpty)
{
    auto *w = Forms::get<TspxftjForm>();
    w->Prepare(AnalysisBills::kDay);
    ASSERT_EQ(count(S("商品消费汇总")), 5);
    // The trigger lets the refill begin and fail at one name. The table can keep its 5 rows only
    // if clearing and refilling are undone together.
    db().exec(S("create trigger refuse before insert on [商品消费汇总] when new.[消费项目]='矿泉水' "
                "begin select raise(abort, 'refused'); end"));
    // Called directly and not through a click, so the DbError reaches EXPECT_THROW without
    // crossing Qt's signal delivery, which does not support exceptions.
    EXPECT_THROW(w->SpeedButton1Click(), DbError);
    EXPECT_EQ(count(S("商品消费汇总")), 5);
    // The grid is emptied although the table kept its rows, so the sums of an earlier run are not
    // taken for the result of the failed one.
    EXPECT_TRUE(w->summaryRows().isEmpty());
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
    db().exec(S("drop trigger refuse"));
}

TEST_F(GoodsSalesBillsTest, TheWindowShowsTodayOnBothTabsAndPrintsWhatItShows)
{
    auto *w = Forms::get<TspxftjForm>();
    w->Prepare(AnalysisBills::kDay);
    // Prepare alone fills both tabs; no button is pressed before these counts.
    EXPECT_EQ(w->summaryRows().size(), 5);
    EXPECT_EQ(w->listedLines().size(), 8);
    const QAbstractItemModel *lines = w->DBGrid2->model();
    EXPECT_EQ(lines->headerData(5, Qt::Horizontal).toString(), S("消费时间"));
    EXPECT_EQ(lines->columnCount(), 7);

    // The second tab's filter narrows only the listed lines. The summary keeps its 5 rows, which
    // the report below prints, while the detail report counts the 1 line left.
    w->Edit2->setText(S("(赠)"));
    w->SpeedButton4Click();
    ASSERT_EQ(w->listedLines().size(), 1);
    EXPECT_EQ(w->listedLines()[0].itemName, S("毛巾租用(赠)"));
    EXPECT_EQ(w->listedLines()[0].enteredBy, S("超级用户"));

    const Report::PageModel summary = Report::prepare(
        TspxfhzreportForm::layout(GoodsSalesRowSet(w->summaryRows()), S("2026-12-26 00:00:00 至 2026-12-26 23:59:59")));
    QStringList texts = summary.texts();
    EXPECT_TRUE(texts.contains(S("商品消费汇总表")));
    EXPECT_TRUE(texts.contains(S("统计时间：2026-12-26 00:00:00 至 2026-12-26 23:59:59")));
    EXPECT_TRUE(texts.contains(S("记录数：5")));
    EXPECT_TRUE(texts.contains(S("10")));      // 3 + 1 + 1 + 6 - 1
    EXPECT_TRUE(texts.contains(S("77.00")));   // 9 + 24 + 0 + 54 - 10
    EXPECT_EQ(summary.find(S("统计时间：2026-12-26 00:00:00 至 2026-12-26 23:59:59"))->align, Report::Align::Centre);
    // Margins are floating-point millimetres, hence the tolerance in place of an exact comparison.
    EXPECT_NEAR(summary.margins.left(), 25, 1e-9);

    const Report::PageModel detail =
        Report::prepare(TspxfmxreportForm::layout(SoldLineRowSet(w->listedLines()), S("x 至 y")));
    texts = detail.texts();
    EXPECT_TRUE(texts.contains(S("商品消费明细表")));
    EXPECT_TRUE(texts.contains(S("记录数：1")));
    for (const char *h : {"消费项目", "项目单价", "打折比例", "消费数量", "应收金额", "消费时间", "记帐人"})
        EXPECT_TRUE(texts.contains(S(h))) << h;
    EXPECT_TRUE(texts.contains(S("2026-12-26 16:00:00")));   // a gift keeps its line's entering time
    EXPECT_NEAR(detail.margins.right(), 20, 1e-9);
}

TEST_F(GoodsSalesBillsTest, ARowShowsTheNameOfItsFirstLineInTableOrderWhateverTheTimes)
{
    // a later bill whose line was entered earlier in the day, the name in another case
    CheckedOutBills::Checkout c;
    c.courtNo = S("A6");
    c.goods = {AnalysisBills::Goods("G04", "cola", "3", "1")};
    c.openedAt = AnalysisBills::At("2026-12-26 08:00:00");
    c.at = AnalysisBills::At("2026-12-26 08:30:00");
    // Booked after the day's bills, this line comes later in the table in spite of its earlier
    // time, so the name stays "Cola". The sums grow to 3 + 1 = 4 and 9 + 3 = 12, still 3.00 each.
    CheckedOutBills::Book(db(), c);
    // value(0) yields an empty string if there are no rows, so the test then fails instead of
    // reading past the end.
    EXPECT_EQ(rows(RunGoodsSalesSummary(db(), QueryDayPeriod(AnalysisBills::kDay), {})).value(0),
              S("Cola 4 3.00 12.00"));
}
