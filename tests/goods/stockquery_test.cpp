// The stock query: the all-warehouse and one-warehouse lists, their filters,
// the movement strip and the report.
#include "analysisgoods.h"
#include "goods/forms/tdqkccxform.h"
#include "goods/stockquery.h"
#include "reports/tdqkcreportform.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace AnalysisGoods;

namespace {
// Each test starts from four items and a few stock rows, written before the form is fetched;
// Prepare or BitBtn1Click then reads them into the list. shown() and strip() turn the list and the
// seven labels into string lists to compare. The items are an ordinary one, one sold short, one
// held only in 二号库 and one that is not tracked. No documents are saved, so the strip's sums stay
// 0.00.
class StockQueryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        AddItem(db(), {"B02", "可乐", "饮料", "3", "0", true});
        AddItem(db(), {"B01", "矿泉水", "饮料", "2", "0", true});
        AddItem(db(), {"C01", "球拍", "器材", "0.05", "0", true});
        AddItem(db(), {"S01", "毛巾租用", "服务", "1", "0", false});
        MoveTotalStock(db(), S("B01"), Q("12.5"));
        MoveTotalStock(db(), S("C01"), Q("-0.5"));   // sold short: negative stock, negative value
        Transaction tx(db());
        // This moves the warehouse's row but not the all-warehouse figure: that list is expected
        // to show B02=0 although 二号库 holds 3.
        ApplyStockChange(db(), S("B02"), S("二号库"), Q("3"));      // only in another warehouse
        ApplyStockChange(db(), S("S01"), kMainWarehouse, Q("2"));   // not tracked, but on a row
        tx.commit();
        w = Forms::get<TdqkccxForm>();
    }
    QStringList shown() const
    {
        QStringList out;
        for (const StockLine &l : w->shownLines())
            out << l.itemCode + QLatin1Char('=') + l.stock.toString() + QLatin1Char('/') + fmtMoney(l.stockValue);
        return out;
    }
    QStringList strip() const
    {
        // The order is name, stock, then purchases, returns, transfers, losses and overages;
        // ItemMovements returns its five sums in the same order.
        return {w->Label14->text(), w->Label15->text(), w->Label16->text(), w->Label17->text(),
                w->Label18->text(), w->Label19->text(), w->Label20->text()};
    }
    void choose(QComboBox *c, const char *text)
    {
        // findText gives -1 for a text the box does not hold, which would clear the selection, so
        // the form must be prepared first. The click runs the query, so set the other filters
        // before calling this.
        c->setCurrentIndex(c->findText(S(text)));
        w->BitBtn1Click();
    }
    TdqkccxForm *w = nullptr;
};
}

// Prepare alone must fill everything: the boxes, a range over the whole given day, the list and
// the strip of its first row. C01 shows the rounding of a value: -0.5 at 0.05 is -0.025, expected
// as -0.02.
TEST_F(StockQueryTest, OpeningShowsTheTrackedGoodsOverAllWarehousesAndTheFirstItemsStrip)
{
    w->Prepare(QDate(2026, 12, 26));
    EXPECT_EQ(w->ComboBox1->itemText(0), S("所有仓库"));
    EXPECT_EQ(w->ComboBox1->itemText(1), S("主仓库"));
    EXPECT_EQ(w->ComboBox2->itemText(0), S("所有项目"));
    EXPECT_EQ(w->DateEdit1->text(), S("2026-12-26"));
    EXPECT_EQ(w->MaskEdit1->text(), S("00:00:00"));
    EXPECT_EQ(w->MaskEdit2->text(), S("23:59:59"));
    // by code; the untracked item is not in the all-warehouse list
    EXPECT_EQ(shown(), (QStringList{"B01=12.5/25.00", "B02=0/0.00", "C01=-0.5/-0.02"}));
    EXPECT_EQ(strip(), (QStringList{"矿泉水", "12.5", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    const QAbstractItemModel *m = w->DBGrid1->model();
    EXPECT_EQ(m->columnCount(), 7);
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), S("当前库存"));
    EXPECT_EQ(m->headerData(5, Qt::Horizontal).toString(), S("库存总额"));
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(6));
}

TEST_F(StockQueryTest, TheWarehouseAndFiltersChooseTheRowsAndAnEmptyResultLeavesTheStripEmpty)
{
    w->Prepare(QDate(2026, 12, 26));
    struct Case {
        const char *warehouse, *category, *name;
        QStringList rows;
        const char *stripName;   // "" : the strip stays empty
    };
    // The filters add up: in the last case 器材 has only 球拍 and 水 matches only 矿泉水, so no row passes
    // both. The blank in " 乐" must be dropped for 可乐 to match. B02 is missing from 主仓库 because it
    // has no row there.
    const Case cases[] = {
        {"主仓库", "所有项目", "", {"B01=12.5/25.00", "C01=-0.5/-0.02", "S01=2/2.00"}, "矿泉水"},
        {"主仓库", "服务", "", {"S01=2/2.00"}, "毛巾租用"},
        {"所有仓库", "饮料", " 乐", {"B02=0/0.00"}, "可乐"},
        {"所有仓库", "器材", "水", {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.warehouse) + c.category + c.name);
        w->ComboBox2->setCurrentIndex(w->ComboBox2->findText(S(c.category)));
        w->Edit1->setText(S(c.name));
        choose(w->ComboBox1, c.warehouse);
        EXPECT_EQ(shown(), c.rows);
        EXPECT_EQ(w->Label14->text(), S(c.stripName));
        if (c.rows.isEmpty()) {
            EXPECT_EQ(strip(), (QStringList{"", "", "0.00", "0.00", "0.00", "0.00", "0.00"}));
        }
    }
    // a warehouse without rows lists nothing
    EXPECT_TRUE(OneWarehouseStock(db(), S("三号库")).isEmpty());
    EXPECT_EQ(OneWarehouseStock(db(), S("二号库")).size(), 1);
    EXPECT_EQ(OneWarehouseStock(db(), S("二号库")).first().stock, Q("3"));
}

TEST_F(StockQueryTest, ABadRangeIsRefusedAtTheStripWhileTheListStillShows)
{
    w->Prepare(QDate(2026, 12, 26));
    w->show();
    w->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks below need the window really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    struct Case {
        const char *fromDate, *fromTime, *toDate, *toTime, *message;
        QWidget *focus;
    };
    // Each case spoils one of the four fields and names the widget that should get the focus: a
    // day February lacks, hour 24, a one-digit day, minute 60.
    const Case cases[] = {
        {"2026-02-30", "00:00:00", "2026-12-26", "23:59:59", "起始时间不是有效的日期时间！", w->DateEdit1->lineEdit()},
        {"2026-12-26", "24:00:00", "2026-12-26", "23:59:59", "起始时间不是有效的日期时间！", w->MaskEdit1},
        {"2026-12-26", "00:00:00", "2026-12-2", "23:59:59", "终止时间不是有效的日期时间！", w->DateEdit2->lineEdit()},
        {"2026-12-26", "00:00:00", "2026-12-26", "23:60:00", "终止时间不是有效的日期时间！", w->MaskEdit2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        w->DateEdit1->lineEdit()->setText(S(c.fromDate));
        w->MaskEdit1->setText(S(c.fromTime));
        w->DateEdit2->lineEdit()->setText(S(c.toDate));
        w->MaskEdit2->setText(S(c.toTime));
        prompts.clear();
        QTest::keyClick(w->Edit1, Qt::Key_Return);   // Enter in the name box queries
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.last(), S(c.message));
        // The refusal concerns the movements only: the three tracked goods are still listed and
        // the first one's name is in the strip, with its purchases at 0.00.
        EXPECT_EQ(shown().size(), 3);
        EXPECT_EQ(w->Label14->text(), S("矿泉水"));
        EXPECT_EQ(w->Label16->text(), S("0.00"));
        QWidget *f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        // The focus may sit on the widget itself, on a child of it or on a composite widget around
        // it, so the test accepts all three.
        EXPECT_TRUE(f == c.focus || c.focus->isAncestorOf(f) || f->isAncestorOf(c.focus))
            << f->objectName().toStdString();
    }
    QTest::keyClick(w->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
}

TEST_F(StockQueryTest, TheReportNamesTheWarehouseAndSumsTheShownCents)
{
    const QVector<StockLine> lines = OneWarehouseStock(db(), kMainWarehouse);
    const Report::PageModel page = Report::prepare(TdqkcreportForm::layout(StockLineRows(lines, false), S("主仓库")));
    // QStringList::contains looks for a whole entry, so "14" must be a text of its own and is not
    // met by a longer number.
    const QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(S("当前库存报表")));
    EXPECT_TRUE(texts.contains(S("仓库名称：主仓库")));
    EXPECT_TRUE(texts.contains(S("记录数：3")));
    // 12.5 - 0.5 + 2 and 25.00 - 0.02 + 2.00
    EXPECT_TRUE(texts.contains(S("14")));
    EXPECT_TRUE(texts.contains(S("26.98")));
    EXPECT_NEAR(page.margins.left(), 17, 1e-9);
    EXPECT_NEAR(page.margins.bottom(), 10, 1e-9);
}

// Documents on file: the strip sums each kind in the range over every
// warehouse; sales at checkout never count.
#include "checkout/checkedoutbills.h"
#include "data/clock.h"
#include "goods/stockdocs.h"
#include "goods/warehouses.h"

namespace {
// Documents are saved at chosen times around 2026-12-26 by setting the clock before each one. The
// first and the last second of that day hold documents inside the range, and those of the 25th and
// 27th fall just outside, so a limit wrong by one second changes a sum.
class StockMovementTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Warehouses::Save(db(), true, S("001"), S("二号库"));
        TestStockDocs::AddItem(db(), S("B01"), S("矿泉水"), "2");
        TestStockDocs::AddItem(db(), S("B02"), S("可乐"), "3");
        using TestStockDocs::Doc;
        const auto doc = [](DocumentKind kind, const QString &warehouse = kMainWarehouse) {
            Doc d;
            d.kind = kind;
            d.warehouse = warehouse;
            return d;
        };
        // the day before: outside today's range
        at("2026-12-25 23:59:59", doc(DocumentKind::Purchase), "B01", "100");
        at("2026-12-26 00:00:00", doc(DocumentKind::Purchase), "B01", "24");
        at("2026-12-26 09:30:00", doc(DocumentKind::Purchase, S("二号库")), "B01", "6.5");
        at("2026-12-26 10:00:00", doc(DocumentKind::Return), "B01", "2");
        // A transfer names both ends: source gives and warehouse receives. The two transfers go
        // opposite ways, so they cancel in the total stock but add up to 5 + 1.25 = 6.25 in the
        // strip.
        Doc transfer = doc(DocumentKind::Transfer, S("二号库"));
        transfer.source = kMainWarehouse;
        at("2026-12-26 11:00:00", transfer, "B01", "5");
        Doc back = doc(DocumentKind::Transfer);
        back.source = S("二号库");
        at("2026-12-26 12:00:00", back, "B01", "1.25");
        at("2026-12-26 13:00:00", doc(DocumentKind::Loss), "B01", "0.5");
        at("2026-12-26 23:59:59", doc(DocumentKind::Overage, S("二号库")), "B01", "0.125");
        at("2026-12-27 00:00:00", doc(DocumentKind::Loss), "B01", "7");
        at("2026-12-26 14:00:00", doc(DocumentKind::Purchase), "B02", "3");
        // a sale at checkout lowers the stock but is no document
        CheckedOutBills::Checkout sale;
        sale.goods = {{S("B01"), S("矿泉水"), M("5"), Q("4"), true}};
        sale.at = QDateTime(QDate(2026, 12, 26), QTime(14, 30));
        CheckedOutBills::Book(db(), sale);
        Clock::setFixed(QDateTime(QDate(2026, 12, 26), QTime(15, 0)));
    }
    void at(const char *time, const TestStockDocs::Doc &doc, const char *code, const char *quantity)
    {
        Clock::setFixed(QDateTime::fromString(S(time), S("yyyy-MM-dd HH:mm:ss")));
        TestStockDocs::Save(db(), doc, {TestStockDocs::Line(db(), S(code), "1", quantity)});
    }
    QStringList strip(TdqkccxForm *w) const
    {
        return {w->Label14->text(), w->Label15->text(), w->Label16->text(), w->Label17->text(),
                w->Label18->text(), w->Label19->text(), w->Label20->text()};
    }
};
}

TEST_F(StockMovementTest, TheStripSumsEachKindOfTheRangeWhateverTheWarehouse)
{
    auto *w = Forms::get<TdqkccxForm>();
    w->Prepare(QDate(2026, 12, 26));
    // stock: 100 + 24 + 6.5 - 2 - 0.5 + 0.125 - 7 - 4 sold = 117.125
    EXPECT_EQ(strip(w), (QStringList{"矿泉水", "117.125", "30.50", "2.00", "6.25", "0.50", "0.12"}));
    // the one-warehouse view: that warehouse's stock beside the all-warehouse movements
    ASSERT_GE(w->ComboBox1->findText(S("二号库")), 0) << w->ComboBox1->count();
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(S("二号库")));
    w->BitBtn1Click();
    // 二号库 holds 6.5 + 5 - 1.25 + 0.125 = 10.375; the sums are those of the query before, since the
    // warehouse does not narrow them.
    EXPECT_EQ(strip(w), (QStringList{"矿泉水", "10.375", "30.50", "2.00", "6.25", "0.50", "0.12"}));
    // a click on another row fills the strip for it
    w->ComboBox1->setCurrentIndex(0);
    w->BitBtn1Click();
    w->DBGrid1CellClick(1);
    EXPECT_EQ(strip(w), (QStringList{"可乐", "3", "3.00", "0.00", "0.00", "0.00", "0.00"}));
    // a wider range; the list keeps the present stock
    w->DateEdit1->setDate(QDate(2026, 12, 25));
    w->DateEdit2->setDate(QDate(2026, 12, 27));
    // The click reads the new range without another query: purchases gain the 100 of the 25th, and
    // losses the 7 of the 27th, 0.5 + 7 = 7.50.
    w->DBGrid1CellClick(0);
    EXPECT_EQ(strip(w), (QStringList{"矿泉水", "117.125", "130.50", "2.00", "6.25", "7.50", "0.12"}));
    // The sums themselves keep 0.125; only the label shows it as 0.12.
    EXPECT_EQ(ItemMovements(db(), S("B01"), QueryDayPeriod(QDate(2026, 12, 26))),
              (QVector<Quantity>{Q("30.5"), Q("2"), Q("6.25"), Q("0.5"), Q("0.125")}));
}
