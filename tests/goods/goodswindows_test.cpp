// The goods hub with its rights checks, and the warehouse and supplier
// windows used as an operator would: buttons, dialogs, Enter and Escape.
#include "data/session.h"
#include "fixture.h"
#include "goods/forms/tckszform.h"
#include "goods/forms/tckszsform.h"
#include "goods/forms/tghsxxform.h"
#include "goods/forms/tghsxxsform.h"
#include "goods/forms/tspglform.h"
#include "goods/stock.h"
#include "goods/stockdocs.h"
#include "goods/suppliers.h"
#include "goods/warehouses.h"
#include "reports/forms/tzembpreview.h"
#include "settings/operators.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

namespace {
// Drives the goods hub and its warehouse and supplier windows by button clicks, key events and
// emitted grid signals, then checks the grids, the prompts and the database. Modal windows never
// wait for a user here: the fixture's run() installs a runner, performs an action and returns the
// class names of the windows it brought up, while an optional step acts inside each one. Messages
// and questions collect in prompts across clicks, so tests clear it before checking what one
// action produced. Windows must be prepared, by the hub or by a direct Prepare call, before their
// grids are read.
QString S(const char *s) { return QString::fromUtf8(s); }

// Reads the model rather than the painted view, so the result is the displayed text of each row in
// model order, and an empty grid gives an empty list.
QStringList column(const QTableView *g, int c)
{
    QStringList l;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        l << g->model()->index(r, c).data().toString();
    return l;
}

// Sends each character as the text of a key event with no real key code, which lets Chinese
// through. Nothing is cleared first: the text goes in at the cursor and replaces only what is
// selected, and several tests rely on that.
void typeText(QWidget *w, const QString &text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

class GoodsWindowsTest : public DbTest {
protected:
    void TearDown() override
    {
        // run() resets the runner itself, but an exception thrown by the action would skip that.
        // The runner holds references to locals of run(), so it must be gone before the base
        // fixture tears down.
        SetModalRunner({});
        DbTest::TearDown();
    }
    // every modal show is recorded and handed to the step of its window, if any
    QStringList run(
        const std::function<void()> &act, const std::function<int(QDialog *)> &step = [](QDialog *) { return 0; })
    {
        QStringList shown;
        // The step's return value stands for the result of the modal show. The default step
        // returns 0, which is QDialog::Rejected, so a window without a step behaves as if it were
        // cancelled at once. A window opened from inside a step comes through here too and is
        // added after its parent.
        SetModalRunner([&](QDialog *d) {
            shown << QString::fromLatin1(d->metaObject()->className());
            return step(d);
        });
        act();
        SetModalRunner({});
        return shown;
    }
    // an operator whose goods rights are all granted but the one named
    void operatorWithout(const QString &refused)
    {
        // The refused right is part of the name, so each call with another right creates a
        // separate operator, such as 收银员库存调拨.
        const QString name = S("收银员") + refused;
        AddOperator(db(), name, S("1"));
        RightsCache rights;
        rights.load(db(), name);
        // Toggling flips a right, so this grants the goods rights only because a new operator
        // starts with none of them. Rows of other categories are left alone.
        for (int i = 0; i < rights.rows().size(); ++i)
            if (rights.rows().text(i, S("系统功能类别")) == S("商品管理")
                && rights.rows().text(i, S("系统功能名称")) != refused)
                rights.toggle(i);
        rights.save(db());
        Session::setOperatorName(name);
    }
};

// The button is a pointer to member, so the table needs no hub instance and is applied later with
// hub->*b.button. The caption serves both as the button's text and as the name of the right it
// needs.
struct HubButton {
    QPushButton *TspglForm::*button;
    const char *caption;
    const char *window;
};
const HubButton kHub[] = {
    {&TspglForm::BitBtn1, "采购进货", "TcgjhForm"},      {&TspglForm::BitBtn2, "采购退货", "TcgthForm"},
    {&TspglForm::BitBtn3, "库存调拨", "TkcdbForm"},      {&TspglForm::BitBtn4, "报损报溢", "TbsbyForm"},
    {&TspglForm::BitBtn5, "单据查询", "TdjcxForm"},      {&TspglForm::BitBtn6, "库存查询", "TdqkccxForm"},
    {&TspglForm::BitBtn7, "成本分析", "TcbfxForm"},      {&TspglForm::BitBtn8, "库存报警", "TkcbjForm"},
    {&TspglForm::SpeedButton1, "商品设置", "TxtszForm"}, {&TspglForm::SpeedButton2, "供货商信息", "TghsxxForm"},
    {&TspglForm::SpeedButton3, "仓库设置", "TckszForm"},
};
}

TEST_F(GoodsWindowsTest, TheHubChecksEachButtonsRightUnderItsCaption)
{
    auto *hub = Forms::get<TspglForm>();
    EXPECT_EQ(run([] { Commands::run(S("商品管理")); }), QStringList{"TspglForm"});
    EXPECT_EQ(hub->windowTitle(), S("商品管理"));
    // each button refused alone shows its own text and opens nothing; the
    // others still open their windows
    for (const char *refused : {"库存调拨", "供货商信息", "仓库设置", "商品设置"}) {
        SCOPED_TRACE(refused);
        operatorWithout(S(refused));
        for (const HubButton &b : kHub) {
            SCOPED_TRACE(b.caption);
            QPushButton *button = hub->*b.button;
            EXPECT_EQ(button->text(), S(b.caption));
            // The size check below counts messages, so those of earlier buttons must go first.
            prompts.clear();
            const QStringList shown = run([&] { button->click(); });
            if (S(b.caption) == S(refused)) {
                EXPECT_TRUE(shown.isEmpty());
                ASSERT_EQ(prompts.messages.size(), 1u);
                // For 库存调拨 the full text is 对不起，您无权进行库存调拨操作！
                EXPECT_EQ(prompts.last(), S("对不起，您无权进行") + S(refused) + S("操作！"));
                EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Error);
            } else {
                EXPECT_EQ(shown, QStringList{b.window});
                // The streamed prompts.last() is evaluated only when the check fails, that is,
                // when there is a message to read.
                EXPECT_TRUE(prompts.messages.empty()) << prompts.last().toStdString();
            }
        }
    }
    // the super user and an operator without stored rights are let through
    for (const char *op : {"超级用户", "临时工"}) {
        Session::setOperatorName(S(op));
        for (const HubButton &b : kHub)
            EXPECT_EQ(run([&] { (hub->*b.button)->click(); }), b.window ? QStringList{b.window} : QStringList{})
                << op << " " << b.caption;
        // Nothing is cleared in this loop, so one check covers the clicks of both operators.
        EXPECT_TRUE(prompts.messages.empty());
    }
}

TEST_F(GoodsWindowsTest, WarehousesAreAddedRenamedAndDeletedButTheMainOneStays)
{
    auto *w = Forms::get<TckszForm>();
    auto *dialog = Forms::get<TckszsForm>();
    EXPECT_EQ(run([] { Forms::get<TspglForm>()->SpeedButton3->click(); }), QStringList{"TckszForm"});
    EXPECT_EQ(column(w->DBGrid1, 1), QStringList{kMainWarehouse});

    // add: a missing name is refused and the dialog stays with the typed number
    auto addStep = [&](const char *no, const char *name) {
        // Captures by value because no and name are parameters of addStep, which has already
        // returned when the step runs.
        return [=](QDialog *d) {
            EXPECT_EQ(d, dialog);
            EXPECT_TRUE(dialog->Edit1->isEnabled());
            // Also proves that a second opening starts blank, since the refused first attempt left
            // " 001" in this box.
            EXPECT_TRUE(dialog->Edit1->text().isEmpty());
            typeText(dialog->Edit1, S(no));
            typeText(dialog->Edit2, S(name));
            dialog->BitBtn1->click();
            return dialog->result();
        };
    };
    run([&] { w->BitBtn1->click(); }, addStep(" 001", ""));
    EXPECT_EQ(prompts.last(), Warehouses::kNoName);
    // A refusal leaves the typed text untouched, leading space included. The next attempt with "
    // 001 " is stored trimmed, as 001.
    EXPECT_EQ(dialog->Edit1->text(), S(" 001"));
    run([&] { w->BitBtn1->click(); }, addStep(" 001 ", "二号库"));
    EXPECT_EQ(column(w->DBGrid1, 0), (QStringList{S("000"), S("001")}));
    EXPECT_EQ(w->DBGrid1->currentIndex().row(), 1);   // the new warehouse is selected

    // the main warehouse: neither the dialog nor the question is shown
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(0, 0));
    // Removes the earlier kNoName message, so the messages read below come from these two clicks.
    prompts.clear();
    EXPECT_TRUE(run([&] { w->BitBtn2->click(); }).isEmpty());
    EXPECT_EQ(prompts.last(), Warehouses::kMainNotChanged);
    EXPECT_TRUE(run([&] { w->BitBtn3->click(); }).isEmpty());
    EXPECT_EQ(prompts.last(), Warehouses::kMainNotDeleted);
    EXPECT_TRUE(prompts.questions.empty());

    // rename by a double click: the number is fixed, Escape leaves it as it was
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(1, 0));
    // The signal is emitted directly, so no mouse position is needed. The row must be made current
    // first, because the index passed is the current one.
    run([&] { emit w->DBGrid1->doubleClicked(w->DBGrid1->currentIndex()); },
        [&](QDialog *) {
            EXPECT_FALSE(dialog->Edit1->isEnabled());
            EXPECT_EQ(dialog->Edit2->text(), S("二号库"));
            dialog->Edit2->setText(S("东库"));
            QTest::keyClick(dialog->Edit2, Qt::Key_Escape);
            return dialog->result();
        });
    // The box already held 东库 when Escape was pressed, so the old name here proves that the edit
    // was dropped.
    EXPECT_EQ(Warehouses::Name(db(), S("001")), S("二号库"));
    run([&] { w->BitBtn2->click(); },
        [&](QDialog *) {
            dialog->Edit2->setText(S(" 东库 "));
            dialog->BitBtn1->click();
            return dialog->result();
        });
    EXPECT_EQ(column(w->DBGrid1, 1), (QStringList{kMainWarehouse, S("东库")}));

    // delete: cancelled, then confirmed
    prompts.answers = {false, true};
    w->BitBtn3->click();
    EXPECT_EQ(Warehouses::Names(db()).size(), 2);
    w->BitBtn3->click();
    EXPECT_EQ(prompts.questions, (std::vector<QString>{Warehouses::kDeleteQuestion, Warehouses::kDeleteQuestion}));
    EXPECT_EQ(column(w->DBGrid1, 1), QStringList{kMainWarehouse});
}

TEST_F(GoodsWindowsTest, TheWarehouseDialogMovesOnWithEnterAndNeverSavesOnIt)
{
    auto *dialog = Forms::get<TckszsForm>();
    dialog->PrepareAdd();
    dialog->show();
    // A widget reports hasFocus() only in the active window, so the focus checks below depend on
    // this.
    QApplication::setActiveWindow(dialog);
    dialog->Edit1->setFocus();
    typeText(dialog->Edit1, S("009"));
    QTest::keyClick(dialog->Edit1, Qt::Key_Return);
    EXPECT_TRUE(dialog->Edit2->hasFocus());
    QTest::keyClick(dialog->Edit2, Qt::Key_Return);   // Enter in the last field saves nothing
    EXPECT_FALSE(Warehouses::Name(db(), S("009")));
    // The name is still empty, so an attempt to save would have raised the missing name message.
    // Its absence shows that Enter did not even try.
    EXPECT_TRUE(prompts.messages.empty());
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(GoodsWindowsTest, SuppliersAreSearchedEditedPrintedAndDeletedWithTheirDocuments)
{
    using TestStockDocs::Doc;
    TestStockDocs::AddItem(db(), S("201"), S("矿泉水"));
    // The two suppliers differ on purpose: 001 gets a purchase below and 010 none, so the history
    // grid must change when the selection does.
    Suppliers::Save(db(), true, {S("001"), S("华联批发"), S("李四"), S("1380"), S("东街"), S("")});
    Suppliers::Save(db(), true, {S("010"), S("百货商行"), S(""), S(""), S(""), S("")});
    Doc d;
    d.supplier = S("华联批发");
    // The line is 2 pieces at 3 each, which is where the 6.00 in the history grid comes from.
    const QString docNo = TestStockDocs::Save(db(), d, {TestStockDocs::Line(db(), S("201"), "2", "3")}).docNo;

    auto *w = Forms::get<TghsxxForm>();
    auto *dialog = Forms::get<TghsxxsForm>();
    // Stale text placed before opening shows that the opening itself clears the search box.
    w->Edit1->setText(S("left over"));
    EXPECT_EQ(run([] { Forms::get<TspglForm>()->SpeedButton2->click(); }), QStringList{"TghsxxForm"});
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_EQ(column(w->DBGrid1, 0), (QStringList{S("000"), S("001"), S("010")}));
    EXPECT_EQ(w->DBGrid2->model()->rowCount(), 0);   // the generic supplier's history is empty

    // the search keeps numbers and names containing the text; a click shows the history
    w->Edit1->setText(S(" 01"));
    w->BitBtn1->click();
    EXPECT_EQ(column(w->DBGrid1, 0), (QStringList{S("001"), S("010")}));
    EXPECT_EQ(column(w->DBGrid2, 1), QStringList{docNo});
    EXPECT_EQ(column(w->DBGrid2, 5), QStringList{S("6.00")});   // 应付帐款 as money
    // Setting the current index does not emit clicked, so the test does both, as a real click
    // would.
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(1, 0));
    emit w->DBGrid1->clicked(w->DBGrid1->currentIndex());
    EXPECT_EQ(w->DBGrid2->model()->rowCount(), 0);

    // print: the rows shown, counted
    w->BitBtn3->click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const QStringList texts = TZembPreview::openPreviews().front()->model().texts();
    EXPECT_TRUE(texts.contains(S("供货商信息")));
    EXPECT_TRUE(texts.contains(S("记录数：2")));
    EXPECT_TRUE(texts.contains(S("百货商行")));
    EXPECT_FALSE(texts.contains(S("普通供货商")));

    // a rename to a reserved name is refused in the dialog, which stays open
    run([&] { w->SpeedButton2->click(); },
        [&](QDialog *) {
            EXPECT_FALSE(dialog->Edit1->isEnabled());
            EXPECT_EQ(dialog->Edit2->text(), S("百货商行"));
            dialog->Edit2->setText(S("本单位"));
            dialog->BitBtn1->click();
            EXPECT_EQ(prompts.last(), S("本单位是系统保留名称，不能使用！"));
            dialog->Memo1->setPlainText(S("第一行\n第二行"));
            dialog->Edit2->setText(S("百货二店"));
            dialog->BitBtn1->click();
            return dialog->result();
        });
    EXPECT_EQ(Suppliers::Find(db(), S("010"))->name, S("百货二店"));
    EXPECT_EQ(Suppliers::Find(db(), S("010"))->remark, S("第一行\n第二行"));
    // The search for 01 still applies after the edit. 百货二店 stays listed because its number 010
    // matches.
    EXPECT_EQ(column(w->DBGrid1, 1), (QStringList{S("华联批发"), S("百货二店")}));

    // the generic supplier is neither edited nor deleted
    w->Edit1->clear();
    w->BitBtn1->click();
    prompts.clear();
    // No row is chosen here: the test relies on the new search making the first row, 000, current.
    EXPECT_TRUE(run([&] { w->SpeedButton2->click(); }).isEmpty());
    EXPECT_EQ(prompts.last(), Suppliers::kGenericNotChanged);
    w->SpeedButton3->click();
    EXPECT_EQ(prompts.last(), Suppliers::kGenericNotDeleted);

    // deleting the supplier asks, then takes its purchase with it
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(1, 0));
    prompts.answers = {true};
    w->SpeedButton3->click();
    EXPECT_EQ(prompts.questions, std::vector<QString>{Suppliers::kDeleteQuestion});
    EXPECT_EQ(column(w->DBGrid1, 0), (QStringList{S("000"), S("010")}));
    EXPECT_FALSE(ReadStockDocument(db(), docNo));

    // closing drops the search and the lists
    w->Edit1->setText(S("x"));
    w->reject();
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
}

TEST_F(GoodsWindowsTest, TheSupplierDialogMovesOnWithEnterButTheRemarkTakesNewLines)
{
    auto *dialog = Forms::get<TghsxxsForm>();
    dialog->PrepareAdd();
    dialog->show();
    QApplication::setActiveWindow(dialog);
    QWidget *order[] = {dialog->Edit1, dialog->Edit2, dialog->Edit3, dialog->Edit4, dialog->Edit5, dialog->Memo1};
    dialog->Edit1->setFocus();
    // Stops before the last control: i runs from 0 to 4, so Enter is pressed in the five line
    // edits but not in Memo1, where it must insert a line.
    for (int i = 0; i + 1 < 6; ++i) {
        typeText(order[i], S("甲"));
        QTest::keyClick(order[i], Qt::Key_Return);
        EXPECT_TRUE(order[i + 1]->hasFocus()) << i;
    }
    typeText(dialog->Memo1, S("一"));
    QTest::keyClick(dialog->Memo1, Qt::Key_Return);
    typeText(dialog->Memo1, S("二"));
    EXPECT_EQ(dialog->Memo1->toPlainText(), S("一\n二"));
    EXPECT_TRUE(dialog->isVisible());
    // The loop typed 甲 into the number box, so a save would have created a supplier under that
    // number.
    EXPECT_FALSE(Suppliers::Find(db(), S("甲")));   // Enter saved nothing
    EXPECT_TRUE(prompts.messages.empty());
    QTest::keyClick(dialog->Edit2, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(Suppliers::Find(db(), S("甲")));
}

TEST_F(GoodsWindowsTest, EnterInTheSupplierSearchRunsIt)
{
    Suppliers::Save(db(), true, {S("001"), S("华联批发"), {}, {}, {}, {}});
    auto *w = Forms::get<TghsxxForm>();
    // The window is shown without going through the hub, so its list has to be loaded by hand.
    w->PrepareWindow();
    w->show();
    QApplication::setActiveWindow(w);
    w->Edit1->setFocus();
    typeText(w->Edit1, S("华联"));
    // The two rows are the generic supplier and 001.
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);   // typing alone filters nothing
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(column(w->DBGrid1, 0), QStringList{S("001")});
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(w->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->Edit1->text().isEmpty());
}

TEST_F(GoodsWindowsTest, TheSupplierListKeepsTheSearchLastRunNotTheTextTypedSince)
{
    Suppliers::Save(db(), true, {S("001"), S("华联批发"), {}, {}, {}, {}});
    Suppliers::Save(db(), true, {S("010"), S("百货商行"), {}, {}, {}, {}});
    auto *w = Forms::get<TghsxxForm>();
    auto *dialog = Forms::get<TghsxxsForm>();
    w->PrepareWindow();
    w->Edit1->setText(S("华联"));
    w->BitBtn1->click();
    ASSERT_EQ(column(w->DBGrid1, 0), QStringList{S("001")});
    // typed but never run: an edit, an addition and the print still show the search run
    w->Edit1->setText(S("百货"));
    run([&] { w->SpeedButton2->click(); },
        [&](QDialog *) {
            dialog->Edit3->setText(S("王五"));
            dialog->BitBtn1->click();
            return dialog->result();
        });
    EXPECT_EQ(Suppliers::Find(db(), S("001"))->contact, S("王五"));
    EXPECT_EQ(column(w->DBGrid1, 0), QStringList{S("001")});
    run([&] { w->SpeedButton1->click(); },
        [&](QDialog *) {
            dialog->Edit1->setText(S("002"));
            // The new name contains 华联, so the row belongs to the search last run and must appear
            // without another search.
            dialog->Edit2->setText(S("华联二店"));
            dialog->BitBtn1->click();
            return dialog->result();
        });
    EXPECT_EQ(column(w->DBGrid1, 0), (QStringList{S("001"), S("002")}));
    w->BitBtn3->click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    EXPECT_TRUE(TZembPreview::openPreviews().front()->model().texts().contains(S("记录数：2")));
    // the next opening starts without a search
    w->reject();
    w->PrepareWindow();
    EXPECT_EQ(column(w->DBGrid1, 0), (QStringList{S("000"), S("001"), S("002"), S("010")}));
}

TEST_F(GoodsWindowsTest, ASearchFindingNoSupplierLeavesBothGridsTitled)
{
    auto *w = Forms::get<TghsxxForm>();
    w->PrepareWindow();
    w->Edit1->setText(S("没有这个"));
    w->BitBtn1->click();
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(w->DBGrid2->model()->rowCount(), 0);
    // Asserted rather than expected, because the header and width checks below need these columns.
    ASSERT_EQ(w->DBGrid2->model()->columnCount(), 12);
    EXPECT_EQ(w->DBGrid2->model()->headerData(1, Qt::Horizontal).toString(), S("单号"));
    EXPECT_EQ(w->DBGrid2->columnWidth(10), 120);
    // a click on the empty list keeps it so
    emit w->DBGrid1->clicked(QModelIndex());
    EXPECT_EQ(w->DBGrid2->model()->columnCount(), 12);
    w->reject();
}

TEST_F(GoodsWindowsTest, ANewNameTypedStraightAwayReplacesTheOldOneAtEveryEdit)
{
    // the edit dialogs open on the name, selected, also when shown before
    Warehouses::Save(db(), true, S("001"), S("二号库"));
    Suppliers::Save(db(), true, {S("001"), S("华联批发"), {}, {}, {}, {}});
    // The members are functions because the dialog box and the stored name must be looked up
    // afresh on every round, after the edit has happened.
    struct Case {
        const char *what;
        std::function<void()> open;   // the window's "修改" on the row numbered 001
        std::function<QLineEdit *()> name;
        std::function<QString()> stored;
    } cases[] = {
        {"warehouse",
         [&] {
             auto *w = Forms::get<TckszForm>();
             w->PrepareWindow();
             w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(1, 0));
             w->BitBtn2->click();
         },
         [] { return Forms::get<TckszsForm>()->Edit2; }, [&] { return Warehouses::Name(db(), S("001")).value(); }},
        {"supplier",
         [&] {
             auto *w = Forms::get<TghsxxForm>();
             w->PrepareWindow();
             w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(1, 0));
             w->SpeedButton2->click();
         },
         [] { return Forms::get<TghsxxsForm>()->Edit2; }, [&] { return Suppliers::Find(db(), S("001"))->name; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The second round is the one that tests a dialog shown before. If the old name were not
        // selected again, typing 西库 would add to 东库 instead of replacing it.
        for (const char *typed : {"东库", "西库"}) {
            run(c.open, [&](QDialog *d) {
                // The runner takes the place of the modal show, so the step has to show and
                // activate the dialog itself before focus and selection mean anything.
                d->show();
                d->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(d));
                EXPECT_EQ(d->focusWidget(), c.name());
                typeText(d->focusWidget(), S(typed));
                EXPECT_EQ(c.name()->text(), S(typed));
                // Looking the button up by object name lets one step serve both dialog classes.
                d->findChild<QPushButton *>(S("BitBtn1"))->click();
                d->hide();
                return d->result();
            });
            EXPECT_EQ(c.stored(), S(typed));
        }
    }
    EXPECT_TRUE(prompts.messages.empty());
}
