// The discount-scheme panel of the checkout settings, opened in the settings
// window at its own size: both grids show five rows with their columns whole,
// and the buttons of the panel and of the billing types stay in the window.
#include "data/rowsetmodel.h"
#include "fixture.h"
#include "settings/discountschemes.h"
#include "settings/forms/billingtypespart.h"
#include "settings/forms/checkoutsettingspage.h"
#include "settings/forms/txtszform.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

// "" when the grid shows `rows` whole rows and every shown column whole,
// its title included
std::string GridShowsWhole(QTableView *grid, int rows)
{
    std::string wrong;
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    if (grid->viewport()->height() < rows * rowHeight)
        wrong += "only " + std::to_string(grid->viewport()->height() / rowHeight) + " rows; ";
    QHeaderView *h = grid->horizontalHeader();
    for (int i = 0; i < h->count(); ++i) {
        if (grid->isColumnHidden(i))
            continue;
        const std::string title = grid->model()->headerData(i, Qt::Horizontal).toString().toStdString();
        if (grid->columnWidth(i) < h->sectionSizeHint(i))
            wrong += title + " cut; ";
        if (grid->columnViewportPosition(i) + grid->columnWidth(i) > grid->viewport()->width())
            wrong += title + " off the edge; ";
    }
    return wrong;
}

// shown, and not cut by any widget it sits in (a scrolled page, the window)
bool WhollyInView(QWidget *w)
{
    if (!w->isVisible())
        return false;
    QWidget *top = w->window();
    const QRect own(w->mapTo(top, QPoint(0, 0)), w->size());
    for (QWidget *p = w->parentWidget(); p; p = p == top ? nullptr : p->parentWidget())
        if (!QRect(p->mapTo(top, QPoint(0, 0)), p->size()).contains(own))
            return false;
    return true;
}
}   // namespace

class SchemePanelTest : public DbTest {
protected:
    void TearDown() override
    {
        SetModalRunner({});
        DbTest::TearDown();
    }
};

TEST_F(SchemePanelTest, BothGridsShowFiveRowsWholeAndEveryButtonStaysInTheWindow)
{
    for (int i = 1; i <= 6; ++i)
        db().exec(S("insert into [商品信息] ([项目编码],[项目名称],[预设单价]) values (:c,:n,:p)"),
                  {{S("c"), S("10%1").arg(i)},
                   {S("n"), S("农夫山泉矿泉水%1").arg(i)},
                   {S("p"), QVariant::fromValue(Money::fromYuan(5))}});
    for (int s = 1; s <= 6; ++s) {
        ClearSchemeWork(db());
        for (int i = 1; i <= 6; ++i)
            AddSchemeWorkItem(db(), S("10%1").arg(i), S("农夫山泉矿泉水%1").arg(i), S("0.85"));
        SaveDiscountScheme(db(), {S("满%1百元优惠方案").arg(s), Money::fromYuan(100 * s), false, false});
    }

    auto *window = Forms::get<TxtszForm>();
    window->loadAll(SettingsTabs::Billing);
    auto *page = window->part<CheckoutSettingsPage>();
    auto *types = window->part<BillingTypesPart>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(types, nullptr);
    SetModalRunner([](QDialog *) { return int(QDialog::Rejected); });
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int round = 0; round < 2; ++round) {   // and when opened again
        SCOPED_TRACE(round);
        page->SpeedButton1->click();
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_TRUE(page->Panel6->isVisible());
        window->grab().save(S("/tmp/h6_schemepanel.png"));
        EXPECT_EQ(page->schemeModel->rowCount(), 6);
        EXPECT_EQ(page->schemeItemModel->rowCount(), 6);
        EXPECT_EQ(GridShowsWhole(page->DBGrid9, 5), "") << "优惠方案";
        EXPECT_EQ(GridShowsWhole(page->DBGrid10, 5), "") << "优惠明细";
        for (QPushButton *b :
             {page->SchemeAddButton, page->SchemeDeleteButton, page->SchemeCloseButton, types->BitBtn32,
              types->BitBtn33, types->BitBtn34, types->BitBtn35, page->CheckoutSaveButton})
            EXPECT_TRUE(WhollyInView(b)) << b->text().toStdString();
        // another tab shows at the window's own size; back here, the panel has its room again
        window->PageControl1->setCurrentIndex(SettingsTabs::Courts);
        QApplication::processEvents();
        EXPECT_EQ(window->size(), QSize(672, 506));
        window->PageControl1->setCurrentIndex(SettingsTabs::Billing);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(GridShowsWhole(page->DBGrid10, 5), "") << "优惠明细 again";
        EXPECT_TRUE(WhollyInView(types->BitBtn35));

        page->SchemeCloseButton->click();
        QApplication::processEvents();   // the window's size, then the page's
        QApplication::processEvents();
        EXPECT_FALSE(page->Panel6->isVisible());
        window->grab().save(S("/tmp/h6_schemepanel_closed.png"));
        EXPECT_TRUE(WhollyInView(types->BitBtn32));
        EXPECT_GE(types->DBGrid11->viewport()->height(), 5 * types->DBGrid11->verticalHeader()->defaultSectionSize())
            << "the billing types have their room back";
    }
    EXPECT_EQ(window->size(), QSize(672, 506)) << "the window's own size again";
    window->close();
}
