// The daily and monthly reports window as the operator uses it: opened from
// the query hub for today, the state choices, Enter in the boxes, refused
// times on their box, and the printed lists with the range that was read.
#include "finance/forms/tyybbform.h"
#include "finance/forms/tyycxform.h"
#include "financefixture.h"

#include "data/period.h"
#include "querywindowtest.h"
#include "reports/forms/tzembpreview.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace TestFinance;

namespace {
// The three recharges straddle the midnight before the clock's fixed day, 2026-12-21, so a period
// setting can be told by its result: today alone gives 2 rows and 30, both days give 3 rows and
// 35.
class DailyReportWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        rechargeAt(db(), S("M1"), "2026-12-20 23:59:59", "5");
        rechargeAt(db(), S("M1"), "2026-12-21 00:00:00", "10");
        rechargeAt(db(), S("M1"), "2026-12-21 09:30:00", "20");
        w = Forms::get<TyybbForm>();
        // Pressed after the recharges are stored, since opening the window already runs both
        // queries; the first test reads the lists without pressing anything.
        shown = ModalWindowsOpenedBy(Forms::get<TyycxForm>()->BitBtn8);
    }
    void TearDown() override
    {
        SetModalRunner({});
        for (TZembPreview *p : TZembPreview::openPreviews())
            p->close();
        DbTest::TearDown();
    }
    TyybbForm *w = nullptr;
    QStringList shown;
};

TEST_F(DailyReportWindowTest, TheHubOpensBothTabsPreparedForToday)
{
    EXPECT_EQ(shown, QStringList{S("TyybbForm")});
    EXPECT_EQ(w->windowTitle(), S("日/月  营业报表"));
    for (DateField *d : {w->DateEdit1, w->DateEdit2, w->DateEdit3, w->DateEdit4})
        EXPECT_EQ(d->text(), S("2026-12-21"));
    EXPECT_EQ(w->MaskEdit1->text(), S("00:00:00"));
    EXPECT_EQ(w->MaskEdit2->text(), S("23:59:59"));
    EXPECT_TRUE(w->RadioButton1->isChecked());
    EXPECT_TRUE(w->RadioButton5->isChecked());
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    EXPECT_EQ(w->billRows().size(), 2);
    ASSERT_EQ(w->dayRows().size(), 1);
    // 10 + 20; the 5 of 23:59:59 belongs to the day before.
    EXPECT_EQ(w->dayRows().money(0, S("实收金额")), Y("30"));
}

TEST_F(DailyReportWindowTest, TheStateChoiceFiltersWhatIsListedAndPrinted)
{
    // The start time box still holds 00:00:00, so the range takes in the whole of the 20th and
    // with it the third recharge.
    w->DateEdit1->setDate(QDate(2026, 12, 20));
    w->RadioButton2->setChecked(true);               // 已结帐单: no recharge bill
    QTest::keyClick(w->MaskEdit2, Qt::Key_Return);   // Enter runs the query
    EXPECT_TRUE(w->billRows().isEmpty());
    w->RadioButton1->setChecked(true);
    w->SpeedButton1->click();
    EXPECT_EQ(w->billRows().size(), 3);

    w->DateEdit1->setDate(QDate(2026, 1, 1));   // changed after the query: the print keeps the range read
    w->SpeedButton2->click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &m = TZembPreview::openPreviews().first()->model();
    EXPECT_NE(m.find(S("起始时间：2026-12-20 00:00:00")), nullptr);
    EXPECT_NE(m.find(S("终止时间：2026-12-21 23:59:59")), nullptr);
    EXPECT_NE(m.find(S("记录数：3")), nullptr);
    EXPECT_NE(m.find(S("35.00")), nullptr);   // the paid amounts summed

    // The second tab has a period and state choice of its own. Its list has one row a day, so
    // three recharges on two days give two rows.
    w->DateEdit3->setDate(QDate(2026, 12, 20));
    QTest::keyClick(w->DateEdit4->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w->dayRows().texts(S("结算日期")), (QStringList{S("2026-12-20"), S("2026-12-21")}));
    w->RadioButton8->setChecked(true);   // 免费单
    w->SpeedButton4->click();
    EXPECT_TRUE(w->dayRows().isEmpty());
    // An empty list can still be printed, with its range and a count of 0.
    w->SpeedButton5->click();
    // The first preview is still open, so the new one is the second and last.
    ASSERT_EQ(TZembPreview::openPreviews().size(), 2);
    const Report::PageModel &days = TZembPreview::openPreviews().last()->model();
    EXPECT_NE(days.find(S("起始时间：2026-12-20")), nullptr);
    EXPECT_NE(days.find(S("终止时间：2026-12-21")), nullptr);
    EXPECT_NE(days.find(S("记录数：0")), nullptr);
}

TEST_F(DailyReportWindowTest, ATimeThatIsNoTimeIsRefusedOnItsBoxAndTheListStays)
{
    w->show();
    // Only a widget in the active window reports hasFocus, which the loop checks for each refused
    // box.
    QApplication::setActiveWindow(w);
    struct Case {
        QLineEdit *box;
        const char *typed;
        QString text;
    };
    // Date and time of one end share a message: a bad end date and a bad end time both give
    // kBadPeriodEnd. 23:5 is refused, not read as 23:05.
    const Case cases[] = {
        {w->MaskEdit1, "25:00:00", kBadPeriodStart},
        {w->DateEdit2->lineEdit(), "2026-02-30", kBadPeriodEnd},
        {w->MaskEdit2, "23:5", kBadPeriodEnd},
    };
    for (const Case &c : cases) {
        prompts.clear();
        const QString was = c.box->text();
        c.box->setText(S(c.typed));
        w->SpeedButton1->click();
        ASSERT_EQ(prompts.messages.size(), 1u) << c.typed;
        EXPECT_EQ(prompts.last(), c.text);
        EXPECT_TRUE(c.box->hasFocus()) << c.typed;
        EXPECT_EQ(w->billRows().size(), 2);
        // Put back so that the next case has a single bad box; with two, the refusal could name
        // the other one.
        c.box->setText(was);
    }
    QTest::keyClick(w->MaskEdit1, Qt::Key_Escape);   // Escape leaves and closes both lists
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->billRows().isEmpty());
    EXPECT_TRUE(w->dayRows().isEmpty());
}
}
