/*
 * Tests the setup of courts and court types on two levels: the CourtSetup functions called
 * directly, and the settings page with its dialogs driven by their button handlers. A page button
 * prepares a dialog and opens it through the modal runner, which returns at once; the test then
 * takes the same dialog from the form registry, fills it and calls its OK handler. From there a
 * change goes to the tables, or ends as a refusal shown in a prompt, and on to the page's grids
 * and the main window's board. The page has to be loaded with settings() before its grids are
 * used.
 */
#include "board/forms/tmainform.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "fixture.h"
#include "settings/courtsetup.h"
#include "settings/forms/courtspart.h"
#include "settings/forms/tbjlxform.h"
#include "settings/forms/tbjxxform.h"
#include "settings/forms/tplzjbjform.h"
#include "settings/forms/txtszform.h"
#include "ui/formregistry.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

using namespace CourtSetup;

// Supplies the tests with billing types, shortcuts for storing types and courts, and a record of
// the dialogs that were opened.
class CourtSetupTest : public DbTest {
protected:
    // The base class goes first because the insert needs its database. The two billing types are
    // added in this order, and the tests rely on it: 白天 is index 0 in the dialog lists and 晚上
    // index 1.
    void SetUp() override
    {
        DbTest::SetUp();
        // Records the class name and returns 0, the value of QDialog::Rejected, without running
        // the dialog, so the page handler finishes at once.
        SetModalRunner([this](QDialog *d) {
            shown.push_back(d->metaObject()->className());
            return 0;
        });
        db().exec(QStringLiteral("insert into [包间计费类型] ([计费类型]) values ('白天'),('晚上')"));
    }
    // The runner holds a pointer to this fixture, so it has to go before the fixture does.
    void TearDown() override
    {
        SetModalRunner({});
        DbTest::TearDown();
    }
    // The true asks for a new row, for which the id is a plain 0. Just the first of the four
    // billing slots is filled.
    void addType(const QString &name, const QString &normal = {})
    {
        SaveCourtType(db(), true, 0, name, {normal, {}, {}, {}});
    }
    // A new court starts as 可供, so any other state is written straight to the table afterwards.
    // This path bypasses the page, and its grids show the court after the next load.
    void addCourt(const QString &no, const QString &type, const QString &state = QStringLiteral("可供"))
    {
        AddCourt(db(), no, type, {});
        db().exec(QStringLiteral("update [包间信息] set [状态]=:s where [场地编号]=:n"),
                  {{QStringLiteral("s"), state}, {QStringLiteral("n"), no}});
    }
    // Row id order is the order in which the courts were added, so a test sees the sequence as
    // well as the set.
    QStringList courtNumbers()
    {
        const RowSet r = db().query(QStringLiteral("select [场地编号] from [包间信息] order by rowid"));
        QStringList out;
        for (int i = 0; i < r.size(); ++i)
            out << r.text(i, QStringLiteral("场地编号"));
        return out;
    }
    // Fills the page from the tables as they are now. Rows stored directly after this call are not
    // in the grids until something reloads them.
    TxtszForm *settings()
    {
        auto *w = Forms::get<TxtszForm>();
        w->loadAll(SettingsTabs::Courts);
        return w;
    }
    // Gives access to the courts page but loads nothing.
    CourtsPart *page() { return Forms::get<TxtszForm>()->part<CourtsPart>(); }
    // Class names of the dialogs opened so far; empty means a handler refused before it got to its
    // dialog.
    std::vector<QString> shown;
};

// The records and lists the windows show come from the stored rows: by
// number or row id, none for an unknown court, courts of a type by number.
TEST_F(CourtSetupTest, LookupsReadTheStoredCourtsAndTypes)
{
    addType(QStringLiteral("大厅"), QStringLiteral("白天"));
    // Slots 2 and 4 stay empty on purpose: reading the type back must keep 晚上 in slot 3 and not
    // close the gap.
    SaveCourtType(db(), true, 0, QStringLiteral("包厢"), {QStringLiteral("白天"), {}, QStringLiteral("晚上"), {}});
    // A2 is stored before A1 so that sorting by number gives a different order from the insertion.
    addCourt(QStringLiteral("A2"), QStringLiteral("大厅"), QStringLiteral("占用"));
    addCourt(QStringLiteral("A1"), QStringLiteral("大厅"));
    addCourt(QStringLiteral("A3"), QStringLiteral("大厅"), QStringLiteral("停用"));
    addCourt(QStringLiteral("V1"), QStringLiteral("包厢"));
    UpdateCourtArea(db(), FindCourt(db(), QStringLiteral("A1"))->id, QStringLiteral("东区"));

    // The lower-case a1 finds the court stored as A1, so the lookup ignores case.
    const auto a1 = FindCourt(db(), QStringLiteral("a1"));
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->courtNo, QStringLiteral("A1"));
    EXPECT_EQ(a1->typeName, QStringLiteral("大厅"));
    EXPECT_EQ(a1->state, QStringLiteral("可供"));
    EXPECT_EQ(a1->area, QStringLiteral("东区"));
    const auto byId = FindCourt(db(), a1->id);
    ASSERT_TRUE(byId);
    EXPECT_EQ(byId->courtNo, QStringLiteral("A1"));
    EXPECT_FALSE(FindCourt(db(), QStringLiteral("Z9")));
    // The cast selects the overload that takes a row id; the line above uses the one that takes a
    // number.
    EXPECT_FALSE(FindCourt(db(), qint64(9999)));

    EXPECT_EQ(CourtNosOfType(db(), QStringLiteral("大厅")),
              (QStringList{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")}));
    // With true the list keeps courts that are 可供: A2 is 占用 and A3 is 停用, which leaves A1.
    EXPECT_EQ(CourtNosOfType(db(), QStringLiteral("大厅"), true), QStringList{QStringLiteral("A1")});
    EXPECT_TRUE(CourtNosOfType(db(), QStringLiteral("无此类型")).isEmpty());

    const RowSet types = CourtTypeList(db());
    ASSERT_EQ(types.size(), 2);
    // Row 1 is the second type added, 包厢, and its 编号 is the id for the lookup.
    const auto box = FindCourtType(db(), types.integer(1, QStringLiteral("编号")));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->name, QStringLiteral("包厢"));
    EXPECT_EQ(box->billing, (BillingSlots{QStringLiteral("白天"), {}, QStringLiteral("晚上"), {}}));
    EXPECT_FALSE(FindCourtType(db(), 9999));
}

TEST_F(CourtSetupTest, NumberedRunsPutTheMarkerBeforeOrAfterTheNumber)
{
    addType(QStringLiteral("标准"));
    // The bounds are read as numbers, so 007 counts from 7 and loses its zeros; the marker and the
    // area are trimmed. 7 to 9 with A in front gives A7, A8, A9.
    EXPECT_EQ(AddCourtRun(db(), QStringLiteral("007"), QStringLiteral("9"), QStringLiteral(" A "), true,
                          QStringLiteral("标准"), QStringLiteral(" 一楼 ")),
              (QStringList{QStringLiteral("A7"), QStringLiteral("A8"), QStringLiteral("A9")}));
    EXPECT_EQ(AddCourtRun(db(), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("号"), false,
                          QStringLiteral("标准"), {}),
              (QStringList{QStringLiteral("1号"), QStringLiteral("2号"), QStringLiteral("3号")}));
    // Equal bounds are a valid run of one court, and an empty marker leaves the bare number.
    EXPECT_EQ(AddCourtRun(db(), QStringLiteral("5"), QStringLiteral("5"), {}, true, QStringLiteral("标准"), {}),
              QStringList{QStringLiteral("5")});
    // The three runs add 3, 3 and 1 courts, which makes 7.
    EXPECT_EQ(courtNumbers().size(), 7);
    EXPECT_EQ(one(QStringLiteral("select count(*) from [包间信息] where [名称]='标准' and [状态]='可供'")).toInt(), 7);
    EXPECT_EQ(one(QStringLiteral("select [所在区域] from [包间信息] where [场地编号]='A8'")).toString(),
              QStringLiteral("一楼"));
}

TEST_F(CourtSetupTest, RunRefusalsWriteNothing)
{
    addType(QStringLiteral("标准"));
    AddCourt(db(), QStringLiteral("A3"), QStringLiteral("标准"), {});
    // One call and the refusal expected from it; field identifies the input that the refusal
    // points at.
    struct Case {
        QString from, to, type, text;
        MsgIcon icon;
        int field;
    };
    const std::vector<Case> cases{
        {QStringLiteral(" "), QStringLiteral("3"), QStringLiteral("标准"), QStringLiteral("起始编号不能为空！"),
         MsgIcon::Error, RangeFromField},
        {QStringLiteral("1"), QString(), QStringLiteral("标准"), QStringLiteral("终止编号不能为空！"), MsgIcon::Error,
         RangeToField},
        {QStringLiteral("9"), QStringLiteral("3"), QStringLiteral("标准"), QStringLiteral("起始编号不能大于终止编号！"),
         MsgIcon::Exclamation, RangeFromField},
        {QStringLiteral("1"), QStringLiteral("3"), QString(), QStringLiteral("场地名称不能为空！"), MsgIcon::Error,
         CourtTypeField},
        // one number of the run exists: the whole run is refused
        {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("标准"), QStringLiteral("重复的场地编号！"),
         MsgIcon::Error, RangeFromField},
    };
    for (const Case &c : cases) {
        try {
            // The marker is a lower-case a, so the last case asks for a1 to a5 and collides with
            // the stored A3: duplicates are found regardless of case.
            AddCourtRun(db(), c.from, c.to, QStringLiteral("a"), true, c.type, {});
            // Reached when the call returns without throwing. ADD_FAILURE records it and lets the
            // remaining cases run.
            ADD_FAILURE() << "accepted " << c.text.toStdString();
        } catch (const Refusal &r) {
            EXPECT_EQ(r.message(), c.text);
            EXPECT_EQ(r.icon, c.icon) << c.text.toStdString();
            EXPECT_EQ(r.field, c.field) << c.text.toStdString();
        }
    }
    // Besides the refusals this proves that a1 and a2, which come before the collision, were not
    // left behind.
    EXPECT_EQ(courtNumbers(), QStringList{QStringLiteral("A3")});
}

TEST_F(CourtSetupTest, RunDialogShowsTheRefusalAndStaysOpen)
{
    addType(QStringLiteral("标准"));
    settings();
    page()->BitBtn5Click();
    auto *d = Forms::get<TplzjbjForm>();
    // A freshly opened dialog puts the marker before the number and has no type selected, so the
    // user has to pick one.
    EXPECT_TRUE(d->RadioButton1->isChecked());
    EXPECT_EQ(d->ComboBox1->currentIndex(), -1);
    d->Edit1->setText(QStringLiteral("5"));
    d->Edit2->setText(QStringLiteral("2"));
    d->ComboBox1->setCurrentIndex(0);
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("起始编号不能大于终止编号！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(count(QStringLiteral("包间信息")), 0);
    // The dialog is not reopened: correcting the upper bound is enough, and the lower bound and
    // the type are still there. The second radio button puts the marker after the number, giving
    // 5号 and 6号.
    d->Edit2->setText(QStringLiteral("6"));
    d->RadioButton2->setChecked(true);
    d->Edit3->setText(QStringLiteral("号"));
    d->BitBtn1Click();
    EXPECT_EQ(courtNumbers(), (QStringList{QStringLiteral("5号"), QStringLiteral("6号")}));
    // The dialog's OK handler also refreshes the page, so the grid has both courts without another
    // load.
    EXPECT_EQ(page()->courtsModel->rowCount(), 2);
}

TEST_F(CourtSetupTest, SingleCourtsAreCheckedAndTheDialogStaysReady)
{
    addType(QStringLiteral("标准"));
    settings();
    page()->BitBtn4Click();
    auto *d = Forms::get<TbjxxForm>();
    d->Edit1->setText(QStringLiteral(" 1 "));
    // The number is filled in but no type is chosen, so the message is about the type.
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("场地名称不能为空！"));
    d->ComboBox1->setCurrentIndex(0);
    d->Edit2->setText(QStringLiteral("二楼"));
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("已成功录入场地信息！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    // After a success the number is emptied while type and area stay, ready for the next court of
    // the same kind.
    EXPECT_TRUE(d->Edit1->text().isEmpty());
    EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("标准"));
    EXPECT_EQ(d->Edit2->text(), QStringLiteral("二楼"));
    // The first court was typed with spaces around its number; it was stored trimmed, so a plain 1
    // is a duplicate.
    d->Edit1->setText(QStringLiteral("1"));
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("重复的场地编号！"));
    d->Edit1->setText(QStringLiteral(""));
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("场地编号不能为空！"));
    // Four clicks on OK, one of them successful, leave a single court.
    EXPECT_EQ(courtNumbers(), QStringList{QStringLiteral("1")});
    EXPECT_EQ(page()->courtsModel->rowCount(), 1);
}

TEST_F(CourtSetupTest, CourtsInUseAreNeitherChangedNorDeleted)
{
    addType(QStringLiteral("标准"));
    addCourt(QStringLiteral("1"), QStringLiteral("标准"), QStringLiteral("占用"));
    addCourt(QStringLiteral("2"), QStringLiteral("标准"), QStringLiteral("停用"));
    settings();
    // The handlers act on the current grid row, so selecting row 0 aims both buttons at court 1,
    // which is 占用.
    page()->DBGrid2->setCurrentIndex(page()->courtsModel->index(0, 1));
    page()->BitBtn6Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("此场地正在使用，不能被修改！"));
    page()->BitBtn7Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("此场地正在使用，不能被删除！"));
    // The refusal comes before the edit dialog is opened, so the runner has recorded nothing.
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(count(QStringLiteral("包间信息")), 2);

    // the free court: its area changes, then it is deleted after the question
    page()->DBGrid2->setCurrentIndex(page()->courtsModel->index(1, 1));
    page()->BitBtn6Click();
    auto *d = Forms::get<TbjxxForm>();
    // Editing leaves just the area open; number and type are locked.
    EXPECT_TRUE(d->Edit1->isReadOnly());
    EXPECT_FALSE(d->ComboBox1->isEnabled());
    d->Edit2->setText(QStringLiteral(" 东区 "));
    d->BitBtn1Click();
    EXPECT_EQ(one(QStringLiteral("select [所在区域] from [包间信息] where [场地编号]='2'")).toString(),
              QStringLiteral("东区"));
    // The answers are used up in order: the first delete is declined and both courts stay, the
    // second is confirmed.
    prompts.answers = {false, true};
    page()->DBGrid2->setCurrentIndex(page()->courtsModel->index(1, 1));
    page()->BitBtn7Click();
    EXPECT_EQ(count(QStringLiteral("包间信息")), 2);
    page()->BitBtn7Click();
    EXPECT_EQ(prompts.questions.back(), QStringLiteral("确定删除该场地信息吗？"));
    EXPECT_EQ(prompts.messages.back().title, QStringLiteral("删除"));
    EXPECT_EQ(courtNumbers(), QStringList{QStringLiteral("1")});
}

TEST_F(CourtSetupTest, TypeInUseIsNotDeletedAndAFreeTypeGoesWithItsCourts)
{
    addType(QStringLiteral("标准"));
    addType(QStringLiteral("贵宾"));
    addCourt(QStringLiteral("1"), QStringLiteral("标准"));
    // The reservation is what keeps this type: 可供 and 停用 courts do not block a deletion, as the
    // second type shows with one of each.
    addCourt(QStringLiteral("2"), QStringLiteral("标准"), QStringLiteral("预订"));
    addCourt(QStringLiteral("3"), QStringLiteral("贵宾"), QStringLiteral("停用"));
    addCourt(QStringLiteral("4"), QStringLiteral("贵宾"));
    settings();
    page()->DBGrid1->setCurrentIndex(page()->typesModel->index(0, 1));
    page()->BitBtn3Click();   // no question asked
    EXPECT_EQ(prompts.last(), QStringLiteral("此场地类型正在使用，不能删除！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(count(QStringLiteral("包间类型")), 2);

    // The single yes removes the type together with courts 3 and 4, and both grids are refreshed
    // to one type and two courts.
    prompts.answers = {true};
    page()->DBGrid1->setCurrentIndex(page()->typesModel->index(1, 1));
    page()->BitBtn3Click();
    EXPECT_EQ(prompts.questions.back(),
              QStringLiteral("删除此场地类型将连同属于此场地类型的编号全部删除！真的要删除？"));
    EXPECT_EQ(courtNumbers(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(CourtTypeNames(db()), QStringList{QStringLiteral("标准")});
    EXPECT_EQ(page()->typesModel->rowCount(), 1);
    EXPECT_EQ(page()->courtsModel->rowCount(), 2);
}

TEST_F(CourtSetupTest, TypeDialogStoresTheTickedSlotsAndEmptyTextElsewhere)
{
    settings();
    page()->BitBtn1Click();
    auto *d = Forms::get<TbjlxForm>();
    // The lists are filled as soon as the dialog is prepared, but a slot's list stays disabled
    // until its box is ticked.
    EXPECT_EQ(d->lists[0]->count(), 2);
    EXPECT_FALSE(d->lists[0]->isEnabled());
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("场地名称不能为空！"));
    d->Edit1->setText(QStringLiteral(" 标准 "));
    d->boxes[0]->setChecked(true);
    // QAbstractButton::setChecked does not emit clicked, so the handler is called by hand. It
    // selects the first billing type, 白天.
    d->CheckBoxClick(0);
    EXPECT_EQ(d->lists[0]->currentText(), QStringLiteral("白天"));
    d->boxes[3]->setChecked(true);
    d->CheckBoxClick(3);
    d->lists[3]->setCurrentIndex(1);
    d->BitBtn1Click();
    const RowSet r = db().query(QStringLiteral("select * from [包间类型]"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.text(0, QStringLiteral("场地类型")), QStringLiteral("标准"));
    EXPECT_EQ(r.text(0, QStringLiteral("计费标准")), QStringLiteral("白天"));
    EXPECT_EQ(r.value(0, QStringLiteral("计费2")).toString(), QString());
    // A null also reads as an empty string, so the check for null is what tells stored empty text
    // from no value.
    EXPECT_FALSE(r.isNull(0, QStringLiteral("计费3")));
    EXPECT_EQ(r.text(0, QStringLiteral("计费4")), QStringLiteral("晚上"));
    EXPECT_EQ(page()->typesModel->rowCount(), 1);

    // Opening the dialog again starts a second type; the name matches the one stored trimmed from
    // the first round.
    page()->BitBtn1Click();
    d->Edit1->setText(QStringLiteral("标准"));
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("重复的场地名称！"));
    EXPECT_EQ(count(QStringLiteral("包间类型")), 1);
}

TEST_F(CourtSetupTest, EditingATypeWhoseBillingTypeWasDeletedStoresEmptyText)
{
    // 旧价 is not among the billing types of the fixture, which gives a type whose stored price no
    // longer exists.
    addType(QStringLiteral("标准"), QStringLiteral("旧价"));
    settings();
    // No row is selected by the test: the handler takes the row that is current after loading, and
    // there is just one type.
    page()->BitBtn2Click();
    auto *d = Forms::get<TbjlxForm>();
    EXPECT_TRUE(d->Edit1->isReadOnly());
    // The box follows the stored text, which is not empty, while the list cannot find 旧价 and so
    // has no selection.
    EXPECT_TRUE(d->boxes[0]->isChecked());
    EXPECT_TRUE(d->lists[0]->isEnabled());
    EXPECT_EQ(d->lists[0]->currentIndex(), -1);
    // Saving without touching anything writes what the list shows, so the ticked slot without a
    // selection becomes empty text.
    d->BitBtn1Click();
    EXPECT_EQ(one(QStringLiteral("select [计费标准] from [包间类型]")).toString(), QString());
    EXPECT_EQ(count(QStringLiteral("包间类型")), 1);
}

TEST_F(CourtSetupTest, FilterMatchesAnywhereInTheNameAndIsGoneAtTheNextOpening)
{
    // A is contained in AB, which tells a contains match from an exact one. The quote in C'D would
    // break a query that pasted the name into its text unescaped.
    addType(QStringLiteral("A"));
    addType(QStringLiteral("AB"));
    addType(QStringLiteral("C'D"));
    addCourt(QStringLiteral("1"), QStringLiteral("A"));
    addCourt(QStringLiteral("2"), QStringLiteral("AB"));
    addCourt(QStringLiteral("3"), QStringLiteral("C'D"));
    TxtszForm *w = settings();
    // One entry for all courts comes first, then the three types, so type n sits at index n.
    EXPECT_EQ(page()->ComboBox1->count(), 4);
    EXPECT_EQ(page()->ComboBox1->itemText(0), QStringLiteral("所有场地"));
    page()->ComboBox1->setCurrentIndex(1);
    // The handler is called with the index just set. Index 1 is A, which also matches the court of
    // type AB.
    page()->ComboBox1Change(1);
    EXPECT_EQ(page()->courtsModel->rowCount(), 2);
    page()->ComboBox1->setCurrentIndex(3);
    page()->ComboBox1Change(3);
    ASSERT_EQ(page()->courtsModel->rowCount(), 1);
    EXPECT_EQ(page()->courtsModel->rows().text(0, QStringLiteral("场地编号")), QStringLiteral("3"));
    // a court added while filtered: the grid keeps the filter
    AddCourt(db(), QStringLiteral("4"), QStringLiteral("A"), {});
    page()->ReopenCourts();
    // Court 4 has type A and the filter is C'D, so the count stays at 1.
    EXPECT_EQ(page()->courtsModel->rowCount(), 1);
    // Closing the window empties the grid, and the next load starts without a filter and shows all
    // four courts.
    w->reject();
    EXPECT_EQ(page()->courtsModel->rowCount(), 0);
    settings();
    EXPECT_EQ(page()->ComboBox1->currentText(), QStringLiteral("所有场地"));
    EXPECT_EQ(page()->courtsModel->rowCount(), 4);
}

TEST_F(CourtSetupTest, SettingsWindowChecksTheRightAndStartsOnItsFirstSubPages)
{
    TxtszForm *w = Forms::get<TxtszForm>();
    // The stored right of 0 denies 系统设置 to this operator; the check looks up the name passed to
    // LoadSettingsWindow.
    db().exec(QStringLiteral(
        "insert into [工作人员操作权限] ([操作人员],[系统功能类别],[系统功能名称],[操作权限]) values ('张三','后台','系统设置',0)"));
    Session::setOperatorName(QStringLiteral("张三"));
    EXPECT_FALSE(w->LoadSettingsWindow(QStringLiteral("系统设置"), SettingsTabs::Courts));
    EXPECT_EQ(prompts.last(), QStringLiteral("对不起，您无权进行系统设置操作！"));
    EXPECT_TRUE(shown.empty());

    Session::setOperatorName(Session::kSuperUser);
    QTabWidget *billing = w->subPages(SettingsTabs::Billing);
    ASSERT_NE(billing, nullptr);
    ASSERT_EQ(billing->count(), 2);
    EXPECT_EQ(billing->tabText(0), QStringLiteral("场地计费设置"));
    EXPECT_EQ(billing->tabText(1), QStringLiteral("节假日设置"));
    // Leaves the second sub page in front, so that the reset to the first is visible. The reset
    // happens even though the window is then opened on another tab.
    billing->setCurrentIndex(1);
    EXPECT_TRUE(w->LoadSettingsWindow(QStringLiteral("商品设置"), SettingsTabs::Goods));
    EXPECT_EQ(w->PageControl1->currentIndex(), SettingsTabs::Goods);
    EXPECT_EQ(billing->currentIndex(), 0);
    // no court types: the filter holds only "所有场地", both grids empty
    EXPECT_EQ(page()->ComboBox1->count(), 1);
    EXPECT_EQ(page()->typesModel->rowCount(), 0);
    EXPECT_EQ(page()->courtsModel->rowCount(), 0);
}

TEST_F(CourtSetupTest, DialogFieldsCarryTheInputMethod)
{
    // The dialogs are created before the name is set, so the call has to reach fields that already
    // exist.
    Forms::get<TbjlxForm>();
    Forms::get<TbjxxForm>();
    Forms::get<TplzjbjForm>();
    SetInputMethod(QStringLiteral("极品五笔"));
    EXPECT_EQ(InputMethodOf(Forms::get<TbjlxForm>()->Edit1), QStringLiteral("极品五笔"));
    EXPECT_EQ(InputMethodOf(Forms::get<TbjxxForm>()->Edit2), QStringLiteral("极品五笔"));
    EXPECT_EQ(InputMethodOf(Forms::get<TplzjbjForm>()->Edit4), QStringLiteral("极品五笔"));
    // The start number of a run is plain digits, and its field is not given an input method.
    EXPECT_EQ(InputMethodOf(Forms::get<TplzjbjForm>()->Edit1), QString());
    SetInputMethod(QString());
}

// The main window's board follows every change of the page at once: a new
// type gets a new empty tab at the end, added and deleted courts refill their
// type's tab, a deleted type rebuilds every tab and the counters.
TEST_F(CourtSetupTest, BoardTabsAndIconsFollowEveryChangeWithoutARestart)
{
    TmainForm *main = Forms::get<TmainForm>();
    addType(QStringLiteral("标准"));
    addCourt(QStringLiteral("1"), QStringLiteral("标准"), QStringLiteral("占用"));
    // The court was stored behind the page's back, so the board is built once by hand to get a
    // known start.
    main->RebuildCourtBoard();
    auto tabs = [main] {
        QStringList t;
        for (int i = 0; i < main->PageControl1->count(); ++i)
            t << main->PageControl1->tabText(i);
        return t;
    };
    // Joins each icon's text with the number in its user role, so one string shows court and
    // state: the occupied court 1 gives 11, the free court V2 gives V20.
    auto courts = [main](int tab) {
        QStringList c;
        for (int i = 0; i < main->CourtViews[tab]->count(); ++i)
            c << main->CourtViews[tab]->item(i)->text()
                    + QString::number(main->CourtViews[tab]->item(i)->data(Qt::UserRole).toInt());
        return c;
    };
    settings();

    page()->BitBtn1Click();
    auto *typeDialog = Forms::get<TbjlxForm>();
    typeDialog->Edit1->setText(QStringLiteral(" 贵宾 "));
    typeDialog->BitBtn1Click();
    ASSERT_EQ(tabs(), (QStringList{QStringLiteral("标准"), QStringLiteral("贵宾")}));
    // Tabs, views and TabCount have to grow together, since courts() uses a tab index to reach its
    // view.
    ASSERT_EQ(main->CourtViews.size(), 2);
    EXPECT_EQ(main->TabCount, 2);
    EXPECT_TRUE(courts(1).isEmpty());

    // single courts: the tab is refilled after each one
    page()->BitBtn4Click();
    auto *courtDialog = Forms::get<TbjxxForm>();
    // Index 1 is 贵宾, the type just added: the court dialog already offers it.
    courtDialog->ComboBox1->setCurrentIndex(1);
    courtDialog->Edit1->setText(QStringLiteral("V2"));
    courtDialog->BitBtn1Click();
    EXPECT_EQ(courts(1), QStringList{QStringLiteral("V20")});
    // V1 is added after V2 but must come first, because the tab is ordered by number.
    courtDialog->Edit1->setText(QStringLiteral("V1"));
    courtDialog->BitBtn1Click();
    EXPECT_EQ(courts(1), (QStringList{QStringLiteral("V10"), QStringLiteral("V20")}));

    // a numbered run refills the tab once
    page()->BitBtn5Click();
    auto *runDialog = Forms::get<TplzjbjForm>();
    runDialog->Edit1->setText(QStringLiteral("3"));
    runDialog->Edit2->setText(QStringLiteral("4"));
    runDialog->Edit3->setText(QStringLiteral("V"));
    runDialog->ComboBox1->setCurrentIndex(1);
    runDialog->BitBtn1Click();
    EXPECT_EQ(
        courts(1),
        (QStringList{QStringLiteral("V10"), QStringLiteral("V20"), QStringLiteral("V30"), QStringLiteral("V40")}));
    // The other type's tab is untouched by all these additions.
    EXPECT_EQ(courts(0), QStringList{QStringLiteral("11")});

    // editing a type or a court leaves the board as it is
    page()->DBGrid1->setCurrentIndex(page()->typesModel->index(1, 1));
    page()->BitBtn2Click();
    typeDialog->BitBtn1Click();
    EXPECT_EQ(tabs(), (QStringList{QStringLiteral("标准"), QStringLiteral("贵宾")}));

    // a court deleted: its tab is refilled (grid by number: 1, V1, V2, V3, V4)
    prompts.answers = {true};
    page()->DBGrid2->setCurrentIndex(page()->courtsModel->index(2, 1));
    page()->BitBtn7Click();
    EXPECT_EQ(courts(1), (QStringList{QStringLiteral("V10"), QStringLiteral("V30"), QStringLiteral("V40")}));
    // The main window's own lookup must forget the court too, not just its icon.
    EXPECT_EQ(main->FindCourt(QStringLiteral("V2")), nullptr);

    // the first type deleted with its courts: every tab and the counters rebuilt
    db().exec(QStringLiteral("update [包间信息] set [状态]='可供' where [场地编号]='1'"));
    // Court 1 was 占用, which would have blocked deleting its type; the update above frees it first.
    prompts.answers = {true};
    page()->DBGrid1->setCurrentIndex(page()->typesModel->index(0, 1));
    page()->BitBtn3Click();
    ASSERT_EQ(tabs(), QStringList{QStringLiteral("贵宾")});
    ASSERT_EQ(main->CourtViews.size(), 1);
    EXPECT_EQ(main->TabCount, 1);
    // With the first tab gone, 贵宾 moves from index 1 to index 0 and keeps its courts.
    EXPECT_EQ(courts(0), (QStringList{QStringLiteral("V10"), QStringLiteral("V30"), QStringLiteral("V40")}));
    // Both counters show 3: V1, V3 and V4 are left, and all three are 可供.
    EXPECT_EQ(main->Label22->text(), QStringLiteral("3"));
    EXPECT_EQ(main->Label24->text(), QStringLiteral("3"));
    EXPECT_EQ(main->FindCourt(QStringLiteral("1")), nullptr);
}
