/*
 * Checks the login window and the password rules beneath it against a small operator table. SetUp
 * adds one operator with a plain stored password and one with a hashed password beside the super
 * user already in the database, then creates the window on that data. CheckLogin is tested
 * directly, and its outcomes are then followed through the button to the prompts, the session and
 * the main window.
 */
#include "app/forms/tloginform.h"
#include "app/login.h"
#include "board/forms/tmainform.h"
#include "data/password.h"
#include "data/session.h"
#include "fixture.h"
#include "ui/formregistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

class LoginTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(QStringLiteral("insert into [操作人员] values ('老王','1234')"));   // legacy plain value
        db().exec(QStringLiteral("insert into [操作人员] values ('小李',:p)"),
                  {{QStringLiteral("p"), HashOperatorPassword(QStringLiteral("li pass"))}});
        db().exec(QStringLiteral("update [用户信息] set [用户名称]='星光乒乓球馆'"));
        login = new TLoginForm;
        // Runs after the inserts, because the tests expect both new operators in the window's
        // list.
        login->FormCreate();
    }
    void TearDown() override
    {
        delete login;
        DbTest::TearDown();
    }
    // Picks an operator as a user would. Setting the index from code does not emit Qt's activated
    // signal, so the click handler is called by hand. A name that is not in the list fails the
    // test and leaves the selection alone.
    void choose(const QString &name)
    {
        const int i = login->ComboBox1->findText(name);
        ASSERT_GE(i, 0);
        login->ComboBox1->setCurrentIndex(i);
        login->ComboBox1Click(i);
    }
    TLoginForm *login = nullptr;
};

TEST_F(LoginTest, ListsOperatorsInTableOrderAndSelectsTheFirst)
{
    EXPECT_EQ(OperatorNames(db()),
              (QStringList{QStringLiteral("超级用户"), QStringLiteral("老王"), QStringLiteral("小李")}));
    EXPECT_EQ(login->ComboBox1->count(), 3);
    EXPECT_EQ(login->OperatorName(), QStringLiteral("超级用户"));
}

TEST_F(LoginTest, RulesForPasswordsAndUnknownOperators)
{
    EXPECT_EQ(CheckLogin(db(), QStringLiteral("老王"), QStringLiteral("1234")), LoginResult::Ok);
    // The trailing space counts: what was typed is not trimmed.
    EXPECT_EQ(CheckLogin(db(), QStringLiteral("老王"), QStringLiteral("1234 ")), LoginResult::WrongPassword);
    EXPECT_EQ(CheckLogin(db(), QStringLiteral("小李"), QStringLiteral("li pass")), LoginResult::Ok);
    // A leading part of the hashed password is not enough.
    EXPECT_EQ(CheckLogin(db(), QStringLiteral("小李"), QStringLiteral("li")), LoginResult::WrongPassword);
    EXPECT_EQ(CheckLogin(db(), QStringLiteral("超级用户"), kSuperPassword), LoginResult::Ok);
    EXPECT_EQ(CheckLogin(db(), QStringLiteral("无名"), QString()), LoginResult::UnknownOperator);
}

TEST_F(LoginTest, WrongPasswordIsRefusedAndTheFieldEmptied)
{
    choose(QStringLiteral("老王"));
    login->Edit1->setText(QStringLiteral("999"));
    login->BitBtn1Click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), QStringLiteral("您输入的密码不对，不能登录！"));
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
    EXPECT_TRUE(login->Edit1->text().isEmpty());
    EXPECT_FALSE(Forms::get<TmainForm>()->isVisible());
}

TEST_F(LoginTest, DeletedOperatorIsUnknown)
{
    choose(QStringLiteral("小李"));
    // The operator vanishes after being chosen, so the login must look in the table again and not
    // rely on the list.
    db().exec(QStringLiteral("delete from [操作人员] where [操作人员]='小李'"));
    login->Edit1->setText(QStringLiteral("li pass"));
    login->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("查无此人！"));
    EXPECT_EQ(login->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(login->OperatorName(), QStringLiteral("小李"));
}

TEST_F(LoginTest, LegacyPasswordLogsInAndTheMainWindowTakesOver)
{
    choose(QStringLiteral("老王"));
    login->show();
    login->Edit1->setText(QStringLiteral("1234"));
    QTest::keyClick(login->Edit1, Qt::Key_Return);   // Enter logs in
    EXPECT_TRUE(prompts.messages.empty()) << prompts.last().toStdString();
    TmainForm *main = Forms::get<TmainForm>();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(login->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Varnel乒乓球馆管理系统6.0版     用户名称：星光乒乓球馆"));
    EXPECT_EQ(main->StatusPanel1->text(), QStringLiteral(" 操作人员：老王"));
    EXPECT_EQ(main->StatusPanel2->text(), QStringLiteral(" 本软件使用单位：星光乒乓球馆"));
    EXPECT_EQ(Session::operatorName(), QStringLiteral("老王"));
    // The window comes from Forms and is not deleted by this fixture, so it is hidden for tests
    // that expect it invisible.
    main->hide();
}
