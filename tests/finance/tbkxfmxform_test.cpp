// Guest consumption details: the lines of every open bill, and the lines of
// the bills settled in a period.
#include "billedday.h"
#include "finance/forms/tbkxfmxform.h"
#include "finance/forms/tyycxform.h"
#include "frontdesk/returns.h"
#include "queryfixture.h"
#include "querywindowtest.h"
#include "reports/forms/tzembpreview.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

class TbkxfmxFormTest : public QueryWindowTest<QueryTest> {
protected:
    void SetUp() override
    {
        QueryTest::SetUp();
        courtType(S("标准"));
        // Created out of order, so that the sorted courts expected later cannot come from the
        // order of insertion.
        for (const char *c : {"B1", "A10", "A1"})
            court(S(c), S("标准"));
        at("2026-12-19 08:00:00");
        const QString old = open({S("B1")});   // on site since two days: no time range here
        goodsLine(old, S("B1"), S("毛巾"), "5");
        at("2026-12-21 09:00:00");
        bill = open({S("A1"), S("A10")});
        // Two at 3.50 make 7.00. Returning one below adds a line of -3.50, and giving the racket
        // away brings its 20 down to 0; both show as marked items, "(退)" and "(赠)".
        const qint64 cola = goodsLine(bill, S("A1"), S("可乐"), "3.50", "2");
        goodsLine(bill, S("A10"), S("矿泉水"), "2");
        const qint64 racket = goodsLine(bill, S("A1"), S("球拍"), "20");
        ReturnLine(db(), cola, S("1"));
        GiveLineAway(db(), *ReadBillLine(db(), racket));
        w = Forms::get<TbkxfmxForm>();
    }
    void openFromHub()
    {
        // The runner closes the window at once, so it is never really on screen, but opening it
        // has read the lines and the tests go on with what it holds.
        ASSERT_EQ(ModalWindowsOpenedBy(Forms::get<TyycxForm>()->BitBtn3), QStringList{"TbkxfmxForm"});
    }
    QStringList items() const { return col(w->onSiteShown(), "消费项目"); }
    QString bill;
    TbkxfmxForm *w = nullptr;
};

TEST_F(TbkxfmxFormTest, TheOnSiteTabListsEveryOpenLineByCourtAndItemAndFiltersWhatWasRead)
{
    // Leftovers of an earlier use, which opening the window has to clear.
    w->Edit1->setText(S("old"));
    w->ComboBox1->setCurrentIndex(1);
    openFromHub();
    EXPECT_EQ(w->windowTitle(), S("宾客消费明细"));
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_EQ(w->ComboBox1->currentText(), S("按场地号"));
    EXPECT_EQ(w->ComboBox2->currentText(), S("离场宾客"));
    EXPECT_EQ(w->ComboBox3->currentText(), S("按结帐单号"));
    // The period is preset to the whole day of the fixed clock, though the on-site tab does not
    // use it: the bill of 12-19 is listed all the same.
    EXPECT_EQ(w->period.fromText(), S("2026-12-21 00:00:00"));
    EXPECT_EQ(w->period.toText(), S("2026-12-21 23:59:59"));
    EXPECT_EQ(col(w->onSiteShown(), "场地号"), (QStringList{"A1", "A1", "A1", "A10", "B1"}));
    EXPECT_EQ(items(), (QStringList{"可乐", "可乐(退)", "球拍(赠)", "矿泉水", "毛巾"}));
    for (int c : {0, 1, 3, 12})
        EXPECT_TRUE(w->DBGrid1->isColumnHidden(c)) << c;

    // Key 0 searches the court and key 1 the item. A blank keyword filters nothing, "a1" finds A10
    // as well as A1, and "_" finds nothing because it is taken as a plain character, not as a
    // wildcard.
    const struct {
        int key;
        const char *keyword;
        QStringList items;
    } cases[] = {
        {0, "  ", {"可乐", "可乐(退)", "球拍(赠)", "矿泉水", "毛巾"}},
        {0, "a1", {"可乐", "可乐(退)", "球拍(赠)", "矿泉水"}},   // contains, any case
        {0, "A10", {"矿泉水"}},
        {1, "(退)", {"可乐(退)"}},
        {1, "(赠", {"球拍(赠)"}},
        {1, "可乐", {"可乐", "可乐(退)"}},
        {1, "_", {}},
    };
    for (const auto &c : cases) {
        w->ComboBox1->setCurrentIndex(c.key);
        w->Edit1->setText(S(c.keyword));
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        EXPECT_EQ(items(), c.items) << c.key << " " << c.keyword;
    }
    // the lines were read on opening: a line added since shows only on the next opening
    goodsLine(bill, S("A1"), S("饼干"), "1");
    // The last case left the grid empty. This button brings back the five lines read on opening,
    // not the six there are by now.
    w->SpeedButton2->click();
    EXPECT_EQ(items().size(), 5);

    // Narrows the list to the four lines of A1 and A10 before printing, so the report shows that
    // it prints the filtered rows and not all those read.
    w->ComboBox1->setCurrentIndex(0);
    w->Edit1->setText(S("A1"));
    w->SpeedButton1->click();
    w->SpeedButton3->click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &m = TZembPreview::openPreviews().last()->model();
    EXPECT_EQ(m.title, S("在/离店宾客消费明细"));
    EXPECT_NE(m.find(S("在场宾客消费明细")), nullptr);
    // 7.00 - 3.50 + 0 + 2.00
    EXPECT_EQ(m.texts().mid(m.texts().size() - 10),
              (QStringList{"记录数：4", "------------", "------------", "------------", "5.50", "--------", "------",
                           "----", "------", "------"}));
    EXPECT_TRUE(prompts.messages.empty());
}

// Works on the billed day's settled bills, with the window prepared for today and its second tab
// in front.
class DepartedLinesTest : public BilledDayTest {
protected:
    void SetUp() override
    {
        BilledDayTest::SetUp();
        w = Forms::get<TbkxfmxForm>();
        w->PrepareForToday();
        w->PageControl1->setCurrentIndex(1);
    }
    void TearDown() override
    {
        // Closes the window before the base fixture is taken down.
        w->reject();
        BilledDayTest::TearDown();
    }
    QStringList courts() const { return col(w->departedShown(), "场地号"); }
    TbkxfmxForm *w = nullptr;
};

TEST_F(DepartedLinesTest, SettledLinesAreSelectedByTheirCheckoutAndNarrowedByStateAndKeyword)
{
    // by end time, both ends of the day; recharges have no lines
    EXPECT_EQ(courts(), (QStringList{"A2", "A3", "A4", "A5", "A6"}));
    EXPECT_EQ(w->departedShown().columns,
              (QStringList{"帐单号", "场地号", "结帐状态", "消费项目", "项目单价", "打折比例", "消费数量", "应收金额",
                           "入帐时间", "消费结束时间", "记帐人", "陪练"}));
    EXPECT_TRUE(w->DBGrid2->isColumnHidden(2));
    // Used in lower case below, to show that the search for a bill number ignores case.
    const QString a3 = billNo[S("A3")];
    // State 0 takes every checkout state, and 1 to 4 one state each. Key 0 searches the bill
    // number, key 1 the item. State and keyword must both hold: state 1 gives A2 and A6, "可乐"
    // gives A4 and A6, and together they leave A6.
    const struct {
        int state, key;
        QString keyword;
        QStringList courts;
    } cases[] = {
        {0, 0, S(" "), {"A2", "A3", "A4", "A5", "A6"}},
        {1, 0, S(""), {"A2", "A6"}},
        {2, 0, S(""), {"A3"}},
        {3, 0, S(""), {"A4"}},
        {4, 0, S(""), {"A5"}},
        {0, 0, a3.toLower(), {"A3"}},
        {0, 1, S("可乐"), {"A4", "A6"}},
        {1, 1, S("可乐"), {"A6"}},   // both conditions
        {2, 1, S("可乐"), {}},
    };
    for (const auto &c : cases) {
        w->ComboBox2->setCurrentIndex(c.state);
        w->ComboBox3->setCurrentIndex(c.key);
        w->Edit2->setText(c.keyword);
        QTest::keyClick(w->Edit2, Qt::Key_Return);
        EXPECT_EQ(courts(), c.courts) << c.state << " " << c.key << " " << c.keyword.toStdString();
    }
    // "刷新" shows every line of the last period read, whatever the choices
    w->SpeedButton5->click();
    // The choices left by the last case, state 2 with "可乐", match no line, so five rows can only
    // come from dropping them.
    EXPECT_EQ(courts().size(), 5);

    // Widens the period by one second on each side of the day, which brings in A1 and A7, missing
    // from the lists above.
    w->period.fromDate->setDate(QDate(2026, 12, 20));
    w->period.fromTime->setText(S("23:59:59"));
    w->period.toDate->setDate(QDate(2026, 12, 22));
    w->period.toTime->setText(S("00:00:00"));
    // Set before the query is clicked, because the query applies the state and keyword along with
    // the new period: A3, A4 and A5 are in the range but stay out. The key still set in ComboBox3
    // has no effect once the keyword is empty.
    w->ComboBox2->setCurrentIndex(1);
    w->Edit2->clear();
    w->SpeedButton4->click();
    EXPECT_EQ(courts(), (QStringList{"A1", "A2", "A6", "A7"}));
    w->SpeedButton6->click();
    // Checked before last() is used, which needs a preview to be there.
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &m = TZembPreview::openPreviews().last()->model();
    EXPECT_NE(m.find(S("离场宾客消费明细")), nullptr);
    // 7.00 + 5.00 + 3.50 + 5.00 of due amounts
    EXPECT_EQ(m.texts().mid(m.texts().size() - 10),
              (QStringList{"记录数：4", "------------", "------------", "------------", "20.50", "--------", "------",
                           "----", "------", "------"}));
    EXPECT_TRUE(prompts.messages.empty());
}
