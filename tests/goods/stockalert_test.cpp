// The stock alert: which goods are listed and alerted, their stock values,
// the window's filters and its report.
#include "analysisgoods.h"
#include "goods/forms/tkcbjform.h"
#include "goods/stockalert.h"
#include "reports/tkcbjreportform.h"
#include "ui/formregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace AnalysisGoods;

namespace {
class StockAlertTest : public DbTest {
protected:
    struct Case {
        ItemSpec item;
        const char *stock;   // the total reached through the stock steps
        bool alerted;
        const char *value;   // stock x unit cost in cents
    };
    // one item per case: at, below and above the level, the zero and
    // negative edges, fractions exact to 1/10000, half-cent values
    const std::vector<Case> cases{
        {{"A01", "矿泉水", "饮料", "2", "5", true}, "5", true, "10.00"},         // exactly at the level
        {{"A02", "可乐", "饮料", "3", "5", true}, "4.9999", true, "15.00"},      // just below
        {{"A03", "雪碧", "饮料", "3", "5", true}, "5.0001", false, "15.00"},     // just above
        {{"A04", "球拍", "器材", "0.05", "0", true}, "0", true, "0.00"},         // 0 at level 0
        {{"A05", "球网", "器材", "0.05", "0", true}, "-0.5", true, "-0.02"},     // negative: -0.025 to even
        {{"A06", "乒乓球", "器材", "0.05", "1", true}, "1.5", false, "0.08"},    // 0.075 to even
        {{"A07", "护腕", "器材", "0.05", "0", true}, "0.5", false, "0.02"},      // 0.025 to even
        {{"A08", "毛巾租用", "服务", "1", "10", false}, "-3", false, nullptr},   // not tracked: never listed
    };

    void SetUp() override
    {
        DbTest::SetUp();
        for (const Case &c : cases) {
            AddItem(db(), c.item);
            MoveTotalStock(db(), S(c.item.code), Q(c.stock));
        }
    }
    const Case *caseOf(const QString &code) const
    {
        for (const Case &c : cases)
            if (S(c.item.code) == code)
                return &c;
        return nullptr;
    }
    QStringList codes(const QVector<StockLine> &lines) const
    {
        QStringList out;
        for (const StockLine &l : lines)
            out << l.itemCode;
        return out;
    }
};
}

TEST_F(StockAlertTest, AnItemAtOrBelowItsLevelIsAlertedComparedExactly)
{
    const QVector<StockLine> all = StockAlertLines(db(), false);
    QStringList alerted;
    for (const Case &c : cases)
        if (c.alerted)
            alerted << S(c.item.code);
    EXPECT_EQ(codes(all), (QStringList{"A01", "A02", "A03", "A04", "A05", "A06", "A07"}));
    for (const StockLine &l : all) {
        SCOPED_TRACE(l.itemCode.toStdString());
        const Case *c = caseOf(l.itemCode);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(l.stock, Q(c->stock));
        EXPECT_EQ(l.alarmStock, Q(c->item.alarm));
        EXPECT_EQ(IsAlerted(l), c->alerted);
        EXPECT_EQ(fmtMoney(l.stockValue), S(c->value));
        EXPECT_EQ(l.stockValue, l.stockValue.roundedToCents());
    }
    EXPECT_EQ(codes(StockAlertLines(db(), true)), alerted);
}

TEST_F(StockAlertTest, TheWindowFiltersTheLinesReadAndTheBoxReadsAgainKeepingTheCategory)
{
    auto *w = Forms::get<TkcbjForm>();
    w->Prepare();
    EXPECT_EQ(w->ComboBox1->itemText(0), S("所有项目"));
    EXPECT_GE(w->ComboBox1->findText(S("器材")), 1);
    EXPECT_FALSE(w->CheckBox1->isChecked());
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 7);
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(7));

    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(S("器材")));
    w->Edit1->setText(S(" 球 "));   // trimmed, contained anywhere
    w->BitBtn1Click();
    EXPECT_EQ(codes(w->shownLines()), (QStringList{"A04", "A05", "A06"}));

    // a stock change after opening shows only once the goods are read again
    MoveTotalStock(db(), S("A06"), Q("-0.5"));   // now exactly at its level 1
    w->BitBtn1Click();
    EXPECT_EQ(codes(w->shownLines()), (QStringList{"A04", "A05", "A06"}));
    w->CheckBox1->setChecked(true);
    w->CheckBox1Click();
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_EQ(w->ComboBox1->currentText(), S("器材"));
    EXPECT_EQ(codes(w->shownLines()), (QStringList{"A04", "A05", "A06"}));
    w->ComboBox1->setCurrentIndex(0);
    w->BitBtn1Click();
    EXPECT_EQ(codes(w->shownLines()), (QStringList{"A01", "A02", "A04", "A05", "A06"}));

    // the grid shows the exact stock and the cent values
    const QAbstractItemModel *m = w->DBGrid1->model();
    EXPECT_EQ(m->data(m->index(1, 3)).toString(), S("4.9999"));
    EXPECT_EQ(m->data(m->index(3, 6)).toString(), S("-0.02"));

    // typed as a user would: Enter in the name box filters, a quote or wildcard
    // matches only itself, Escape closes
    w->show();
    for (const char *typed : {"'", "%", "_"}) {
        w->Edit1->setText(S(typed));
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        EXPECT_TRUE(w->shownLines().isEmpty()) << typed;
    }
    w->Edit1->setText(S("可"));
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(codes(w->shownLines()), QStringList{"A02"});
    EXPECT_TRUE(prompts.messages.empty());
    QTest::keyClick(w->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);

    // closing and opening again starts with every item and the box unticked
    w->Prepare();
    EXPECT_FALSE(w->CheckBox1->isChecked());
    EXPECT_EQ(w->shownLines().size(), 7);
}

TEST_F(StockAlertTest, TheReportListsTheShownRowsAndSumsTheCentsItShows)
{
    const QVector<StockLine> lines = FilterStockLines(StockAlertLines(db(), false), S("器材"), {});
    const Report::PageModel page = Report::prepare(TkcbjreportForm::layout(StockLineRows(lines)));
    const QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(S("库存报警商品")));
    for (const char *h : {"项目编码", "项目名称", "单位", "当前库存", "报警库存", "单位成本", "库存总额"})
        EXPECT_TRUE(texts.contains(S(h))) << h;
    EXPECT_TRUE(texts.contains(S("记录数：4")));
    // stock 0 - 0.5 + 1.5 + 0.5 = 1.5, levels 0 + 0 + 1 + 0 = 1,
    // values 0.00 - 0.02 + 0.08 + 0.02 = 0.08 (the exact products would sum to 0.075)
    for (const char *sum : {"1.5", "1", "0.08", "---------------", "----", "--------"})
        EXPECT_TRUE(texts.contains(S(sum))) << sum;
    EXPECT_NEAR(page.margins.left(), 12, 1e-9);
    EXPECT_NEAR(page.margins.top(), 10, 1e-9);
}

TEST_F(StockAlertTest, WithNoGoodsToListTheReportCountsNone)
{
    const Report::PageModel page = Report::prepare(TkcbjreportForm::layout(StockLineRows({})));
    EXPECT_TRUE(page.texts().contains(S("记录数：0")));
}
