/*
 * Plays a user in the operator rights window, its add dialog and the password dialog by calling
 * their click handlers. A replaced modal runner records each dialog and returns at once, so the
 * tests fill in and confirm a dialog after the call that opened it has come back. Ticked rights
 * stay in the window's cache until the operator is switched, another one is added or the window
 * closes, and the tests compare the stored rights before and after these moments. Messages and
 * questions end up in the fixture's prompts, which also supply the answers.
 */
#include "data/errors.h"
#include "data/password.h"
#include "data/rights.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "fixture.h"
#include "settings/forms/tchangemmform.h"
#include "settings/forms/tczszform.h"
#include "settings/forms/tgzrysingleform.h"
#include "settings/operators.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"

#include <QLineEdit>
#include <QTableView>

class OperatorWindowsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Without this a dialog would wait for input that never comes. Accepted is returned
        // whatever the test does with the dialog later.
        SetModalRunner([this](QDialog *d) {
            shown.push_back(d);
            return int(QDialog::Accepted);
        });
        w = Forms::get<TczszForm>();
    }
    void TearDown() override
    {
        // The runner captures this, so it must be gone before the fixture object is destroyed.
        SetModalRunner({});
        DbTest::TearDown();
    }
    // BitBtn1Click on the window opens the dialog and returns at once. Forms::get then has to hand
    // back that same dialog, whose own button does the check and the write.
    void add(const QString &name, const QString &pw, const QString &confirm)
    {
        w->BitBtn1Click();
        TgzrysingleForm *d = Forms::get<TgzrysingleForm>();
        d->Edit1->setText(name);
        d->Edit2->setText(pw);
        d->Edit3->setText(confirm);
        d->BitBtn1Click();
    }
    // Gives -1 for an unknown function, which clickRight does not check, so tests must pass names
    // from the catalogue.
    int rowOf(const QString &function)
    {
        for (int i = 0; i < w->rights.rows().size(); ++i)
            if (w->rights.rows().text(i, QStringLiteral("系统功能名称")) == function)
                return i;
        return -1;
    }
    // Column 3 is the one that toggles the right; a click in column 2 is used below to show that
    // other cells do nothing.
    void clickRight(const QString &function) { w->DBGrid2CellClick(w->rightsModel->index(rowOf(function), 3)); }
    void clickOperator(int row) { w->DBGrid1CellClick(w->operatorsModel->index(row, 0)); }
    std::vector<QDialog *> shown;
    TczszForm *w = nullptr;
};

TEST_F(OperatorWindowsTest, TickedRightIsStoredWhenSwitchingOperatorAndWhenClosing)
{
    ASSERT_TRUE(Commands::run(QStringLiteral("操作权限")));
    ASSERT_EQ(shown.size(), 1u);
    // The table already holds an operator, but the window does not list it.
    EXPECT_EQ(w->OperatorCount(), 0);
    EXPECT_EQ(w->rightsModel->rowCount(), 0);
    add(QStringLiteral("小张"), QStringLiteral("1"), QStringLiteral("1"));
    add(QStringLiteral("小李"), QStringLiteral("2"), QStringLiteral("2"));
    EXPECT_EQ(w->OperatorCount(), 2);
    // The first row stays current after an add, not the operator just added.
    EXPECT_EQ(w->CurrentOperator(), QStringLiteral("小张"));
    EXPECT_EQ(w->rightsModel->rowCount(), count(QStringLiteral("操作权限集合表")));

    clickRight(QStringLiteral("数据备份"));
    w->DBGrid2CellClick(w->rightsModel->index(rowOf(QStringLiteral("数据恢复")), 2));   // not the right column
    EXPECT_FALSE(IsRightAllowed(db(), QStringLiteral("小张"), QStringLiteral("数据备份")));
    // Row 1 is 小李. The click first stores the pending edits of 小张 and then loads the rights of 小李
    // into the cache.
    clickOperator(1);
    EXPECT_TRUE(IsRightAllowed(db(), QStringLiteral("小张"), QStringLiteral("数据备份")));
    EXPECT_FALSE(IsRightAllowed(db(), QStringLiteral("小张"), QStringLiteral("数据恢复")));
    EXPECT_EQ(w->rights.operatorName(), QStringLiteral("小李"));

    clickRight(QStringLiteral("数据清理"));
    add(QStringLiteral("小王"), QStringLiteral("3"), QStringLiteral("3"));   // adding stores the edits first
    EXPECT_TRUE(IsRightAllowed(db(), QStringLiteral("小李"), QStringLiteral("数据清理")));
    clickRight(QStringLiteral("数据压缩"));   // 小张 is shown again after the add
    // Closing is the last chance to store 数据压缩, as no switch or add follows that click.
    w->reject();
    EXPECT_TRUE(IsRightAllowed(db(), QStringLiteral("小张"), QStringLiteral("数据压缩")));
    // Successful adds and stores are silent, so a single prompt in the whole sequence would be an
    // error.
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(OperatorWindowsTest, AddDialogRefusalsKeepTheDialogAndWriteNothing)
{
    w->Prepare();
    struct Case {
        QString name, pw, confirm, text;
        MsgIcon icon;
    };
    const Case cases[] = {
        {QStringLiteral(" "), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("操作人员不能为空！"),
         MsgIcon::Error},
        {QStringLiteral("甲"), QStringLiteral(" "), QStringLiteral("1"), QStringLiteral("操作密码不能为空！"),
         MsgIcon::Error},
        {QStringLiteral("甲"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("两次密码不同，请重新输入！"),
         MsgIcon::Exclamation},
        {QStringLiteral("超级用户"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("请输入不同的操作人员！"),
         MsgIcon::Exclamation},
    };
    for (const Case &c : cases) {
        // Clearing first makes messages[0] belong to the current case.
        prompts.clear();
        add(c.name, c.pw, c.confirm);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.last(), c.text);
        EXPECT_EQ(prompts.messages[0].icon, c.icon);
        EXPECT_EQ(prompts.messages[0].title, QStringLiteral("提示信息"));
    }
    // The one row is the operator present from the start, so none of the four cases wrote
    // anything.
    EXPECT_EQ(count(QStringLiteral("操作人员")), 1);
    // The last refusal, for the taken name, also emptied the password field.
    EXPECT_TRUE(Forms::get<TgzrysingleForm>()->Edit2->text().isEmpty());
    EXPECT_EQ(InputMethodOf(Forms::get<TgzrysingleForm>()->Edit1), QString());
    SetInputMethod(QStringLiteral("极品五笔"));
    EXPECT_EQ(InputMethodOf(Forms::get<TgzrysingleForm>()->Edit1), QStringLiteral("极品五笔"));
    // The input method is a shared setting, and resetting it keeps it from leaking into later
    // tests.
    SetInputMethod(QString());
}

TEST_F(OperatorWindowsTest, DeleteAsksFirstAndTheLastDeleteEmptiesBothGrids)
{
    AddOperator(db(), QStringLiteral("小张"), QStringLiteral("1"));
    w->Prepare();
    prompts.answers = {false};
    w->BitBtn2Click();
    EXPECT_EQ(w->OperatorCount(), 1);
    EXPECT_EQ(prompts.messages.back().title, QStringLiteral("删除"));
    EXPECT_EQ(prompts.questions.back(), QStringLiteral("确定删除该操作人员吗？"));
    // Leaves an unsaved edit for the operator about to be deleted. Storing it after the delete
    // would bring rights rows back, which the count of 0 below rules out.
    clickRight(QStringLiteral("数据备份"));
    prompts.answers = {true};
    w->BitBtn2Click();
    EXPECT_EQ(w->OperatorCount(), 0);
    EXPECT_EQ(w->rightsModel->rowCount(), 0);
    EXPECT_EQ(count(QStringLiteral("工作人员操作权限")), 0);
    w->BitBtn2Click();   // nothing left: no question
    w->reject();
}

TEST_F(OperatorWindowsTest, RightsWindowRefusalHasItsOwnText)
{
    // A new operator has every right refused, including the one for this command. The refusal
    // shows its message first and then throws SilentAbort, before any dialog is run.
    AddOperator(db(), QStringLiteral("小张"), QStringLiteral("1"));
    Session::setOperatorName(QStringLiteral("小张"));
    EXPECT_THROW(Commands::run(QStringLiteral("操作权限")), SilentAbort);
    EXPECT_EQ(prompts.last(), QStringLiteral("对不起，您无权进行操作权限设置！"));
    EXPECT_TRUE(shown.empty());
}

TEST_F(OperatorWindowsTest, ChangePasswordOfTheCurrentOperator)
{
    db().exec(QStringLiteral("insert into [操作人员] values ('老王','1234')"));
    Session::setOperatorName(QStringLiteral("老王"));
    ASSERT_TRUE(Commands::run(QStringLiteral("更改当前用户操作密码")));
    TchangemmForm *d = Forms::get<TchangemmForm>();
    // The dialog takes the user from the session when the command opens it, so the session name
    // must be set before.
    EXPECT_EQ(d->UserName, QStringLiteral("老王"));
    d->Edit1->setText(QStringLiteral("1234 "));
    d->Edit2->setText(QStringLiteral("n"));
    d->Edit3->setText(QStringLiteral("n"));
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("原密码不正确，不能更改密码！"));
    EXPECT_TRUE(d->Edit1->text().isEmpty());
    // Only the old password is typed again: the refusal cleared Edit1 but left "n" in the two
    // other fields, which the second click uses.
    d->Edit1->setText(QStringLiteral("1234"));
    d->BitBtn1Click();
    // Still the one message from the refusal, so success says nothing.
    EXPECT_EQ(prompts.messages.size(), 1u);
    const QString stored = one(QStringLiteral("select [操作密码] from [操作人员] where [操作人员]='老王'")).toString();
    EXPECT_TRUE(IsHashedPassword(stored));
}
