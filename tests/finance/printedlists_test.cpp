// The lists the query windows print, opened from the hub over a day of
// checked-out bills and an open bill: what a box of a printed row holds
// (a bill number, an operator, a heading) is printed whole.
#include "billedday.h"
#include "finance/forms/tyycxform.h"
#include "printedtexts.h"
#include "reports/forms/tzembpreview.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QPushButton>
#include <QTabWidget>

namespace {
struct PrintCase {
    int hubButton;        // 1-based BitBtn of the hub
    int tab;              // the window's tab, -1: no tabs
    const char *button;   // the print button
    const char *report;   // a text the report prints
};
const PrintCase kPrints[] = {
    {1, 0, "SpeedButton2", "来 宾 信 息"},      {1, 1, "SpeedButton6", "来 宾 信 息"},
    {2, -1, "SpeedButton3", "个人消费明细"},    {2, -1, "SpeedButton4", "收款员收款明细"},
    {3, 0, "SpeedButton3", "在场宾客消费明细"}, {3, 1, "SpeedButton6", "离场宾客消费明细"},
    {4, -1, "SpeedButton4", "个人消费明细"},    {4, -1, "SpeedButton5", "结帐状态表"},
};
}

class PrintedListsTest : public BilledDayTest {
protected:
    void SetUp() override
    {
        BilledDayTest::SetUp();
        // a guest still on site, his lines entered by the super user
        court(S("B1"), S("标准场"));
        at("2026-12-21 09:00:00");
        const QString bill = open({S("B1")}, {}, "50");
        goodsLine(bill, S("B1"), S("可乐"), "3.50", "3");
        goodsLine(bill, S("B1"), S("毛巾"), "5");
        at("2026-12-21 10:00:00");
    }
    void TearDown() override
    {
        SetModalRunner({});
        BilledDayTest::TearDown();
    }
};

TEST_F(PrintedListsTest, EveryPrintedBoxHoldsItsWholeText)
{
    auto *hub = Forms::get<TyycxForm>();
    QPushButton *buttons[] = {hub->BitBtn1, hub->BitBtn2, hub->BitBtn3, hub->BitBtn4};
    for (const PrintCase &c : kPrints) {
        SCOPED_TRACE(std::string(c.report) + " " + c.button);
        SetModalRunner([&c](QDialog *d) {
            if (c.tab >= 0)
                d->findChild<QTabWidget *>()->setCurrentIndex(c.tab);
            const int before = TZembPreview::openPreviews().size();
            d->findChild<QPushButton *>(QString::fromLatin1(c.button))->click();
            EXPECT_EQ(TZembPreview::openPreviews().size(), before + 1);
            if (TZembPreview::openPreviews().size() == before + 1) {
                const Report::PageModel &m = TZembPreview::openPreviews().last()->model();
                EXPECT_NE(m.find(S(c.report)), nullptr);
                EXPECT_EQ(CutTexts(m).join(S(" | ")).toStdString(), "");
            }
            return 0;
        });
        buttons[c.hubButton - 1]->click();
    }
    EXPECT_TRUE(prompts.messages.empty());
}
