/*
 * Covers practice partners from the settings pages and dialogs to the board that shows and changes
 * their state. A partner lives in two tables, [技师] with the live state and working times and
 * [技师排班] with the dated schedule, and the tests check that adding, assigning a shift and deleting
 * keep the two in step. Forms are prepared first, then filled and confirmed through their click
 * handlers, and the results are read back by SQL or from the grid models. Modal dialogs are
 * answered by a runner that rejects by default, which a test can replace to act inside the dialog.
 */
#include "data/errors.h"
#include "data/rowsetmodel.h"
#include "fixture.h"
#include "settings/forms/goodspart.h"
#include "settings/forms/partnerspart.h"
#include "settings/forms/tfwbcform.h"
#include "settings/forms/tjsglform.h"
#include "settings/forms/tjspbform.h"
#include "settings/forms/tjsszform.h"
#include "settings/forms/txtszform.h"
#include "settings/partnerboard.h"
#include "settings/partners.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>

class PartnersTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Rejected makes a dialog opened in passing count as cancelled, so it changes nothing
        // unless a test installs its own runner.
        SetModalRunner([](QDialog *) { return int(QDialog::Rejected); });
    }
    void TearDown() override
    {
        // Also removes a runner that a single test has put in place of the default one.
        SetModalRunner({});
        DbTest::TearDown();
    }
    // Goes through SavePartner, with true for a new record, so the schedule row is created as
    // well. Data written through DB() is visible through db().
    void addPartner(const QString &no, const QString &name, const QString &grade = QStringLiteral("高级"))
    {
        Partners::PartnerInput in;
        in.no = no;
        in.name = name;
        in.sex = QStringLiteral("女");
        in.grade = grade;
        Partners::SavePartner(DB(), true, in);
    }
    // Writes the state columns directly, which lets a test start from a state without the
    // confirmation and side effects of the board. Leaving out serving clears the served text.
    void setState(const QString &no, const QString &state, const QString &serving = {})
    {
        db().exec(QStringLiteral("update [技师] set [当前状态]=:s,[当前服务对象]=:v where [编号]=:n"),
                  {{QStringLiteral("s"), state}, {QStringLiteral("v"), serving}, {QStringLiteral("n"), no}});
    }
    // Table and column names cannot be bound as SQL parameters, so they are put into the text; the
    // key value is bound. The placeholders are numbered by argument, hence %2 before %1.
    QString col(const QString &table, const QString &column, const QString &key, const QString &no)
    {
        return one(QStringLiteral("select [%2] from [%1] where [%3]=:n").arg(table, column, key),
                   {{QStringLiteral("n"), no}})
            .toString();
    }
    // Finds the grid row by number instead of assuming an order. The result is -1 if a filter has
    // removed the partner.
    int rowOf(RowSetModel *m, const QString &no)
    {
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->rows().text(r, QStringLiteral("编号")) == no)
                return r;
        return -1;
    }
};

TEST_F(PartnersTest, NewPartnerIsFreeAllDayWithAScheduleRowDatedToday)
{
    TjsszForm *d = Forms::get<TjsszForm>();
    d->PrepareAdd();
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("陪练编号不能为空！"));
    // The number is trimmed but stays text: " 07 " is stored as "07" with its leading zero. The
    // refused dialog is simply filled in further, without a new PrepareAdd.
    d->Edit1->setText(QStringLiteral(" 07 "));
    d->Edit2->setText(QStringLiteral("小李"));
    d->Memo1->setPlainText(QStringLiteral("左手\n横拍"));
    d->BitBtn1Click();
    const auto p = Partners::Partner(DB(), QStringLiteral("07"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text(QStringLiteral("当前状态")), QStringLiteral("闲"));
    // The sex was not chosen in the dialog, so this is its default. The shift is empty for the
    // same reason, and the times then span the whole day.
    EXPECT_EQ(p->text(QStringLiteral("性别")), QStringLiteral("男"));
    EXPECT_EQ(p->text(QStringLiteral("服务班次")), QString());
    EXPECT_EQ(p->text(QStringLiteral("起始时间")), QStringLiteral("00:00:00"));
    EXPECT_EQ(p->text(QStringLiteral("终止时间")), QStringLiteral("23:59:59"));
    EXPECT_EQ(p->text(QStringLiteral("描述")), QStringLiteral("左手\n横拍"));
    const RowSet s = db().query(QStringLiteral("select * from [技师排班] where [陪练编号]='07'"));
    ASSERT_EQ(s.size(), 1);
    // A literal date, so the test depends on today being fixed at 2026-12-21. The day is stored
    // with a midnight time part.
    EXPECT_EQ(s.text(0, QStringLiteral("排班时间")), QStringLiteral("2026-12-21 00:00:00"));
    EXPECT_EQ(s.text(0, QStringLiteral("起始时间")), QStringLiteral("00:00:00"));
    EXPECT_EQ(s.text(0, QStringLiteral("终止时间")), QStringLiteral("23:59:59"));

    d->PrepareAdd();
    d->Edit1->setText(QStringLiteral("07"));
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("该陪练编号已存在！"));
    EXPECT_EQ(count(QStringLiteral("技师")), 1);

    // editing keeps the live columns; deleting takes the schedule row along
    setState(QStringLiteral("07"), QStringLiteral("忙"), QStringLiteral("正在为A1:做陪打服务"));
    d->PrepareEdit(QStringLiteral("07"));
    // The number is the key that links the partner to the schedule row, so editing must not change
    // it.
    EXPECT_TRUE(d->Edit1->isReadOnly());
    d->Edit2->setText(QStringLiteral("李明"));
    d->BitBtn1Click();
    EXPECT_EQ(col(QStringLiteral("技师"), QStringLiteral("姓名"), QStringLiteral("编号"), QStringLiteral("07")),
              QStringLiteral("李明"));
    // The edit must not write back a state of its own: the partner was set to 忙 before the dialog
    // opened and still is.
    EXPECT_EQ(col(QStringLiteral("技师"), QStringLiteral("当前状态"), QStringLiteral("编号"), QStringLiteral("07")),
              QStringLiteral("忙"));
    Partners::RemovePartner(DB(), QStringLiteral("07"));
    EXPECT_EQ(count(QStringLiteral("技师")), 0);
    EXPECT_EQ(count(QStringLiteral("技师排班")), 0);
}

TEST_F(PartnersTest, SwitchingStateTrackingOffFreesBusyAndStoppedPartners)
{
    addPartner(QStringLiteral("01"), QStringLiteral("甲"));
    addPartner(QStringLiteral("02"), QStringLiteral("乙"));
    setState(QStringLiteral("01"), QStringLiteral("忙"), QStringLiteral("正在为A1:做陪打服务"));
    setState(QStringLiteral("02"), QStringLiteral("停工"));
    // The page has no parent, so the test owns it and deletes it at the end.
    auto *page = new PartnerSettingsPart;
    page->load();
    page->CheckBox1->setChecked(true);
    page->CheckBox2->setChecked(true);
    page->SaveSwitchesClick();
    EXPECT_EQ(prompts.last(), QStringLiteral("设置保存成功！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    // Saving with tracking switched on leaves the states alone; the reset belongs to switching it
    // off.
    EXPECT_EQ(col(QStringLiteral("技师"), QStringLiteral("当前状态"), QStringLiteral("编号"), QStringLiteral("01")),
              QStringLiteral("忙"));

    page->CheckBox1->setChecked(false);
    page->SaveSwitchesClick();
    const Partners::Switches s = Partners::LoadSwitches(DB());
    EXPECT_FALSE(s.stateTracking);
    EXPECT_TRUE(s.autoRotation);
    // Both partners count, the busy one and the stopped one, and the text "正在为A1:做陪打服务" of the
    // first has to be gone too.
    EXPECT_EQ(
        one(QStringLiteral("select count(*) from [技师] where [当前状态]='闲' and [当前服务对象]=''")).toLongLong(), 2);
    delete page;
}

TEST_F(PartnersTest, GradeFilterMatchesWholeNames)
{
    // 高级 is the beginning of 高级教练, so a filter by prefix or substring would find both partners
    // where one is expected.
    addPartner(QStringLiteral("01"), QStringLiteral("甲"), QStringLiteral("高级"));
    addPartner(QStringLiteral("02"), QStringLiteral("乙"), QStringLiteral("高级教练"));
    // The grades are saved before load() so that the box can offer them for selection.
    Partners::SaveGrade(DB(), true, QStringLiteral("1"), QStringLiteral("高级"));
    Partners::SaveGrade(DB(), true, QStringLiteral("2"), QStringLiteral("高级教练"));
    auto *page = new PartnerSettingsPart;
    page->load();
    EXPECT_EQ(page->partnerModel->rowCount(), 2);
    page->ComboBox4->setCurrentText(QStringLiteral("高级"));
    ASSERT_EQ(page->partnerModel->rowCount(), 1);
    EXPECT_EQ(page->partnerModel->rows().text(0, QStringLiteral("编号")), QStringLiteral("01"));
    page->release();
    page->load();
    // A released page forgets its filter: entry 0 stands for all grades, and both partners are
    // back.
    EXPECT_EQ(page->ComboBox4->currentIndex(), 0);
    EXPECT_EQ(page->partnerModel->rowCount(), 2);
    delete page;
}

TEST_F(PartnersTest, ShiftDialogStoresDefaultsAndRefusesBadTimes)
{
    TfwbcForm *d = Forms::get<TfwbcForm>();
    d->PrepareAdd();
    d->Edit1->setText(QStringLiteral("早班"));
    d->BitBtn1Click();
    const RowSet s = db().query(QStringLiteral("select * from [班次]"));
    ASSERT_EQ(s.size(), 1);
    // The times were not touched after PrepareAdd, so a new shift covers the whole day.
    EXPECT_EQ(s.text(0, QStringLiteral("上班时间")), QStringLiteral("00:00:00"));
    EXPECT_EQ(s.text(0, QStringLiteral("下班时间")), QStringLiteral("23:59:59"));

    d->PrepareAdd();
    d->Edit1->setText(QStringLiteral("早班"));
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("该班次名称已存在！"));
    // The duplicate was refused and the dialog is still in use, so only the times change in the
    // loop below.
    d->Edit1->setText(QStringLiteral("晚班"));
    const struct {
        const char *start, *end;
        bool ok;
    } cases[] = {
        {"12:3", "23:00:00", false},
        {"25:00:00", "23:00:00", false},
        {"18:00:00", "12:61:00", false},
        {"18:00:00", "08:00:00", true},   // a start after the end is stored
    };
    for (const auto &c : cases) {
        prompts.clear();
        d->MaskEdit1->setText(QString::fromLatin1(c.start));
        d->MaskEdit2->setText(QString::fromLatin1(c.end));
        d->BitBtn1Click();
        EXPECT_EQ(prompts.messages.empty(), c.ok) << c.start << " " << c.end;
    }
    // 早班 and a single 晚班: the three refused attempts wrote nothing, and the accepted one added one
    // row.
    EXPECT_EQ(count(QStringLiteral("班次")), 2);
    EXPECT_EQ(one(QStringLiteral("select [上班时间] from [班次] where [班次]='晚班'")).toString(),
              QStringLiteral("18:00:00"));
}

TEST_F(PartnersTest, BoardStateCommandsSetStatesAndIcons)
{
    addPartner(QStringLiteral("01"), QStringLiteral("甲"));
    addPartner(QStringLiteral("02"), QStringLiteral("乙"));
    setState(QStringLiteral("02"), QStringLiteral("忙"), QStringLiteral("正在为A1:做陪打服务"));
    ASSERT_TRUE(Commands::has(QStringLiteral("陪练管理")));
    TjsglForm *b = Forms::get<TjsglForm>();
    b->Prepare();
    ASSERT_EQ(b->ListView1->count(), 2);
    EXPECT_EQ(b->ListView1->item(0)->text(), QStringLiteral("01(甲)"));
    // The item's user data is the icon number, 0 for 闲, 1 for 忙 and 2 for 停工, as the table below
    // spells out.
    EXPECT_EQ(b->ListView1->item(1)->data(Qt::UserRole).toInt(), 1);

    // The cases build on each other and must keep their order. Partner 02 starts as 忙 and goes to
    // 停工, 闲, 停工 and 闲 again, so both StartWork and Free are seen leaving 停工.
    const struct {
        PartnerBoard::Command cmd;
        const char *no;
        const char *state;
        bool servingCleared;
        int icon;
    } cases[] = {
        {PartnerBoard::Command::Busy, "01", "忙", false, 1},
        {PartnerBoard::Command::OffDuty, "02", "停工", true, 2},
        {PartnerBoard::Command::StartWork, "02", "闲", true, 0},
        {PartnerBoard::Command::OffDuty, "02", "停工", true, 2},
        {PartnerBoard::Command::Free, "02", "闲", true, 0},
    };
    for (const auto &c : cases) {
        const QString no = QString::fromLatin1(c.no);
        // Keeps the current state and puts "x" into the served text. Without it the text could be
        // empty already, and a command that fails to clear it would pass unnoticed.
        setState(no, col(QStringLiteral("技师"), QStringLiteral("当前状态"), QStringLiteral("编号"), no),
                 QStringLiteral("x"));
        // The command acts on the grid's current row, so the partner is looked up and selected
        // anew for each case.
        b->DBGrid1->setCurrentIndex(b->model->index(rowOf(b->model, no), 0));
        prompts.answers = {true};
        b->StateCommand(c.cmd);
        EXPECT_EQ(prompts.questions.back(), QStringLiteral("确定要改变陪练状态吗？"));
        EXPECT_EQ(col(QStringLiteral("技师"), QStringLiteral("当前状态"), QStringLiteral("编号"), no),
                  QString::fromUtf8(c.state));
        EXPECT_EQ(col(QStringLiteral("技师"), QStringLiteral("当前服务对象"), QStringLiteral("编号"), no).isEmpty(),
                  c.servingCleared);
        // The icon captions look like "01(甲)", so the item is found from the number within the
        // caption and not by comparing whole texts.
        const int item = PartnerBoard::FindIconItem({b->ListView1->item(0)->text(), b->ListView1->item(1)->text()}, no);
        EXPECT_EQ(b->ListView1->item(item)->data(Qt::UserRole).toInt(), c.icon);
    }
    // Cancel changes nothing
    prompts.answers = {false};
    // The last case left 02 at 闲, so 忙 afterwards would mean that the answer was ignored.
    b->StateCommand(PartnerBoard::Command::Busy);
    EXPECT_EQ(col(QStringLiteral("技师"), QStringLiteral("当前状态"), QStringLiteral("编号"), QStringLiteral("02")),
              QStringLiteral("闲"));

    // Only 01 is still 忙, from the first case, so the icon list shrinks from two items to one.
    b->ShowIconList(QStringLiteral("忙"));
    ASSERT_EQ(b->ListView1->count(), 1);
    EXPECT_EQ(b->ListView1->item(0)->text(), QStringLiteral("01(甲)"));
    b->reject();
}

TEST_F(PartnersTest, AssignmentStoresEditedTimesAndDatesOnlyThatPartner)
{
    addPartner(QStringLiteral("01"), QStringLiteral("甲"));
    addPartner(QStringLiteral("02"), QStringLiteral("乙"));
    // Backdates both schedule rows. Otherwise they would carry today's date from the start, and
    // the change of date for 01 alone could not be seen.
    db().exec(QStringLiteral("update [技师排班] set [排班时间]='2026-12-18 00:00:00'"));
    db().exec(QStringLiteral("insert into [班次] values ('早班','08:00:00','16:00:00',0)"));
    TjsglForm *b = Forms::get<TjsglForm>();
    b->Prepare();
    b->DBGrid1->setCurrentIndex(b->model->index(rowOf(b->model, QStringLiteral("01")), 0));
    // Acts as the user while BitBtn4Click is waiting for the dialog. Returning d->result() passes
    // on what the dialog's own button decided, so the board sees an acceptance only if the input
    // was taken.
    SetModalRunner([](QDialog *dlg) {
        auto *d = qobject_cast<TjspbForm *>(dlg);
        // No shift is preselected because the partner has none yet, while the times come from the
        // partner's own whole-day range.
        EXPECT_EQ(d->ComboBox1->currentIndex(), -1);
        EXPECT_EQ(d->MaskEdit2->text(), QStringLiteral("23:59:59"));
        d->ComboBox1->setCurrentText(QStringLiteral("早班"));
        EXPECT_EQ(d->MaskEdit1->text(), QStringLiteral("08:00:00"));
        // Must follow the choice of the shift, which fills both times from the shift. Here
        // 16:00:00 is replaced by 17:30:00, and the edited value is the one that has to be stored.
        d->MaskEdit2->setText(QStringLiteral("17:30:00"));
        d->BitBtn1Click();
        return d->result();
    });
    b->BitBtn4Click();
    EXPECT_EQ(col(QStringLiteral("技师"), QStringLiteral("服务班次"), QStringLiteral("编号"), QStringLiteral("01")),
              QStringLiteral("早班"));
    EXPECT_EQ(col(QStringLiteral("技师"), QStringLiteral("终止时间"), QStringLiteral("编号"), QStringLiteral("01")),
              QStringLiteral("17:30:00"));
    // The schedule row gets the same shift and times as the partner row, and its date moves to
    // today.
    EXPECT_EQ(
        col(QStringLiteral("技师排班"), QStringLiteral("终止时间"), QStringLiteral("陪练编号"), QStringLiteral("01")),
        QStringLiteral("17:30:00"));
    EXPECT_EQ(
        col(QStringLiteral("技师排班"), QStringLiteral("服务班次"), QStringLiteral("陪练编号"), QStringLiteral("01")),
        QStringLiteral("早班"));
    EXPECT_EQ(
        col(QStringLiteral("技师排班"), QStringLiteral("排班时间"), QStringLiteral("陪练编号"), QStringLiteral("01")),
        QStringLiteral("2026-12-21 00:00:00"));
    // The other partner keeps the old date, so the update is limited to the selected number.
    EXPECT_EQ(
        col(QStringLiteral("技师排班"), QStringLiteral("排班时间"), QStringLiteral("陪练编号"), QStringLiteral("02")),
        QStringLiteral("2026-12-18 00:00:00"));
    // The grid shows the new end time without another Prepare, so the board has reloaded its rows.
    EXPECT_EQ(b->model->rows().text(rowOf(b->model, QStringLiteral("01")), QStringLiteral("终止时间")),
              QStringLiteral("17:30:00"));

    // an incomplete time is refused and nothing is written
    EXPECT_THROW(PartnerBoard::AssignShift(DB(), QStringLiteral("02"), QString(), QStringLiteral("08:0"),
                                           QStringLiteral("12:00:00")),
                 Refusal);
    // "08:0" is refused before the first write, so 02 keeps the start time it was created with.
    EXPECT_EQ(col(QStringLiteral("技师"), QStringLiteral("起始时间"), QStringLiteral("编号"), QStringLiteral("02")),
              QStringLiteral("00:00:00"));
    b->reject();
}

TEST_F(PartnersTest, SearchAndThePrintedListCountTheFilteredRows)
{
    // The data makes the two filters overlap in one partner: 华 occurs in the names of 01 and 02,
    // the shift 早班 belongs to 01 and 03, and only 01 meets both.
    addPartner(QStringLiteral("01"), QStringLiteral("张小华"));
    addPartner(QStringLiteral("02"), QStringLiteral("王华"));
    addPartner(QStringLiteral("03"), QStringLiteral("李明"));
    db().exec(QStringLiteral("insert into [班次] values ('早班','08:00:00','16:00:00',0)"));
    PartnerBoard::AssignShift(DB(), QStringLiteral("01"), QStringLiteral("早班"), QStringLiteral("08:00:00"),
                              QStringLiteral("16:00:00"));
    PartnerBoard::AssignShift(DB(), QStringLiteral("03"), QStringLiteral("早班"), QStringLiteral("08:00:00"),
                              QStringLiteral("16:00:00"));
    TjsglForm *b = Forms::get<TjsglForm>();
    b->Prepare();
    EXPECT_EQ(b->ComboBox1->itemText(0), QStringLiteral("所有班次"));
    b->BitBtn1Click();
    EXPECT_EQ(b->model->rowCount(), 3);
    // The search text is trimmed and matches anywhere in the name, at the end of 张小华 as well as of
    // 王华.
    b->Edit1->setText(QStringLiteral(" 华 "));
    b->BitBtn1Click();
    EXPECT_EQ(b->model->rowCount(), 2);
    b->ComboBox1->setCurrentText(QStringLiteral("早班"));
    b->BitBtn1Click();
    ASSERT_EQ(b->model->rowCount(), 1);
    // Printing takes the rows the grid holds at that moment. The summary counts those, so it says
    // 1 now and 3 once the filters are gone.
    b->BitBtn3Click();
    EXPECT_EQ(b->lastPrinted.summary, QStringLiteral("记录数：1"));
    ASSERT_EQ(b->lastPrinted.rows.size(), 1);
    EXPECT_EQ(b->lastPrinted.rows[0][1], QStringLiteral("张小华"));
    // Resets the search: the name field is emptied and all three partners are listed again.
    b->BitBtn2Click();
    EXPECT_EQ(b->model->rowCount(), 3);
    EXPECT_EQ(b->Edit1->text(), QString());
    b->BitBtn3Click();
    EXPECT_EQ(b->lastPrinted.summary, QStringLiteral("记录数：3"));
    b->reject();
}

TEST_F(PartnersTest, SettingsWindowLoadsTheGoodsAndPartnerPages)
{
    addPartner(QStringLiteral("01"), QStringLiteral("甲"));
    TxtszForm *w = Forms::get<TxtszForm>();
    // Loads the pages and selects the given tab. The partner page is filled although the goods tab
    // is the one in front.
    w->loadAll(SettingsTabs::Goods);
    auto *goods = w->part<GoodsSettingsPart>();
    auto *partners = w->part<PartnerSettingsPart>();
    ASSERT_TRUE(goods);
    ASSERT_TRUE(partners);
    // These categories and the item are not created here; they have to come with the fixture's
    // database.
    EXPECT_EQ(goods->categoryModel->rowCount(), 2);
    EXPECT_EQ(goods->itemModel->rowCount(), 1);
    EXPECT_EQ(partners->partnerModel->rowCount(), 1);
    EXPECT_EQ(w->PageControl1->currentIndex(), SettingsTabs::Goods);
    w->reject();
    // Closing the window releases its pages, which empties their models; the partner itself stays
    // in the table.
    EXPECT_EQ(partners->partnerModel->rowCount(), 0);
}
