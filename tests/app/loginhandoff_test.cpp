// After a login the start-up's hand-off shows the main window, and the
// windows that follow a login come up over it: the birthdays of the coming
// days, only when there are any.
#include "app/forms/tloginform.h"
#include "board/forms/tmainform.h"
#include "fixture.h"
#include "members/memberfixture.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QLabel>
#include <QLineEdit>

class LoginHandOffTest : public DbTest {
protected:
    void TearDown() override
    {
        SetModalRunner({});
        if (Forms::exists(typeid(TmainForm)))
            Forms::get<TmainForm>()->hide();
        DbTest::TearDown();
    }
    // logs the super user in and lists the modal windows shown, with whether
    // the main window was up when each came
    QStringList logIn()
    {
        QStringList shown;
        SetModalRunner([&shown](QDialog *d) {
            const bool mainShown = Forms::exists(typeid(TmainForm)) && Forms::get<TmainForm>()->isVisible();
            shown << QString::fromLatin1(d->metaObject()->className()) + (mainShown ? "/over the main window" : "");
            return int(QDialog::Accepted);
        });
        TLoginForm login;
        login.FormCreate();
        login.Edit1->setText(kSuperPassword);
        login.BitBtn1Click();
        SetModalRunner({});
        return shown;
    }
};

TEST_F(LoginHandOffTest, TheMainWindowComesUpAndTheBirthdaysOnlyWhenThereAreAny)
{
    db().exec(QStringLiteral("update [会员设置] set [启用提醒]=1, [生日提醒]=3"));
    db().exec(QStringLiteral("update [用户信息] set [用户名称]='星光'"));
    EXPECT_TRUE(logIn().isEmpty());   // no member has a birthday coming
    TmainForm *main = Forms::get<TmainForm>();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->StatusPanel1->text(), QStringLiteral(" 操作人员：超级用户"));
    EXPECT_EQ(main->StatusPanel2->text(), QStringLiteral(" 本软件使用单位：星光"));
    main->hide();

    MemberInput in = TestMembers::bare(QStringLiteral("001"), QStringLiteral("会员1"));
    in.phone = QStringLiteral("139");
    in.levelName = QStringLiteral("金卡");
    in.birthday = QStringLiteral("1990-12-22");
    TestMembers::add(db(), in);
    EXPECT_EQ(logIn(), QStringList{QStringLiteral("TmrtxForm/over the main window")});
}
