/*
 * Drives the member management window through its own widgets and checks what it lists, prints,
 * asks and refuses. The fixture stores four members and three top-ups, and a test adds its further
 * rows before open() when the window is to read them on opening. open() runs the real command with
 * a modal runner that returns at once, so the test goes on working with the prepared window.
 * Results are read from the window's member rows, the grids' models, the recorded prompts and the
 * open print previews. The dates expected throughout depend on the fixture's clock standing at
 * 2026-12-21.
 */
#include "../finance/printedtexts.h"
#include "data/notifier.h"
#include "data/session.h"
#include "fixture.h"
#include "memberrows.h"
#include "members/forms/thyglform.h"
#include "reports/forms/tzembpreview.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace MemberRows;

// The four members cover the three card types, which decide what a recharge or transfer does, and
// their names are chosen for the search: one is the beginning of another, one holds an apostrophe
// and one holds * and %.
class ThyglFormTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        for (const char *l : {"金卡", "银卡", "VIP"})
            level(db(), QString::fromUtf8(l));
        member(db(), QStringLiteral("0001"), QStringLiteral("张三"), QStringLiteral("金卡"), QStringLiteral("储值卡"));
        member(db(), QStringLiteral("0002"), QStringLiteral("张三丰"), QStringLiteral("银卡"),
               QStringLiteral("折扣卡"));
        member(db(), QStringLiteral("0003"), QStringLiteral("O'Neil"), QStringLiteral("金卡"),
               QStringLiteral("计次卡"));
        member(db(), QStringLiteral("0004"), QStringLiteral("A*B%C"), QStringLiteral("VIP"), QStringLiteral("储值卡"));
        // today is 2026-12-21 (the fixture's clock)
        topUp(db(), QStringLiteral("0001"), QStringLiteral("2026-12-21 00:00:00"), Money::fromYuan(100),
              Money::fromYuan(100));
        // The last second of today, which a period ending at 23:59:59 has to include; the top-up
        // before it sits on the first second.
        topUp(db(), QStringLiteral("0004"), QStringLiteral("2026-12-21 23:59:59"), Money::fromYuan(50),
              Money::fromYuan(50));
        // One second before today: outside the period the record tab opens with, yet part of
        // member 0001's own history, which is not limited to today.
        topUp(db(), QStringLiteral("0001"), QStringLiteral("2026-12-20 23:59:59"), Money::fromYuan(7),
              Money::fromYuan(7));
        w = Forms::get<ThyglForm>();
    }
    void TearDown() override
    {
        // A test that stops at a failed assertion can leave its runner installed, and some runners
        // hold references to that test's local variables, so it is removed before anything else
        // happens.
        SetModalRunner({});
        if (w->isVisible())
            w->reject();
        DbTest::TearDown();
    }
    // opens the window as the main window's "会员管理" does
    void open()
    {
        // The runner notes the class of the dialog and returns 0 in place of a modal loop. The
        // command therefore comes back at once, and the window stays prepared for the test to work
        // on.
        QStringList shown;
        SetModalRunner([&shown](QDialog *d) {
            shown << QString::fromLatin1(d->metaObject()->className());
            return 0;
        });
        // A failed assertion in here ends only open(), not the test that called it.
        ASSERT_TRUE(Commands::run(QStringLiteral("会员管理")));
        SetModalRunner({});
        ASSERT_EQ(shown, QStringList{"ThyglForm"});
    }
    // Reads the window's own member rows and not the grid, so the answer does not depend on what
    // the view has drawn.
    QStringList listed() const
    {
        QStringList l;
        for (int i = 0; i < w->members().size(); ++i)
            l << w->members().text(i, QStringLiteral("会员编号"));
        return l;
    }
    // Finds the column by its header in the model, so hidden columns can be read too. A header
    // that does not exist leaves c at -1, and the comparison in the test then fails on empty
    // texts.
    static QStringList column(const QTableView *g, const QString &name)
    {
        QStringList l;
        const auto *m = g->model();
        int c = -1;
        for (int i = 0; i < m->columnCount(); ++i)
            if (m->headerData(i, Qt::Horizontal).toString() == name)
                c = i;
        for (int r = 0; r < m->rowCount(); ++r)
            l << m->index(r, c).data().toString();
        return l;
    }
    // Switches the session to a cashier and stores a right of 0 for one function. Both last: the
    // cashier stays the operator until a test sets another, and the denials of repeated calls add
    // up.
    void deny(const QString &function)
    {
        Session::setOperatorName(QStringLiteral("收银员"));
        db().exec(QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能类别],[系统功能名称],[操作权限]) "
                                 "values ('收银员','会员管理',:f,0)"),
                  {{QStringLiteral("f"), function}});
    }
    ThyglForm *w = nullptr;
};

TEST_F(ThyglFormTest, TheCommandOpensThePreparedWindow)
{
    // Leftovers of an earlier use, a search text and another tab, so that the checks below prove
    // that opening the window resets them.
    w->Edit1->setText(QStringLiteral("old"));
    w->PageControl1->setCurrentIndex(3);
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("会员管理"));
    QStringList tabs;
    for (int i = 0; i < w->PageControl1->count(); ++i)
        tabs << w->PageControl1->tabText(i);
    EXPECT_EQ(tabs,
              QStringList({"会员基本信息维护", "会员消费信息查询", "储值卡转帐记录查询", "储值卡充值记录",
                           "计次卡充值记录", "兑换商品记录"}));
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    EXPECT_EQ(w->PageControl2->currentIndex(), 0);
    QStringList levels;
    for (int i = 0; i < w->ComboBox1->count(); ++i)
        levels << w->ComboBox1->itemText(i);
    // The entry for all levels comes first, then the levels in the order SetUp stored them.
    EXPECT_EQ(levels, QStringList({"所有等级", "金卡", "银卡", "VIP"}));
    EXPECT_EQ(w->ComboBox1->currentIndex(), 0);
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_EQ(listed(), QStringList({"0001", "0002", "0003", "0004"}));
    EXPECT_EQ(w->selectedMemberNo(), QStringLiteral("0001"));

    // the list's layout: hidden columns and widths in table order
    const QList<int> hidden{5, 8, 10, 12, 16, 17, 19};
    // Checks both directions over the 20 columns: the listed ones are hidden and the others are
    // not.
    for (int c = 0; c < 20; ++c)
        EXPECT_EQ(w->DBGrid1->isColumnHidden(c), hidden.contains(c)) << c;
    EXPECT_EQ(w->DBGrid1->columnWidth(0), 65);
    EXPECT_EQ(w->DBGrid1->columnWidth(2), 40);
    EXPECT_EQ(w->DBGrid1->columnWidth(18), 120);
    EXPECT_EQ(column(w->DBGrid1, QStringLiteral("储值卡余额")).first(), QStringLiteral("0.00"));

    // every record tab shows today, whole day, both ends included
    for (ThyglForm::RecordTab *t : {&w->bills, &w->transfers, &w->topUps, &w->countTopUps, &w->redemptions}) {
        EXPECT_EQ(t->fromDate->text(), QStringLiteral("2026-12-21"));
        EXPECT_EQ(t->toDate->text(), QStringLiteral("2026-12-21"));
        EXPECT_EQ(t->fromTime->text(), QStringLiteral("00:00:00"));
        EXPECT_EQ(t->toTime->text(), QStringLiteral("23:59:59"));
    }
    // The top-ups on the first and the last second of today are both in; the one from 23:59:59 the
    // day before is out.
    EXPECT_EQ(column(w->topUps.grid, QStringLiteral("会员编号")), QStringList({"0001", "0004"}));
    EXPECT_TRUE(w->redemptions.grid->isColumnHidden(0));
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("全部转帐记录"));
    // the member grids show no member until a row is clicked
    EXPECT_EQ(w->DBGrid9->model()->rowCount(), 0);
    // Opening has already selected 0001, but a selection made by code is no click, so the click
    // handler is called directly to fill the member's grids.
    w->DBGrid1CellClick();
    // Both of the member's top-ups appear, whatever their day, and the newest comes first; the
    // record tab lists its rows oldest first.
    EXPECT_EQ(column(w->DBGrid9, QStringLiteral("充值时间")),
              QStringList({"2026-12-21 00:00:00", "2026-12-20 23:59:59"}));
}

TEST_F(ThyglFormTest, LevelAndNameNarrowTheListLiterally)
{
    open();
    struct Case {
        const char *name;
        const char *level;
        QStringList expected;
    };
    // Read as wildcards, * and % would match all four members; taken literally they find only
    // A*B%C, and % with 金卡 finds nobody. "o'n" finding O'Neil shows that case is ignored, and
    // "b%c" that a match may begin inside the name.
    const Case cases[] = {
        {"张三", "所有等级", {"0001", "0002"}},
        {"张三", "银卡", {"0002"}},
        {"", "金卡", {"0001", "0003"}},
        {"'", "所有等级", {"0003"}},
        {"o'n", "金卡", {"0003"}},
        {"*", "所有等级", {"0004"}},
        {"%", "VIP", {"0004"}},
        {"b%c", "所有等级", {"0004"}},
        {"%", "金卡", {}},
        {"", "所有等级", {"0001", "0002", "0003", "0004"}},
    };
    for (const Case &c : cases) {
        w->Edit1->setText(QString::fromUtf8(c.name));
        w->ComboBox1->setCurrentText(QString::fromUtf8(c.level));
        w->SpeedButton8->click();
        EXPECT_EQ(listed(), c.expected) << c.name << " / " << c.level;
    }
    // printing prints the list as narrowed
    w->Edit1->setText(QStringLiteral("张"));
    // 张 matches 张三 and 张三丰, hence the record count of 2 in the print and no O'Neil.
    w->SpeedButton8->click();
    w->SpeedButton9->click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &m = TZembPreview::openPreviews().first()->model();
    EXPECT_NE(m.find(QStringLiteral("会员信息表")), nullptr);
    EXPECT_NE(m.find(QStringLiteral("记录数：2")), nullptr);
    EXPECT_EQ(m.find(QStringLiteral("O'Neil")), nullptr);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ThyglFormTest, DeletingAsksThenRemovesTheMemberAndShowsTheNext)
{
    // A bill of the member about to be deleted: it has to outlive the member, which the count of 1
    // after the deletion confirms.
    bill(db(), QStringLiteral("ZD1"), QStringLiteral("0002"), QStringLiteral("已结帐"),
         QStringLiteral("2026-12-21 09:00:00"), Money::fromYuan(10));
    open();
    ASSERT_TRUE(w->selectMember(QStringLiteral("0002")));
    // The answer is set before the click because the question is asked and answered within it. A
    // "no" must leave all four members.
    prompts.answers = {false};
    w->SpeedButton3->click();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0], QStringLiteral("删除后将不能恢复，真的要删除？"));
    EXPECT_EQ(prompts.messages.back().title, QStringLiteral("提示信息"));
    EXPECT_EQ(listed().size(), 4);

    prompts.answers = {true};
    w->SpeedButton3->click();
    EXPECT_EQ(listed(), QStringList({"0001", "0003", "0004"}));
    // The member that moved up into the freed row is selected, here 0003 after 0002.
    EXPECT_EQ(w->selectedMemberNo(), QStringLiteral("0003"));
    EXPECT_EQ(count(QStringLiteral("结帐单")), 1);
    // the last member: the one before it is shown
    ASSERT_TRUE(w->selectMember(QStringLiteral("0004")));
    // 0004 is in the last row and nothing follows it, so the selection has to fall back to 0003.
    prompts.answers = {true};
    w->SpeedButton3->click();
    EXPECT_EQ(w->selectedMemberNo(), QStringLiteral("0003"));
}

TEST_F(ThyglFormTest, GuardedButtonsCheckTheirRightAndCardTypesAreRefused)
{
    open();
    struct Guarded {
        QPushButton *button;
        const char *function;
    };
    const Guarded guarded[] = {
        {w->SpeedButton1, "添加会员"}, {w->SpeedButton2, "修改会员"},  {w->SpeedButton3, "删除会员"},
        {w->SpeedButton4, "会员充值"}, {w->SpeedButton5, "会员转帐"},  {w->SpeedButton6, "兑换商品"},
        {w->SpeedButton7, "改密码"},   {w->SpeedButton23, "会员补卡"},
    };
    for (const Guarded &g : guarded) {
        // Each right is denied just before its own button is pressed. The prompts are cleared as
        // well, so the single message counted below belongs to this click.
        deny(QString::fromUtf8(g.function));
        prompts.clear();
        g.button->click();
        ASSERT_EQ(prompts.messages.size(), 1u) << g.function;
        EXPECT_EQ(prompts.last(), QStringLiteral("对不起，您无权进行%1操作！").arg(QString::fromUtf8(g.function)));
        EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
    }
    EXPECT_EQ(listed().size(), 4);   // the refused delete asked nothing and deleted nothing

    // The stored denials name the cashier, so with the super user back in the session the buttons
    // get as far as looking at the card type.
    Session::setOperatorName(Session::kSuperUser);
    struct CardCase {
        const char *memberNo;
        QPushButton *button;
        QString message;           // empty: nothing said
        QStringList opened = {};   // the windows shown (and cancelled)
    };
    // Stored-value and count cards can be recharged, each in its own window, while a transfer
    // takes only stored-value cards. A discount card is refused both ways.
    const CardCase cards[] = {
        {"0002", w->SpeedButton4, QStringLiteral("折扣卡不能进行充值！")},
        {"0001", w->SpeedButton4, {}, {"ThyczForm"}},
        {"0003", w->SpeedButton4, {}, {"TjckczForm"}},
        {"0002", w->SpeedButton5, QStringLiteral("非储值卡不能进行转帐！")},
        {"0003", w->SpeedButton5, QStringLiteral("非储值卡不能进行转帐！")},
        {"0001", w->SpeedButton5, {}, {"ThyzzForm"}},
    };
    // a stored-value card opens the recharge and the transfer window, a count
    // card its own recharge; closed at once here
    for (const CardCase &c : cards) {
        ASSERT_TRUE(w->selectMember(QString::fromUtf8(c.memberNo)));
        prompts.clear();
        QStringList opened;
        // Returning 0 makes every window count as cancelled, so no case changes the data for the
        // next one.
        SetModalRunner([&opened](QDialog *d) {
            opened << QString::fromLatin1(d->metaObject()->className());
            return 0;
        });
        c.button->click();
        SetModalRunner({});
        // Compared for refused cards as well, where the list must be empty: the message has to
        // come instead of a window, not in addition to one.
        EXPECT_EQ(opened, c.opened) << c.memberNo;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts.messages.empty()) << c.memberNo;
        } else {
            ASSERT_EQ(prompts.messages.size(), 1u) << c.memberNo;
            EXPECT_EQ(prompts.last(), c.message);
            EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
        }
    }
}

TEST_F(ThyglFormTest, ARecordTabQueriesItsPeriodAndPrintsThePeriodOfThatQuery)
{
    open();
    ThyglForm::RecordTab &t = w->topUps;
    // Together with the time below, the period begins exactly on the second of the 7 yuan top-up,
    // which must still be found. The search for 0001 keeps out the 50 yuan of 0004.
    t.fromDate->setDate(QDate(2026, 12, 20));
    t.fromTime->setText(QStringLiteral("23:59:59"));
    t.search->setText(QStringLiteral("0001"));
    w->SpeedButton17->click();
    EXPECT_EQ(column(t.grid, QStringLiteral("充值时间")), QStringList({"2026-12-20 23:59:59", "2026-12-21 00:00:00"}));
    EXPECT_EQ(column(t.grid, QStringLiteral("本次充值金额")), QStringList({"7.00", "100.00"}));

    // the boxes changed without a query: the print keeps the list and its period
    t.fromDate->setDate(QDate(2026, 1, 1));
    w->SpeedButton18->click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &m = TZembPreview::openPreviews().first()->model();
    // The period comes from the query that filled the list, 2026-12-20 on, and not from the date
    // box, which by now says 2026-01-01.
    EXPECT_NE(m.find(QStringLiteral("统计时间：2026-12-20 23:59:59 至 2026-12-21 23:59:59")), nullptr);
    EXPECT_NE(m.find(QStringLiteral("记录数：2")), nullptr);
    // The total of the two rows listed: 7 + 100.
    EXPECT_NE(m.find(QStringLiteral("107.00")), nullptr);
    EXPECT_NE(m.find(QStringLiteral("制表人：超级用户")), nullptr);

    // a time that is not one is refused before anything is read
    t.toTime->setText(QStringLiteral("99:99:99"));
    w->SpeedButton17->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), QStringLiteral("终止时间不是有效的时间！"));
    // The refused query leaves the previous two rows in the grid instead of clearing it.
    EXPECT_EQ(t.grid->model()->rowCount(), 2);
}

TEST_F(ThyglFormTest, TheBillTabFiltersByStateAndListsTheLinesOfABill)
{
    bill(db(), QStringLiteral("ZD1"), QStringLiteral("0001"), QStringLiteral("已结帐"),
         QStringLiteral("2026-12-21 09:00:00"), Money::fromYuan(60));
    bill(db(), QStringLiteral("ZD2"), QStringLiteral("0001"), QStringLiteral("充值卡充值"),
         QStringLiteral("2026-12-21 10:00:00"), Money::fromYuan(100));
    // A bill with * for its member belongs to nobody and must stay out of this tab, although its
    // date and state would fit.
    bill(db(), QStringLiteral("ZD3"), QStringLiteral("*"), QStringLiteral("已结帐"),
         QStringLiteral("2026-12-21 11:00:00"), Money::fromYuan(5));
    // The two lines add up to the bill, 40 + 20 = 60, and 60.00 is looked for in the printed list.
    billLine(db(), QStringLiteral("ZD1"), QStringLiteral("场租费"), Money::fromYuan(40),
             QStringLiteral("2026-12-21 08:00:00"));
    billLine(db(), QStringLiteral("ZD1"), QStringLiteral("矿泉水"), Money::fromYuan(20),
             QStringLiteral("2026-12-21 08:30:00"));
    open();
    EXPECT_EQ(column(w->bills.grid, QStringLiteral("帐单号")), QStringList({"ZD1", "ZD2"}));
    const QList<QAction *> items = w->PopupMenu1->actions();
    // The menu entries are addressed by position, so their number is checked before the sixth is
    // used; an entry added or moved has to be followed here.
    ASSERT_EQ(items.size(), 6);
    items[5]->trigger();   // 会员充值
    EXPECT_EQ(column(w->bills.grid, QStringLiteral("帐单号")), QStringList{"ZD2"});
    w->SpeedButton12->click();   // 刷新
    EXPECT_EQ(column(w->bills.grid, QStringLiteral("帐单号")), QStringList({"ZD1", "ZD2"}));

    // The refresh has brought ZD1 back to the first row. The selected row decides which bill's
    // lines are printed, and only ZD1 has any.
    w->bills.grid->selectRow(0);
    w->SpeedButton13->click();   // 列清单
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &m = TZembPreview::openPreviews().first()->model();
    EXPECT_NE(m.find(QStringLiteral("个人消费明细")), nullptr);
    EXPECT_NE(m.find(QStringLiteral("记录数：2")), nullptr);
    EXPECT_NE(m.find(QStringLiteral("60.00")), nullptr);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ThyglFormTest, AMemberChangeReloadsTheListUnderItsFilterKeepingTheSelection)
{
    open();
    w->Edit1->setText(QStringLiteral("张"));
    w->SpeedButton8->click();
    ASSERT_TRUE(w->selectMember(QStringLiteral("0002")));
    // This text was never searched for. A reload that took the box as it stands would find no
    // member, so the rows listed below prove that the last filter run, 张, is used again.
    w->Edit1->setText(QStringLiteral("changed, not queried"));
    // another window stores a member and says so
    member(db(), QStringLiteral("0000"), QStringLiteral("张无忌"));
    // Written straight to the database, so the window learns of it only through the signal. The
    // signal names just 0000, yet the new points of 0002 must show too: the whole list is read
    // again.
    TestMembers::edit(db(), QStringLiteral("0002"), [](MemberInput &in) { in.points = QStringLiteral("99"); });
    Notify().membersChanged(QStringLiteral("0000"));
    EXPECT_EQ(listed(), QStringList({"0000", "0001", "0002"}));
    // The new member 0000 pushes 0002 from the second row to the third, so the selection has to
    // follow the member number and not the row.
    EXPECT_EQ(w->selectedMemberNo(), QStringLiteral("0002"));
    EXPECT_EQ(w->members().integer(2, QStringLiteral("当前积分")), 99);

    // a closed window reads nothing
    w->reject();
    // The window is closed by now, and its member rows must be empty even after a change is
    // announced.
    Notify().membersChanged(QString());
    EXPECT_TRUE(w->members().isEmpty());
}

TEST_F(ThyglFormTest, AMembersNameWithItsCardTypeIsShownAndPrintedWhole)
{
    // the checkout stores the member as "name(card type)"
    const QString caption = QStringLiteral("欧阳小明(储值卡)");
    bill(db(), QStringLiteral("ZD202612210001"), QStringLiteral("0001"), QStringLiteral("已结帐"),
         QStringLiteral("2026-12-21 09:00:00"), Money::fromYuan(60), Money::fromYuan(60));
    // There is no where clause: the update touches every bill, which is fine while the test stores
    // just one.
    db().exec(QStringLiteral("update [结帐单] set [会员姓名]=:n"), {{QStringLiteral("n"), caption}});
    open();
    w->resize(1366, 768);
    // Really shown at a fixed size here, unlike in open(), because the column widths are compared
    // with the text they must hold.
    w->show();
    w->PageControl1->setCurrentIndex(0);
    w->DBGrid1->selectRow(0);
    // Loads the bills of the selected member into the lower grids; without the click DBGrid7 would
    // have no row to check.
    w->DBGrid1CellClick();
    w->PageControl2->setCurrentIndex(1);
    QTableView *memberBills = w->DBGrid7;
    for (QTableView *g : {w->bills.grid, memberBills}) {
        SCOPED_TRACE(g->objectName().toStdString());
        // Also protects the search below, which has no upper limit: if the header were missing,
        // column() could not return the caption and the test would stop here.
        ASSERT_EQ(column(g, QStringLiteral("会员姓名")), QStringList{caption});
        int c = 0;
        while (g->model()->headerData(c, Qt::Horizontal).toString() != QStringLiteral("会员姓名"))
            ++c;
        // Strictly wider than the text, since a column of exactly that width would leave no room
        // for a cell's margins.
        EXPECT_GT(g->columnWidth(c), g->fontMetrics().horizontalAdvance(caption));
    }
    QApplication::processEvents();
    // The picture is for looking at only; no check depends on it.
    w->grab().save(QStringLiteral("/tmp/h6_memberbills.png"));

    w->SpeedButton14->click();   // 打印
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &m = TZembPreview::openPreviews().first()->model();
    ASSERT_NE(m.find(caption), nullptr);
    // Joined into one string so that a failure names the texts that were cut, not just how many
    // there are.
    EXPECT_EQ(CutTexts(m).join(QStringLiteral(" | ")).toStdString(), "");
}

TEST_F(ThyglFormTest, ALongListIsReadAsItIsShownAndAWideNumberFarDownWidensItsColumnWhenScrolledTo)
{
    // past the first page of rows read, one member number longer than any before
    for (int i = 0; i < 700; ++i)
        member(db(), QStringLiteral("1%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("会员%1").arg(i));
    // The numbers made above run from 1000 to 1699, so this one sorts behind them all and lands in
    // the last row, far from what is first shown.
    const QString wide = QStringLiteral("1699-00000000000000000");
    member(db(), wide, QStringLiteral("最后一位"));
    open();
    w->resize(1366, 768);
    w->show();
    QApplication::processEvents();
    // 700 numbered members, the wide one and the four of the fixture. The full count is known
    // before anything is scrolled.
    ASSERT_EQ(w->members().size(), 705);
    const int widthNeeded = w->DBGrid1->fontMetrics().horizontalAdvance(wide);
    // The column must still be too narrow at this point; otherwise the widening checked after the
    // scroll would prove nothing.
    EXPECT_LT(w->DBGrid1->columnWidth(0), widthNeeded);

    w->DBGrid1->scrollToBottom();
    // Lets the view handle the scroll before its width is read again.
    QApplication::processEvents();
    EXPECT_GT(w->DBGrid1->columnWidth(0), widthNeeded);
    w->grab().save(QStringLiteral("/tmp/h5_longmembers.png"));

    // found far down after a change elsewhere, and narrowed to it by name
    ASSERT_TRUE(w->selectMember(wide));
    // The last of 705 rows can be selected by its number, so the lookup is not limited to the rows
    // first shown.
    EXPECT_EQ(w->selectedMemberNo(), wide);
    w->Edit1->setText(QStringLiteral("最后"));
    w->SpeedButton8->click();
    EXPECT_EQ(listed(), QStringList{wide});
}
