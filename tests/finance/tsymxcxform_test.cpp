// Collections by cashier: every bill paid in a period, narrowed to one
// cashier and one means of payment.
#include "billedday.h"
#include "finance/collections.h"
#include "finance/forms/tsymxcxform.h"
#include "finance/forms/tyycxform.h"
#include "querywindowtest.h"
#include "reports/forms/tzembpreview.h"
#include "settings/operators.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// Checks the window that lists collections by cashier and means of payment, using the ready-made
// day of bills plus two operators added in SetUp. Most tests open it from the hub, which fills the
// lists and loads today's bills, then choose entries, press a button and read the grid's rows or
// the last preview. The query applies the period and both choices, while refresh repeats the last
// period without the choices. The final test leaves the window out and holds the narrowing done in
// SQL against the same narrowing done on rows in memory.
class TsymxcxFormTest : public QueryWindowTest<BilledDayTest> {
protected:
    void SetUp() override
    {
        BilledDayTest::SetUp();
        // The operators must exist before the window is opened from the hub, since the cashier
        // list is expected to name them. O'Neil took none of the day's bills, which gives the
        // tests a cashier with an empty result and an apostrophe in the name.
        AddOperator(db(), S("小张"), S("pw1"));
        AddOperator(db(), S("O'Neil"), S("pw2"));
        w = Forms::get<TsymxcxForm>();
    }
    void openFromHub()
    {
        ASSERT_EQ(ModalWindowsOpenedBy(Forms::get<TyycxForm>()->BitBtn2), QStringList{"TsymxcxForm"});
    }
    static QStringList items(const QComboBox *c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }
    QStringList courts() const { return col(w->shown(), "场地号"); }
    TsymxcxForm *w = nullptr;
};

TEST_F(TsymxcxFormTest, TheHubFillsTheCashiersAndLoadsTheDaysBillsOfEveryState)
{
    // A choice made before the opening must not survive it: both lists are expected back at index
    // 0, where nothing is narrowed.
    w->ComboBox2->setCurrentIndex(3);
    openFromHub();
    EXPECT_EQ(w->windowTitle(), S("按收银员查询收款"));
    EXPECT_EQ(items(w->ComboBox1), (QStringList{"所有收银员", "超级用户", "小张", "O'Neil"}));
    EXPECT_EQ(items(w->ComboBox2), (QStringList{"所有方式", "现金", "信用卡", "储值卡", "代金券", "联合"}));
    EXPECT_EQ(w->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(w->ComboBox2->currentIndex(), 0);
    // by pay time, both ends of the day included
    EXPECT_EQ(courts(), (QStringList{"A2", "*", "A3", "A4", "A5", "A6"}));
    EXPECT_EQ(w->shown().columns.size(), 23);
    // The column is hidden in the grid only and still counts among the 23.
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(19));   // 信用卡号
}

TEST_F(TsymxcxFormTest, CashierAndMeansNarrowTheBillsReadAndRefreshShowsThemAllAgain)
{
    openFromHub();
    // A2 is the bill that meets both conditions, so it stays when the two are combined. 小张 and
    // 超级用户 account for five of the six bills; A6 was taken under a name outside the list and shows
    // only with "所有收银员".
    const struct {
        const char *cashier, *method;
        QStringList courts;
    } cases[] = {
        {"所有收银员", "所有方式", {"A2", "*", "A3", "A4", "A5", "A6"}},
        {"小张", "所有方式", {"A2", "A4"}},
        {"所有收银员", "储值卡", {"A2"}},
        {"小张", "储值卡", {"A2"}},
        {"超级用户", "所有方式", {"*", "A3", "A5"}},
        {"O'Neil", "所有方式", {}},
        {"所有收银员", "联合", {}},
    };
    for (const auto &c : cases) {
        // On a combo box that can't be edited, setCurrentText leaves the selection alone if no
        // entry matches, so these texts must equal the list entries exactly.
        w->ComboBox1->setCurrentText(S(c.cashier));
        w->ComboBox2->setCurrentText(S(c.method));
        w->SpeedButton1->click();
        EXPECT_EQ(courts(), c.courts) << c.cashier << " " << c.method;
    }
    // a wider period by the typed boxes, Enter in a box queries
    w->ComboBox1->setCurrentIndex(0);
    w->ComboBox2->setCurrentIndex(0);
    w->period.fromDate->setDate(QDate(2026, 12, 20));
    w->period.toDate->setDate(QDate(2026, 12, 22));
    // With both ends included, 00:00:00 on the 22nd still takes in the bill paid at midnight: six
    // of today, two of the day before and this one make nine.
    w->period.toTime->setText(S("00:00:00"));
    QTest::keyClick(w->period.toTime, Qt::Key_Return);
    EXPECT_EQ(courts().size(), 9);   // the day before's recharge and bill, and the bill at midnight after
    w->ComboBox1->setCurrentText(S("小张"));
    w->SpeedButton1->click();
    // Today's period would give six bills and 小张 fewer than nine, so nine after the refresh shows
    // that neither the boxes nor the cashier choice was applied.
    w->period.setToday();
    w->SpeedButton2->click();   // 刷新: the bills of the last query, the lists keep their choices
    EXPECT_EQ(courts().size(), 9);
    EXPECT_EQ(w->ComboBox1->currentText(), S("小张"));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(TsymxcxFormTest, TheFilteredBillsPrintLandscapeWithTheirSums)
{
    openFromHub();
    w->ComboBox1->setCurrentText(S("小张"));
    w->SpeedButton1->click();
    w->SpeedButton4->click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &m = TZembPreview::openPreviews().last()->model();
    EXPECT_TRUE(m.landscape());
    // the print job is named by the report's caption, the page titled as designed
    EXPECT_EQ(m.title, S("收银员收款明细"));
    EXPECT_NE(m.find(S("收款员收款明细")), nullptr);
    EXPECT_NE(m.find(S("收款起始时间：2026-12-21 00:00:00    收款终止时间：2026-12-21 23:59:59")), nullptr);
    EXPECT_NE(m.find(S("注：储值卡消费金额不包含在实收金额中，签单金额已包含在优惠金额中！")), nullptr);
    EXPECT_NE(m.find(S("记录：2")), nullptr);
    // The sum is taken from the two rows shown, A2 and A4, and pinned to 8.50 before that figure
    // is looked for on the page, so the grid and the print are both held to it.
    const Money consumed = w->shown().money(0, S("消费金额")) + w->shown().money(1, S("消费金额"));
    EXPECT_EQ(consumed.toString(), S("8.50"));
    EXPECT_NE(m.find(S("8.50")), nullptr);

    // the lines of the selected bill
    w->DBGrid1->selectRow(1);
    w->SpeedButton3->click();
    const Report::PageModel &lines = TZembPreview::openPreviews().last()->model();
    EXPECT_NE(lines.find(S("个人消费明细")), nullptr);
    EXPECT_NE(lines.find(w->shown().text(1, S("帐单号"))), nullptr);

    w->ComboBox1->setCurrentText(S("O'Neil"));
    w->SpeedButton1->click();
    // Earlier previews stay in the list, so the check compares with the count at this point
    // instead of with zero.
    const int previews = TZembPreview::openPreviews().size();
    w->SpeedButton3->click();   // no bill shown: nothing
    EXPECT_EQ(TZembPreview::openPreviews().size(), previews);
    w->SpeedButton4->click();
    EXPECT_NE(TZembPreview::openPreviews().last()->model().find(S("记录：0")), nullptr);
}

TEST_F(TsymxcxFormTest, TheQueryNarrowsInSqlExactlyAsTheRowsReadAreNarrowed)
{
    // the stored columns compare without regard to case; the narrowing compares values
    const QueryPeriod day = QueryPeriodFromTexts(S("2026-12-20 00:00:00"), S("2026-12-22 00:00:00"));
    const RowSet all = Queries::CollectionRows(db(), day);
    // Guards the comparison below, which would hold trivially if no bills had been read.
    ASSERT_GT(all.size(), 3);
    // "o'neil" differs from the operator only in case, and "小" and "现" are mere beginnings of real
    // values. A looser match in SQL, such as "小" finding the bills of 小张, would return rows that
    // the comparison by value drops.
    for (const char *cashier : {"", "小张", "超级用户", "O'Neil", "o'neil", "小"})
        for (const char *method : {"", "现金", "储值卡", "联合", "现"}) {
            const RowSet narrowed = Queries::CollectionRows(db(), day, S(cashier), S(method));
            const RowSet expected = Queries::FilterCollections(all, S(cashier), S(method));
            EXPECT_EQ(narrowed.columns, all.columns);
            EXPECT_EQ(narrowed.rows, expected.rows) << cashier << " " << method;
        }
}
