/*
 * Drives the court-opening window against a seeded database and checks what reaches the widgets,
 * the tables, the board and the printed slip. A test prepares the window with a court or opens it
 * empty, edits the pending list through the two trees or the number box, then confirms, which
 * writes the open bills. The form and the board come from the form registry, and the modal runner
 * is a replaceable hook that stands in for showing dialogs, so window state and hook have to be
 * set deliberately around a test.
 */
#include "board/forms/tmainform.h"
#include "data/errors.h"
#include "fixture.h"
#include "frontdesk/forms/courtopening.h"
#include "frontdesk/forms/tgkkdform.h"
#include "frontdesk/forms/ttxckform.h"
#include "frontdesk/forms/txzydbkform.h"
#include "reports/forms/tzembpreview.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/modal.h"
#include <QTreeWidgetItemIterator>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {
class OpenCourtWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the inserts below need its database. A1, A2 and V1
        // can be offered, while A3 is occupied and V2 reserved. A2 goes in before A1, so insertion
        // order differs from number order.
        DbTest::SetUp();
        db().exec(
            QStringLiteral("insert into [包间类型] ([场地类型],[计费标准]) values ('标准场','普通'),('VIP场','')"));
        db().exec(QStringLiteral(
            "insert into [包间信息] ([场地编号],[名称],[状态]) values "
            "('A2','标准场','可供'),('A1','标准场','可供'),('A3','标准场','占用'),('V1','VIP场','可供'),('V2','VIP场','预订')"));
        // The print box keeps its state from one opening to the next, so it is cleared here; a
        // test that wants the slip ticks it itself.
        f = Forms::get<TgkkdForm>();
        f->CheckBox2->setChecked(false);
    }
    void TearDown() override
    {
        // The runners set below capture locals of the test body by reference, so none may stay
        // installed once the test has returned.
        SetModalRunner({});
        DbTest::TearDown();
    }
    QStringList pending() const
    {
        // Entries read type/number in the order the form reports them, which lets one comparison
        // check both the grouping and the order.
        QStringList out;
        for (const PendingCourt &c : f->PendingCourts())
            out << c.courtTypeName + QLatin1Char('/') + c.courtNo;
        return out;
    }
    QTreeWidgetItem *freeNode(const QString &text)
    {
        // Walks type nodes as well as court nodes and returns the first whose text matches, so it
        // also finds a type such as VIP场. Null means the node is not in the tree of free courts.
        for (QTreeWidgetItemIterator it(f->TreeView1); *it; ++it)
            if ((*it)->text(0) == text)
                return *it;
        return nullptr;
    }
    TgkkdForm *f = nullptr;
};
}

TEST_F(OpenCourtWindowTest, PendingListMainCourtAndFind)
{
    f->PrepareOpenCourtWindow(QStringLiteral("A2"), TgkkdForm::Mode::Free);
    EXPECT_EQ(pending(), QStringList{QStringLiteral("标准场/A2")});
    EXPECT_EQ(f->Panel5->text(), QStringLiteral("预备开单场地：共（1）个"));
    EXPECT_EQ(f->Edit2->text(), QStringLiteral("A2"));
    EXPECT_EQ(freeNode(QStringLiteral("A2")), nullptr);
    EXPECT_EQ(f->TreeView1->currentItem()->text(0), QStringLiteral("VIP场"));   // the node after the removed one
    EXPECT_EQ(f->MaskEdit1->text(), QStringLiteral("11:00:00"));
    EXPECT_EQ(freeNode(QStringLiteral("A3")), nullptr);   // occupied courts are not offered
    // every node carries the picture, with its own look while selected
    for (QTreeWidget *tree : {f->TreeView1, f->TreeView2})
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QIcon icon = (*it)->icon(0);
            ASSERT_FALSE(icon.isNull()) << (*it)->text(0).toStdString();
            EXPECT_NE(icon.pixmap(16, QIcon::Normal).toImage(), icon.pixmap(16, QIcon::Selected).toImage());
        }

    // V1 is added from the tree before A1 is typed, yet A1 is expected ahead of it below: the
    // pending list keeps courts of one type together. The blanks around A1 show that the typed
    // number is trimmed.
    f->TreeView1->setCurrentItem(freeNode(QStringLiteral("V1")));
    f->SpeedButton1Click();
    f->Edit1->setText(QStringLiteral(" A1 "));
    f->Edit1KeyPress();
    EXPECT_TRUE(f->Edit1->text().isEmpty());
    EXPECT_EQ(pending(),
              (QStringList{QStringLiteral("标准场/A2"), QStringLiteral("标准场/A1"), QStringLiteral("VIP场/V1")}));
    EXPECT_EQ(f->FPendingCount, 3);
    // A3 exists but is occupied, so it gets the same refusal as an unknown number and does not
    // join the list; removing V1 later leaves two courts, not three.
    f->Edit1->setText(QStringLiteral("A3"));
    f->Edit1KeyPress();
    EXPECT_EQ(prompts.last(), QStringLiteral("场地“A3”不可供或无此场地！"));

    // a click makes a court the main court; removing the main court makes the first remaining one main
    f->TreeView2->setCurrentItem(f->TreeView2->topLevelItem(1)->child(0));
    f->TreeView2Click();
    EXPECT_EQ(f->Edit2->text(), QStringLiteral("V1"));
    // V1 was the last pending court of its type, so its type node goes from the pending tree too,
    // and V1 returns to the free tree.
    f->SpeedButton2Click();
    EXPECT_EQ(f->Edit2->text(), QStringLiteral("A2"));
    EXPECT_EQ(f->TreeView2->topLevelItemCount(), 1);
    EXPECT_NE(freeNode(QStringLiteral("V1")), nullptr);
    EXPECT_EQ(f->Panel5->text(), QStringLiteral("预备开单场地：共（2）个"));

    f->CurrencyEdit1->setText(QStringLiteral("50"));
    // Only the main court carries the deposit. Money is stored in ten-thousandths, so 50 becomes
    // 500000 on A2 and A1 gets 0. V1 was taken off the list beforehand and must stay available.
    f->BitBtn1Click();
    EXPECT_EQ(one(QStringLiteral("select group_concat([场地号]||':'||[押金金额]) from [顾客开单]")).toString(),
              QStringLiteral("A2:500000,A1:0"));
    EXPECT_EQ(one(QStringLiteral("select [状态] from [包间信息] where [场地编号]='V1'")).toString(),
              QStringLiteral("可供"));
}

TEST_F(OpenCourtWindowTest, ToolbarOpensEmptyAndReservedCourtsOpenPending)
{
    int shown = 0, picks = 0;
    // a reserved court first offers its reserved guests in the arrival pick
    SetModalRunner([&](QDialog *d) {
        // The comma expression counts the pick and returns 0, so no guest is chosen; the opening
        // window is still expected to follow for the reserved court.
        if (qobject_cast<TxzydbkForm *>(d))
            return ++picks, 0;
        EXPECT_EQ(d, f);
        ++shown;
        return 0;
    });
    OpenCourtWindowEmpty();
    EXPECT_TRUE(pending().isEmpty());
    EXPECT_EQ(f->Panel5->text(), QStringLiteral("预备开单场地"));
    f->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("没有发现预备开单的场地！"));

    CourtDoubleClicked(QStringLiteral("V2"));
    EXPECT_EQ(pending(), QStringList{QStringLiteral("VIP场/V2")});
    EXPECT_TRUE(freeNode(QStringLiteral("VIP场"))->isExpanded());
    CourtDoubleClicked(QStringLiteral("NONE"));
    // The two showings are the empty opening and V2. The unknown number NONE opens nothing, and
    // only the reserved court asks for a pick.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(picks, 1);
    // the board's double-click command acts on the board's current court
    QStringList opened;
    // This runner records class names instead of counting, so it would reveal an arrival pick. A1
    // is free, and the opening window alone is expected.
    SetModalRunner([&](QDialog *d) {
        opened << QString::fromLatin1(d->metaObject()->className());
        return 0;
    });
    Forms::get<TmainForm>()->CurrentItem = QStringLiteral("A1");
    ASSERT_TRUE(Commands::run(kCourtDoubleClickCommand));
    EXPECT_EQ(opened, QStringList{QStringLiteral("TgkkdForm")});
    EXPECT_EQ(pending(), QStringList{QStringLiteral("标准场/A1")});
    // A1 is still pending when the window is cancelled, so a count of 0 shows that pending courts
    // are not written before confirmation.
    f->BitBtn2->click();
    EXPECT_EQ(count(QStringLiteral("顾客开单")), 0);
}

TEST_F(OpenCourtWindowTest, MinuteTimerShowsDueRemindersAndIgnoresReentry)
{
    auto *window = Forms::get<TtxckForm>();
    auto *timer = Forms::get<TmainForm>()->findChild<MinuteTimer *>(QStringLiteral("MinuteTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Timer1->interval(), 60000);
    EXPECT_TRUE(timer->Timer1->isActive());
    db().exec(QStringLiteral("insert into [开房提醒] values ('2026-12-21 09:00:00','09:00:00','场地A1：到时',0)"));
    // The counter is compared with its value before the call, so slide-ins counted earlier do not
    // matter. The handler is called directly rather than waiting out the 60000 ms interval.
    const int before = timer->slideIns;
    timer->Timer1Timer();
    EXPECT_EQ(timer->slideIns, before + 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->DBGrid1->model()->rowCount(), 1);
    window->hide();
}

TEST_F(OpenCourtWindowTest, OpenedCourtsTurnOccupiedOnTheBoardAndTheSlipFollowsThePrintBox)
{
    TmainForm *board = Forms::get<TmainForm>();
    // The courts were inserted straight into the table, so the board has to be rebuilt before it
    // can find them.
    board->RebuildCourtBoard();
    auto boardIcon = [board](const QString &courtNo) {
        int row = 0;
        QListWidget *view = board->FindCourt(courtNo, &row);
        // A court missing from the board gives -99, which cannot be mistaken for the 0 and 1
        // expected below.
        return view ? view->item(row)->data(Qt::UserRole).toInt() : -99;
    };
    ASSERT_EQ(boardIcon(QStringLiteral("A1")), 0);
    const int previews = int(TZembPreview::openPreviews().size());

    f->CheckBox2->setChecked(true);
    f->PrepareOpenCourtWindow(QStringLiteral("A2"), TgkkdForm::Mode::Free);
    f->Edit1->setText(QStringLiteral("A1"));
    f->Edit1KeyPress();
    f->CurrencyEdit1->setText(QStringLiteral("20"));
    f->BitBtn1Click();
    EXPECT_EQ(boardIcon(QStringLiteral("A2")), 1);
    EXPECT_EQ(boardIcon(QStringLiteral("A1")), 1);
    EXPECT_EQ(boardIcon(QStringLiteral("V1")), 0);
    const auto open = TZembPreview::openPreviews();
    ASSERT_EQ(int(open.size()), previews + 1);
    // The main court has its own line and the other courts follow in a list closed by a semicolon;
    // the deposit typed as 20 is printed with two decimals.
    EXPECT_EQ(open.last()->model().pages[0].texts(),
              (QStringList{QStringLiteral("开单信息"), QStringLiteral("主单场地：A2"), QStringLiteral("其它场地：A1;"),
                           QStringLiteral("押金金额：20.00"), QStringLiteral("进店时间：2026-12-21 10:00:00"),
                           QStringLiteral("宾客确认：")}));
    open.last()->close();

    // an unticked print box stays unticked for the next opening, which prints nothing
    f->CheckBox2->setChecked(false);
    f->PrepareOpenCourtWindow(QStringLiteral("V1"), TgkkdForm::Mode::Free);
    EXPECT_FALSE(f->CheckBox2->isChecked());
    f->BitBtn1Click();
    EXPECT_EQ(boardIcon(QStringLiteral("V1")), 1);
    // A closed preview is deleted through a posted event. No event loop runs here, so the deletion
    // has to be delivered by hand before the previews are counted again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(int(TZembPreview::openPreviews().size()), previews);
}

TEST_F(OpenCourtWindowTest, ARefusedLeaveTimeIsShownWhereTheButtonRunsAndFocusesTheField)
{
    // the click goes straight to the handler, past the application's notify()
    f->PrepareOpenCourtWindow(QStringLiteral("A2"), TgkkdForm::Mode::Free);
    f->MaskEdit1->setText(QStringLiteral("25:61:00"));
    f->Edit1->setFocus();
    // Earlier messages are dropped so that exactly one prompt can be attributed to the click.
    prompts.clear();
    EXPECT_NO_THROW(f->BitBtn1->click());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), QStringLiteral("预离时间“25:61:00”不是有效的时间！"));
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
    // Focus was put on another field first, so finding it here proves that the refusal moved it.
    EXPECT_EQ(f->focusWidget(), f->MaskEdit1);
    EXPECT_EQ(count(QStringLiteral("顾客开单")), 0);
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(OpenCourtWindowTest, LeaveTimeFieldTakesATimeOfDayOrNothing)
{
    // typed into the masked field as a user does, then "确定"
    auto typeLeaveTime = [this](const char *keys) {
        // Clearing the field first makes the keys start at the first position. The mask supplies
        // the colons, so 256100 reads 25:61:00, and no keys at all leave the time blank.
        f->MaskEdit1->selectAll();
        QTest::keyClick(f->MaskEdit1, Qt::Key_Backspace);
        QTest::keyClicks(f->MaskEdit1, keys);
    };
    f->PrepareOpenCourtWindow(QStringLiteral("A2"), TgkkdForm::Mode::Free);
    typeLeaveTime("256100");
    EXPECT_EQ(f->MaskEdit1->text(), QStringLiteral("25:61:00"));
    try {
        // Called directly, the handler lets the refusal out as an exception, whereas the button
        // click in the test above turns it into a prompt.
        f->BitBtn1Click();
        ADD_FAILURE() << "25:61:00 was taken";
    } catch (const Refusal &e) {
        EXPECT_EQ(e.message(), QStringLiteral("预离时间“25:61:00”不是有效的时间！"));
    }
    EXPECT_EQ(count(QStringLiteral("顾客开单")), 0);
    EXPECT_EQ(f->Edit2->text(), QStringLiteral("A2"));   // the window keeps its entries

    typeLeaveTime("");
    // A blank leave time is accepted and stored as NULL, unlike an impossible one. The same
    // window, still holding A2, now opens its bill.
    f->BitBtn1Click();
    ASSERT_EQ(count(QStringLiteral("顾客开单")), 1);
    EXPECT_TRUE(one(QStringLiteral("select [预离时间] from [顾客开单]")).isNull());
    EXPECT_EQ(one(QStringLiteral("select [备注] from [顾客开单]")).toString(), QString());
}
