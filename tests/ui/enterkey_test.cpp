// Enter in the real windows: which push button it fires (none in the windows
// whose buttons destroy or book something), and that a command runs once per key.
#include "app/forms/tloginform.h"
#include "app/forms/treloginform.h"
#include "board/forms/tmainform.h"
#include "data/session.h"
#include "fixture.h"
#include "frontdesk/billlines.h"
#include "frontdesk/forms/tbtjsform.h"
#include "frontdesk/forms/tthspform.h"
#include "frontdesk/forms/tzjxfform.h"
#include "frontdesk/opencourt.h"
#include "members/forms/tmrtxform.h"
#include "members/memberfixture.h"
#include "openedcourts.h"
#include "settings/courtsetup.h"
#include "settings/goods.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

// Opens the window under test; its modal show is where the keys are sent.
using Opener = std::function<void()>;

struct EnterCase {
    const char *window;
    Opener open;
    QString firedButton;   // objectName of the button Enter fires; empty: none
};

class EnterKeyTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        OpenStandardCourts(db(), {S("A01"), S("A02")}, S("12:00:00"));
        SaveGoodsItem101(db(), S("矿泉水"));
        AddWaterLine(db(), S("A01"));
    }
    void TearDown() override
    {
        SetModalRunner({});
        DbTest::TearDown();
    }

    // Shows the window the opener brings up and presses Enter in each of its
    // controls that takes the focus but its push buttons; returns the buttons that fired, and in
    // defaults the buttons the window made its default. Windows a fired button
    // opens in turn are closed at once.
    QStringList buttonsFiredByEnter(const Opener &open, QStringList *defaults = nullptr)
    {
        QStringList fired;
        QDialog *under = nullptr;
        QList<QMetaObject::Connection> spies;
        SetModalRunner([&](QDialog *d) {
            if (under)
                return int(QDialog::Rejected);
            under = d;
            if (defaults)
                for (QPushButton *b : d->findChildren<QPushButton *>())
                    if (b->isDefault())
                        *defaults << b->objectName();
            for (QPushButton *b : d->findChildren<QPushButton *>())
                spies << QObject::connect(b, &QPushButton::clicked, d, [&fired, b] { fired << b->objectName(); });
            d->show();
            for (QWidget *w : d->findChildren<QWidget *>()) {
                if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(d) || !w->isEnabled())
                    continue;
                if (qobject_cast<QPushButton *>(w))
                    continue;   // Enter on a focused button presses it: the fields are asked here
                if (!d->isVisible())
                    d->show();   // a fired button closed it
                w->setFocus();
                QTest::keyClick(w, Qt::Key_Return);
                QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
            }
            d->hide();
            return int(QDialog::Rejected);
        });
        open();
        EXPECT_TRUE(under) << "the window was not shown";
        for (const QMetaObject::Connection &c : spies)
            QObject::disconnect(c);
        fired.removeDuplicates();
        return fired;
    }
};

}   // namespace

TEST_F(EnterKeyTest, EnterFiresOnlyTheDefaultButtonAndNeverADestructiveOne)
{
    const std::vector<EnterCase> cases{
        {"数据清理", [] { Commands::run(S("数据清理")); }, {}},
        {"数据压缩", [] { Commands::run(S("数据压缩")); }, {}},
        {"数据恢复", [] { Commands::run(S("数据恢复")); }, {}},
        {"数据备份", [] { Commands::run(S("数据备份")); }, {}},
        {"交班管理", [] { Commands::run(S("交班管理")); }, {}},
        {"增加消费", [] { ShowBillEditor(S("A01")); }, {}},
        {"合并帐单", [] { OpenMergeBills(); }, {}},
        {"消费转单",
         [] {
             // from the editor, on its first line
             auto *e = Forms::get<TzjxfForm>();
             e->PrepareBillEditor(S("A01"));
             e->SelectBillLine(0);
             e->BitBtn5Click();
         },
         {}},
        {"换班登录",
         [] {
             auto *w = Forms::get<TreloginForm>();
             w->Prepare();
             ShowModal(w);
         },
         S("BitBtn1")},
        {"设置输入法", [] { Commands::run(S("设置输入法")); }, S("BitBtn1")},
        {"调换场地", [] { OpenCourtChangeFor(S("A01")); }, S("BitBtn1")},
    };
    for (const EnterCase &c : cases) {
        SCOPED_TRACE(c.window);
        const QStringList fired = buttonsFiredByEnter(c.open);
        EXPECT_EQ(fired.join(u','), c.firedButton);
        prompts.clear();
    }
}

// Every window the main window's commands open, on an occupied court chosen
// on the board: Enter fires no button but the one the window made its default.
TEST_F(EnterKeyTest, NoCommandWindowFiresAButtonItDidNotMakeItsDefault)
{
    Forms::get<TmainForm>()->CurrentItem = S("A01");
    const char *commands[] = {"系统设置",
                              "陪练管理",
                              "操作权限",
                              "您的公司名称、地址、电话设置",
                              "更改当前用户操作密码",
                              "预订管理",
                              "更换场地",
                              "修改登记",
                              "宾客预订",
                              "合并帐单",
                              "场地状态",
                              "场地开单",
                              "增加消费",
                              "数据备份",
                              "数据恢复",
                              "数据压缩",
                              "数据清理",
                              "交班管理",
                              "设置输入法"};
    for (const char *caption : commands) {
        SCOPED_TRACE(caption);
        ASSERT_TRUE(Commands::has(S(caption)));
        QStringList defaults;
        const QStringList fired = buttonsFiredByEnter([caption] { Commands::run(S(caption)); }, &defaults);
        for (const QString &b : fired)
            EXPECT_TRUE(defaults.contains(b)) << b.toStdString() << " fired on Enter";
        prompts.clear();
    }
}

// A field whose Enter runs a command, in a window whose buttons used to fire on
// the same key: one refusal per Enter.
TEST_F(EnterKeyTest, EnterInACommandFieldRunsItOnce)
{
    const struct {
        const char *window;
        Opener open;
        QStringList keysIn;   // fields (objectName) Enter is pressed in, in turn
        const char *typed;    // into the first of them
    } cases[] = {
        {"场地开单: court", [] { Commands::run(S("场地开单")); }, {S("Edit1")}, "Z99"},
        {"场地开单: member", [] { Commands::run(S("场地开单")); }, {S("Edit5")}, "M404"},
        {"换班登录",
         [] {
             auto *w = Forms::get<TreloginForm>();
             w->Prepare();
             ShowModal(w);
         },
         {S("Edit1"), S("BitBtn1")},
         "wrong"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        prompts.clear();
        bool shown = false;
        SetModalRunner([&](QDialog *d) {
            if (shown)
                return int(QDialog::Rejected);
            shown = true;
            d->show();
            auto *first = d->findChild<QLineEdit *>(c.keysIn.first());
            EXPECT_TRUE(first);
            if (first)
                first->setText(S(c.typed));
            for (const QString &name : c.keysIn) {
                auto *w = d->findChild<QWidget *>(name);
                EXPECT_TRUE(w) << name.toStdString();
                if (w && d->isVisible())
                    QTest::keyClick(w, Qt::Key_Return);
            }
            d->hide();
            return int(QDialog::Rejected);
        });
        c.open();
        EXPECT_TRUE(shown);
        EXPECT_EQ(prompts.messages.size(), 1u) << prompts.last().toStdString();
    }

    // the main window's quick find
    prompts.clear();
    TmainForm *main = Forms::get<TmainForm>();
    main->Edit1->setText(S("Z99"));
    QTest::keyClick(main->Edit1, Qt::Key_Return);
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), S("没有发现此场地，请确认输入是否正确！"));
}

TEST_F(EnterKeyTest, OneEnterInTheLoginWindowLogsInOnce)
{
    // a birthday today: each run of a good login shows the birthday window
    MemberInput member = TestMembers::bare(S("001"), S("王"));
    member.phone = S("139");
    member.levelName = S("金卡");
    member.birthday = S("1990-12-21");
    TestMembers::add(db(), member);
    db().exec(S("update [会员设置] set [启用提醒]=1, [生日提醒]=3"));
    int birthdayShows = 0;
    SetModalRunner([&](QDialog *d) {
        if (qobject_cast<TmrtxForm *>(d))
            ++birthdayShows;
        return int(QDialog::Rejected);
    });
    TLoginForm login;
    login.FormCreate();
    login.show();
    for (QWidget *field : std::initializer_list<QWidget *>{login.Edit1, login.ComboBox1, login.BitBtn1}) {
        SCOPED_TRACE(field->objectName().toStdString());
        prompts.clear();
        login.show();
        login.ComboBox1->setCurrentIndex(0);
        login.Edit1->setText(S("wrong"));
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_EQ(prompts.messages.size(), 1u) << "one refusal per Enter";
        EXPECT_EQ(prompts.last(), S("您输入的密码不对，不能登录！"));
    }
    prompts.clear();
    login.Edit1->setText(kSuperPassword);
    QTest::keyClick(login.Edit1, Qt::Key_Return);
    EXPECT_TRUE(prompts.messages.empty()) << prompts.last().toStdString();
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(birthdayShows, 1) << "one login per Enter";
    Forms::get<TmainForm>()->hide();
}
