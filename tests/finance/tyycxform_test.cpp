// The query hub: each button asks the right of its own function and opens its
// query window prepared for today.
#include "data/session.h"
#include "finance/forms/tbkxfmxform.h"
#include "finance/forms/tfwstccxform.h"
#include "finance/forms/tjzdcxform.h"
#include "finance/forms/tlbxxcxform.h"
#include "finance/forms/tsymxcxform.h"
#include "finance/forms/tyycxform.h"
#include "fixture.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/handoffs.h"
#include "ui/modal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <vector>

namespace {
// index counts from 0, so index 5 is BitBtn6. caption and right are kept apart because they can
// differ: at index 3 the caption is written with 账 and the right with 帐, and the refusal message
// quotes the right.
struct ButtonCase {
    int index;
    const char *caption;
    const char *right;
    const char *window;   // the window it shows; empty: not part of this program yet
};
const ButtonCase kCases[] = {
    {0, "来宾信息查询", "来宾信息查询", "TlbxxcxForm"},  {1, "收银明细查询", "收银明细查询", "TsymxcxForm"},
    {2, "宾客消费明细", "宾客消费明细", "TbkxfmxForm"},  {3, "结账单查询", "结帐单查询", "TjzdcxForm"},
    {4, "陪练提成查询", "陪练提成查询", "TfwstccxForm"}, {5, "挂帐单查询", "挂帐单查询", ""},
    {6, "商品消费统计", "商品消费统计", "TspxftjForm"},  {7, "营业报表", "营业报表", "TyybbForm"},
};
}

// The modal runner notes the class name of each dialog and returns at once, so a click on a hub
// button ends without a modal window waiting, and shown tells what would have opened. Both shown
// and prompts pile up until cleared.
class TyycxFormTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        hub = Forms::get<TyycxForm>();
        SetModalRunner([this](QDialog *d) {
            shown << QString::fromLatin1(d->metaObject()->className());
            return 0;
        });
    }
    void TearDown() override
    {
        // The runner holds this, and the hand-off may hold references to a test's local variables;
        // both would outlive the test if not emptied here.
        SetModalRunner({});
        HandOffs::openOnAccountBills = {};
        DbTest::TearDown();
    }
    // Takes the 0-based index of kCases; i must be 0 to 7.
    QPushButton *button(int i) const
    {
        QPushButton *all[8] = {hub->BitBtn1, hub->BitBtn2, hub->BitBtn3, hub->BitBtn4,
                               hub->BitBtn5, hub->BitBtn6, hub->BitBtn7, hub->BitBtn8};
        return all[i];
    }
    // Stores a right for 收银员 alone, whoever is the session's operator. It inserts and does not
    // update, so the tests call it once per function.
    void right(const QString &function, bool allowed)
    {
        db().exec(QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能类别],[系统功能名称],[操作权限]) "
                                 "values ('收银员','营业查询',:f,:a)"),
                  {{QStringLiteral("f"), function}, {QStringLiteral("a"), allowed ? 1 : 0}});
    }
    TyycxForm *hub = nullptr;
    QStringList shown;
};

TEST_F(TyycxFormTest, TheToolButtonShowsTheHubWithItsEightButtonsInTwoColumns)
{
    ASSERT_TRUE(Commands::run(QStringLiteral("营业查询")));
    EXPECT_EQ(shown, QStringList{"TyycxForm"});
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("营业查询"));
    // The layout settles when the hub is shown; the positions compared below need that.
    hub->show();
    for (const ButtonCase &c : kCases) {
        QPushButton *b = button(c.index);
        EXPECT_EQ(b->objectName(), QStringLiteral("BitBtn%1").arg(c.index + 1));
        EXPECT_EQ(b->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(b->size(), QSize(140, 40));
        EXPECT_FALSE(b->autoDefault());
        // odd numbers left, even right, top to bottom
        if (c.index % 2) {
            // Index 1 is held against 0, its neighbour in the row; in the other branch index 2 is
            // held against 0, the button above it.
            EXPECT_GT(b->x(), button(c.index - 1)->x());
        } else if (c.index > 0) {
            EXPECT_GT(b->y(), button(c.index - 2)->y());
        }
    }
    hub->hide();
}

TEST_F(TyycxFormTest, EachButtonRefusesAStoredFalseRightNamingItsFunction)
{
    // SetUp leaves the super user as operator; the false rights below are stored for 收银员, so that
    // name has to be the session's.
    Session::setOperatorName(QStringLiteral("收银员"));
    for (const ButtonCase &c : kCases)
        right(QString::fromUtf8(c.right), false);
    bool onAccountOpened = false;
    // The on-account button shows no dialog of its own here, so shown cannot tell whether it was
    // let through; this flag does.
    HandOffs::openOnAccountBills = [&] { onAccountOpened = true; };
    for (const ButtonCase &c : kCases) {
        prompts.clear();
        shown.clear();
        button(c.index)->click();
        ASSERT_EQ(prompts.messages.size(), 1u) << c.caption;
        EXPECT_EQ(prompts.last(), QStringLiteral("对不起，您无权进行%1操作！").arg(QString::fromUtf8(c.right)));
        EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
        EXPECT_EQ(prompts.messages[0].title, QStringLiteral("提示信息"));
        EXPECT_TRUE(shown.isEmpty()) << c.caption;
    }
    EXPECT_FALSE(onAccountOpened);
}

TEST_F(TyycxFormTest, AnAllowedOrMissingRightAndTheSuperUserOpenTheQueries)
{
    bool onAccountOpened = false;
    // Three ways to be let in: the super user, an operator whose rights are stored as 1, and one
    // with no stored row at all, since the rows added in the second pass name 收银员 only.
    for (const char *op : {"超级用户", "收银员", "前台"}) {
        Session::setOperatorName(QString::fromUtf8(op));
        if (QString::fromUtf8(op) == QStringLiteral("收银员"))
            for (const ButtonCase &c : kCases)
                right(QString::fromUtf8(c.right), true);
        for (const ButtonCase &c : kCases) {
            prompts.clear();
            shown.clear();
            onAccountOpened = false;
            HandOffs::openOnAccountBills = [&] { onAccountOpened = true; };
            button(c.index)->click();
            EXPECT_TRUE(prompts.messages.empty()) << op << " " << c.caption << ": " << prompts.last().toStdString();
            const QString window = QString::fromUtf8(c.window);
            EXPECT_EQ(shown, window.isEmpty() ? QStringList{} : QStringList{window}) << op << " " << c.caption;
            EXPECT_EQ(onAccountOpened, c.index == 5) << op << " " << c.caption;
        }
    }
    // an empty slot: the on-account window is not part of the program, nothing happens
    HandOffs::openOnAccountBills = {};
    prompts.clear();
    hub->BitBtn6->click();
    EXPECT_TRUE(prompts.messages.empty());
}

// Each query window the hub prepares: its period boxes back on today at
// every opening, and Escape in any of its fields closes it.
TEST_F(TyycxFormTest, EveryOpeningResetsThePeriodToTodayAndEscapeInAnyFieldCloses)
{
    TlbxxcxForm *guests = Forms::get<TlbxxcxForm>();
    const struct {
        int button;
        QDialog *window;
        std::vector<QueryKit::PeriodBoxes *> periods;
    } windows[] = {
        {0, guests, {&guests->onSite.period, &guests->departed.period}},
        {1, Forms::get<TsymxcxForm>(), {&Forms::get<TsymxcxForm>()->period}},
        {2, Forms::get<TbkxfmxForm>(), {&Forms::get<TbkxfmxForm>()->period}},
        {3, Forms::get<TjzdcxForm>(), {&Forms::get<TjzdcxForm>()->period}},
        {4, Forms::get<TfwstccxForm>(), {&Forms::get<TfwstccxForm>()->period}},
    };
    for (const auto &w : windows) {
        // The second pass shows that the reset comes with every opening and not just with the
        // first.
        for (int opening = 0; opening < 2; ++opening) {
            for (QueryKit::PeriodBoxes *p : w.periods) {
                // One date and one time are moved off their defaults, so the check after the click
                // cannot pass on values left from before.
                p->fromDate->setDate(QDate(2026, 1, 2));
                p->toTime->setText(QStringLiteral("12:00:00"));
            }
            button(w.button)->click();
            for (QueryKit::PeriodBoxes *p : w.periods) {
                EXPECT_EQ(p->fromText(), QStringLiteral("2026-12-21 00:00:00")) << w.button;
                EXPECT_EQ(p->toText(), QStringLiteral("2026-12-21 23:59:59")) << w.button;
            }
        }
        // used as a user would: shown, a field focused, Escape
        const QList<QLineEdit *> fields = w.window->findChildren<QLineEdit *>();
        // Counts the fields really tried, so the loop cannot pass on an empty list. The guest
        // window has two periods and so needs at least 8.
        int used = 0;
        for (QLineEdit *f : fields) {
            if (f->parent()->inherits("QComboBox"))
                continue;
            ++used;
            // Escape closed the window for the previous field, so it is shown anew for each.
            w.window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
            // A field on a tab that is not current is hidden and cannot take the focus.
            if (auto *tabs = w.window->findChild<QTabWidget *>())
                for (int t = 0; t < tabs->count(); ++t)
                    if (tabs->widget(t)->isAncestorOf(f))
                        tabs->setCurrentIndex(t);
            f->setFocus();
            QTest::keyClick(f, Qt::Key_Return);   // Enter queries, or does nothing; never a box
            QTest::keyClick(f, Qt::Key_Escape);
            EXPECT_FALSE(w.window->isVisible()) << w.button << " " << f->objectName().toStdString();
            w.window->hide();
        }
        // the period's four boxes of each tab, and the window's own fields
        EXPECT_GE(used, 4 * int(w.periods.size())) << w.button;
    }
    // The prompts are not cleared in this test, so this covers every opening, Enter and Escape
    // above.
    EXPECT_TRUE(prompts.messages.empty()) << prompts.last().toStdString();
}
