// The front desk's court windows run from the real main window: what the
// board's icons and counters show afterwards.
#include "billfixture.h"
#include "board/forms/tmainform.h"
#include "data/rowsetmodel.h"
#include "frontdesk/courtstate.h"
#include "frontdesk/forms/tbtjsform.h"
#include "frontdesk/forms/tspztform.h"
#include "frontdesk/forms/tthspform.h"
#include "frontdesk/forms/tyddjlrform.h"
#include "frontdesk/forms/tydglform.h"
#include "frontdesk/openbill.h"
#include "frontdesk/reservations.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>

// Drives the court windows through the main form, the way the menu does, and then reads the
// board's own widgets and the database. Modal windows never wait for a user here: each test
// installs a runner that receives the dialog, works it and returns its result.
class BoardFlowsTest : public BillTest {
protected:
    void SetUp() override
    {
        BillTest::SetUp();
        main = Forms::get<TmainForm>();
        // The reservation test picks this court type by name in the entry form, so it has to exist
        // first.
        db().exec(S("insert into [包间类型] ([场地类型]) values ('标准')"));
    }
    void TearDown() override
    {
        // Some runners capture locals of the test body by reference, so none may stay installed
        // once the test has ended.
        SetModalRunner({});
        main->CurrentItem.clear();
        BillTest::TearDown();
    }
    void rebuild() { main->RebuildCourtBoard(); }
    // Reads the number stored in the item's user role. The tests meet 0 for a free court, 1 for
    // occupied, 2 for reserved and 3 after SpeedButton4 of the state window; -99 means the court
    // is not on the board, so it can't pass for a state.
    int icon(const QString &courtNo)
    {
        int row = 0;
        QListWidget *view = main->FindCourt(courtNo, &row);
        return view ? view->item(row)->data(Qt::UserRole).toInt() : -99;
    }
    // Joins the four counters so that one comparison catches a change in any of them.
    QString counters()
    {
        return main->Label23->text() + S("/") + main->Label24->text() + S("/") + main->Label25->text() + S("/")
            + main->Label26->text();
    }
    TmainForm *main = nullptr;
};

TEST_F(BoardFlowsTest, CourtChangeFromTheMenuMovesTheIcons)
{
    openBill(S("KD1"), S("A01"));
    court(S("A05"), S("可供"));
    court(S("A06"), S("可供"));
    // Ten yuan is stored as 100000, since amounts are kept in ten-thousandths. The line's id ties
    // the commission to it, so the move can be followed in both tables.
    const qint64 id = line(S("KD1"), S("A01"), S("陪打"), S("10"), 1, S("小王"));
    commission(id, S("KD1"), S("A01"), 1);
    ResumOpenBill(db(), S("KD1"), S("A01"));
    rebuild();
    ASSERT_EQ(icon(S("A01")), 1);

    int shown = 0;
    // The first click is refused and must leave the window usable, because the same window then
    // makes the real move to A05.
    SetModalRunner([&](QDialog *d) {
        auto *w = qobject_cast<TthspForm *>(d);
        EXPECT_TRUE(w);
        ++shown;
        EXPECT_EQ(w->Label3->text(), S("A01"));
        EXPECT_EQ(w->ComboBox1->count(), 2);   // the free courts
        w->BitBtn1Click();                     // nothing chosen
        EXPECT_EQ(prompts.last(), S("调整场地不能为空！"));
        EXPECT_EQ(CourtStateOf(db(), S("A01")), S("占用"));
        w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(S("A05")));
        w->BitBtn1Click();
        return w->result();
    });
    main->CurrentItem = S("A01");
    main->N17Click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(icon(S("A01")), 0);
    EXPECT_EQ(icon(S("A05")), 1);
    EXPECT_EQ(icon(S("A06")), 0);
    // The commission row moves with the bill; left on A01 it would point at a court that no longer
    // has this line.
    EXPECT_EQ(text(S("select [场地号] from [员工提成]")), S("A05"));
    EXPECT_EQ(billTotal(S("A05")), 100000);

    // the court is no longer occupied: refused before the window opens
    main->N17Click();
    EXPECT_EQ(prompts.last(), S("不能对处于非占用状态的场地进行此项操作！"));
    main->CurrentItem.clear();
    main->N17Click();
    EXPECT_EQ(prompts.last(), S("请选择场地后进行调整！"));
    // Still one: neither refusal reached the runner.
    EXPECT_EQ(shown, 1);
}

TEST_F(BoardFlowsTest, CourtStateChangesIconsAndCountersOnTheBoard)
{
    openBill(S("KD1"), S("A01"));
    court(S("B01"), S("可供"));
    court(S("B02"), S("预订"));
    rebuild();
    ASSERT_EQ(counters(), S("1/1/1/0"));
    // Returns at once without touching the window. The button is clicked afterwards on the same
    // form instance, which N19Click has already set up for the current court.
    SetModalRunner([](QDialog *) { return 0; });
    main->CurrentItem = S("B01");
    main->N19Click();
    Forms::get<TspztForm>()->SpeedButton4Click();
    EXPECT_EQ(icon(S("B01")), 3);
    // B01 leaves the second counter and enters the fourth; the other two stay at 1.
    EXPECT_EQ(counters(), S("1/0/1/1"));
    main->N19Click();
    Forms::get<TspztForm>()->SpeedButton1Click();
    EXPECT_EQ(icon(S("B01")), 0);
    EXPECT_EQ(counters(), S("1/1/1/0"));

    // occupied and reserved courts keep state, icon and counters
    const struct {
        const char *court;
        int icon;
    } refused[] = {{"A01", 1}, {"B02", 2}};
    for (const auto &c : refused) {
        // Both courts give the same message, so without clearing, the second round could pass on
        // the first one's prompt.
        prompts.clear();
        main->CurrentItem = S(c.court);
        main->N19Click();
        Forms::get<TspztForm>()->SpeedButton4Click();
        EXPECT_EQ(prompts.last(), S("没有可寄托的主单，不能改变其状态！")) << c.court;
        EXPECT_EQ(icon(S(c.court)), c.icon) << c.court;
    }
    EXPECT_EQ(counters(), S("1/1/1/0"));
    EXPECT_EQ(CourtStateOf(db(), S("B02")), S("预订"));
}

TEST_F(BoardFlowsTest, MergeWindowPicksTheMainCourtAndLeavesTheBoardAlone)
{
    openBill(S("KDA"), S("A01"));
    openBill(S("KDB"), S("B01"));
    openBill(S("KDC"), S("C01"));
    line(S("KDA"), S("A01"), S("可乐"), S("3"), 1);
    ResumOpenBill(db(), S("KDA"), S("A01"));
    rebuild();
    const QString before = counters();

    bool shown = false;
    SetModalRunner([&](QDialog *d) {
        auto *w = qobject_cast<TbtjsForm *>(d);
        EXPECT_TRUE(w);
        shown = true;
        EXPECT_EQ(w->leftModel->rowCount(), 3);
        w->BitBtn1Click();
        EXPECT_EQ(prompts.last(), S("合并区域不能为空！"));
        EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Error);
        // Row 0 is taken each time because a picked court leaves the left list and the next one
        // moves up.
        for (int i = 0; i < 3; ++i) {
            w->DBGrid1->setCurrentIndex(w->leftModel->index(0, 0));
            w->SpeedButton1Click();
        }
        EXPECT_EQ(w->Edit2->text(), S("A01"));   // the first court picked
        // Clicking the second picked row moves the main mark from A01 to B01, which decides the
        // bill number that survives.
        w->DBGrid2CellClick(1);
        EXPECT_EQ(w->Edit2->text(), S("B01"));
        prompts.answers = {false};
        w->BitBtn1Click();   // Cancel: nothing merged, still open
        EXPECT_EQ(one(S("select count(*) from [顾客开单] where [帐单号]='KDB'")).toInt(), 1);
        // After the confirmation all three courts carry KDB, so the count goes from 1 to 3, while
        // A01 keeps its own 3 yuan (30000).
        prompts.answers = {true};
        w->BitBtn1Click();
        return w->result();
    });
    main->N22Click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(one(S("select count(*) from [顾客开单] where [帐单号]='KDB'")).toInt(), 3);
    EXPECT_EQ(billTotal(S("A01")), 30000);
    for (const char *c : {"A01", "B01", "C01"})
        EXPECT_EQ(icon(S(c)), 1) << c;
    // A merge changes bill numbers, not court states, so the counters must match those taken
    // before.
    EXPECT_EQ(counters(), before);
}

TEST_F(BoardFlowsTest, MergeAreaMarkFollowsTheRemovedMainCourt)
{
    openBill(S("KDA"), S("A01"));
    openBill(S("KDB"), S("B01"));
    auto *w = Forms::get<TbtjsForm>();
    w->Prepare();
    w->SpeedButton1Click();
    w->SpeedButton1Click();
    EXPECT_EQ(w->Edit2->text(), S("A01"));
    // Removes A01, the marked court. The mark has to pass to the remaining B01, and become empty
    // once nothing is left to merge.
    w->DBGrid2->setCurrentIndex(w->rightModel->index(0, 0));
    w->SpeedButton2Click();
    EXPECT_EQ(w->Edit2->text(), S("B01"));
    w->SpeedButton2Click();
    EXPECT_TRUE(w->Edit2->text().isEmpty());
    EXPECT_EQ(w->leftModel->rowCount(), 2);
}

// One reservation covers a free, an occupied and a stopped court. The occupied one keeps its icon,
// the other two turn to reserved.
TEST_F(BoardFlowsTest, AReservationSetsAndReleasesTheIcons)
{
    court(S("A1"), S("可供"));
    openBill(S("KD1"), S("A2"));
    court(S("A3"), S("停用"));
    rebuild();
    auto *f = Forms::get<TyddjlrForm>();
    f->PrepareReservationEntry();
    f->DateEdit1->setDate(QDate(2026, 12, 22));
    f->ArrivalExit();
    for (const char *c : {"A1", "A2", "A3"}) {
        // The type comes before the court, and the change handlers are called by hand after each
        // choice. findText gives -1 for a court that isn't listed, which would leave nothing
        // selected.
        f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(S("标准")));
        f->ComboBox1Change();
        f->ComboBox2->setCurrentIndex(f->ComboBox2->findText(S(c)));
        f->ComboBox2Change();
        f->SpeedButton1Click();
    }
    f->Edit3->setText(S("139"));
    f->BitBtn1Click();
    ASSERT_EQ(count(S("预订包间")), 3);
    EXPECT_EQ(icon(S("A1")), 2);
    EXPECT_EQ(icon(S("A2")), 1);
    EXPECT_EQ(icon(S("A3")), 2);

    // cancelling A1's reservation in the list frees it on the board
    const qint64 a1 = one(S("select [编号] from [预订包间] where [场地编号]='A1'")).toLongLong();
    SetModalRunner([](QDialog *) { return 0; });
    auto *l = Forms::get<TydglForm>();
    l->OpenList();
    // Looks the reservation up by its id, so the test doesn't depend on the order in which the
    // list shows the three rows.
    for (int i = 0; i < l->DBGrid1Model->rowCount(); ++i)
        if (l->ShownRows().integer(i, S("编号")) == a1)
            l->DBGrid1->setCurrentIndex(l->DBGrid1Model->index(i, 1));
    prompts.answers = {true};
    l->N4Click();
    EXPECT_EQ(CourtStateOf(db(), S("A1")), S("可供"));
    EXPECT_EQ(icon(S("A1")), 0);
    l->reject();
}
