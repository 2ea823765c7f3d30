/*
 * Drives the company details form, the input method choice and the about links through the real
 * forms, and checks the result in the stored row, the INI file, the main window and the prompts
 * the fixture records. A dialog opened by a menu command goes through the modal runner, so a test
 * installs a runner that returns at once and then fills fields and calls button handlers itself.
 * The input method tests register a local fake backend by address, so they unregister it before it
 * goes out of scope.
 */
#include "app/forms/tloginform.h"
#include "app/startup.h"
#include "board/forms/tmainform.h"
#include "data/apppaths.h"
#include "data/errors.h"
#include "data/session.h"
#include "fixture.h"
#include "settings/aboutlinks.h"
#include "settings/companyinfo.h"
#include "settings/forms/tbqxxform.h"
#include "settings/forms/tsrfform.h"
#include "settings/forms/tuserinfoform.h"
#include "settings/inifile.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class CompanyInfoTest : public DbTest {
protected:
    // The runner is global state: it is cleared here so that one set by a test does not answer for
    // dialogs opened in the next.
    void TearDown() override
    {
        SetModalRunner({});
        DbTest::TearDown();
    }
};

TEST_F(CompanyInfoTest, SaveTrimsEveryFieldAndUpdatesTheMainWindowAtOnce)
{
    auto *f = Forms::get<TuserinfoForm>();
    // With this runner the command loads the form and returns at once, leaving the fields free to
    // be filled below.
    SetModalRunner([](QDialog *) { return int(QDialog::Rejected); });
    ASSERT_TRUE(Commands::run(QStringLiteral("您的公司名称、地址、电话设置")));
    f->Edit1->setText(QStringLiteral("  星光乒乓球馆 "));
    f->Edit2->setText(QStringLiteral(" 010-1234 "));
    f->Edit3->setText(QString());
    f->Edit4->setText(QStringLiteral("\twww.xg.cn "));
    f->Edit5->setText(QStringLiteral(" 北京路1号"));
    f->BitBtn1Click();
    EXPECT_TRUE(prompts.messages.empty());
    // Asking for one row catches a save that inserts a second row beside the existing one.
    const RowSet rs = db().query(QStringLiteral("select * from [用户信息]"));
    ASSERT_EQ(rs.size(), 1);
    EXPECT_EQ(rs.text(0, QStringLiteral("用户名称")), QStringLiteral("星光乒乓球馆"));
    EXPECT_EQ(rs.text(0, QStringLiteral("联系电话")), QStringLiteral("010-1234"));
    // The third field was given a null string; it has to read back as empty text.
    EXPECT_EQ(rs.text(0, QStringLiteral("电子邮箱")), QString());
    EXPECT_EQ(rs.text(0, QStringLiteral("公司网址")), QStringLiteral("www.xg.cn"));
    EXPECT_EQ(rs.text(0, QStringLiteral("联系地址")), QStringLiteral("北京路1号"));

    // The form and both main window texts must carry the trimmed name, without the spaces typed
    // around it.
    EXPECT_EQ(f->FCompanyName(), QStringLiteral("星光乒乓球馆"));
    auto *main = Forms::get<TmainForm>();
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Varnel乒乓球馆管理系统6.0版     用户名称：星光乒乓球馆"));
    EXPECT_EQ(main->StatusPanel2->text(), QStringLiteral(" 本软件使用单位：星光乒乓球馆"));

    // the next opening shows what was saved
    f->Edit1->setText(QStringLiteral("别的"));
    // Running the command again reloads the fields from the table, which discards the text typed
    // just above.
    ASSERT_TRUE(Commands::run(QStringLiteral("您的公司名称、地址、电话设置")));
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("星光乒乓球馆"));
    EXPECT_EQ(f->Edit5->text(), QStringLiteral("北京路1号"));
}

TEST_F(CompanyInfoTest, NameOfSpacesIsRefused)
{
    // A known old name makes it visible in the table whether the refused save wrote anything.
    db().exec(QStringLiteral("update [用户信息] set [用户名称]='旧名'"));
    auto *f = Forms::get<TuserinfoForm>();
    f->LoadCompanyInfo();
    f->Edit1->setText(QStringLiteral("   "));
    // A good phone number goes with the bad name: the save is all or nothing, so 999 must not
    // reach the row either.
    f->Edit2->setText(QStringLiteral("999"));
    f->BitBtn1Click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), QStringLiteral("公司名称不能为空！"));
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(one(QStringLiteral("select [用户名称] from [用户信息]")).toString(), QStringLiteral("旧名"));
    EXPECT_EQ(one(QStringLiteral("select [联系电话] from [用户信息]")).toString(), QString());
    // the rule refuses it as well
    EXPECT_THROW(SaveCompanyInfo(db(), {QStringLiteral(" \t "), {}, {}, {}, {}}), Refusal);
}

TEST_F(CompanyInfoTest, InputMethodChoiceIsWrittenOnOkOnly)
{
    // The choice dialog needs only the list of installed names, so current and activate do nothing
    // here.
    struct Fake : InputMethodBackend {
        QStringList installed() const override { return {QStringLiteral("极品五笔"), QStringLiteral("智能拼音")}; }
        QString current() const override { return {}; }
        void activate(const QString &) override {}
    } fake;
    SetInputMethodBackend(&fake);
    TsrfForm f;
    f.FormCreate();
    EXPECT_EQ(f.ComboBox1->count(), 2);
    EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
    EXPECT_FALSE(f.ComboBox1->isEditable());

    // The stored value is not among the installed names, and the whole file is compared byte by
    // byte, so a write of any key on cancel would show.
    Ini::write(QStringLiteral("Input"), QStringLiteral("旧的"));
    QFile ini(AppPaths::iniFile());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray before = ini.readAll();
    ini.close();
    f.ComboBox1->setCurrentIndex(1);
    f.BitBtn2->click();   // 取消
    // Opening the file anew starts reading at its beginning and sees what is on disk now.
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), before);
    ini.close();

    f.BitBtn1Click();
    EXPECT_EQ(Ini::read(QStringLiteral("Input")), QStringLiteral("智能拼音"));
    // the next start hands it to the registered fields only
    SetInputMethod(ConfiguredInputMethod());
    EXPECT_EQ(InputMethodOf(Forms::get<TuserinfoForm>()->Edit5), QStringLiteral("智能拼音"));
    // The login field keeps 极品五笔 although 智能拼音 is configured, so the setting does not reach it.
    EXPECT_EQ(InputMethodOf(Forms::get<TLoginForm>()->Edit1), QStringLiteral("极品五笔"));
    f.ComboBox1->setCurrentIndex(-1);
    f.BitBtn1Click();
    EXPECT_EQ(Ini::read(QStringLiteral("Input")), QString()) << "nothing selected stores an empty name";
    // Both settings outlive the test, and the fake is a local variable: its pointer has to be
    // withdrawn before the function returns.
    SetInputMethod(QString());
    SetInputMethodBackend(nullptr);
}

TEST_F(CompanyInfoTest, AboutLinksOpenOnlyWebPagesAndMail)
{
    EXPECT_EQ(WebLinkUrl(QStringLiteral("www.varnel.cn")).toString(), QStringLiteral("http://www.varnel.cn"));
    EXPECT_EQ(WebLinkUrl(QStringLiteral("https://a.cn/x")).toString(), QStringLiteral("https://a.cn/x"));
    for (const char *bad :
         {"", "file:///etc/passwd", "C:\\windows\\cmd.exe", "javascript:alert(1)", "smb://host/share"})
        EXPECT_FALSE(WebLinkUrl(QString::fromUtf8(bad)).isValid()) << bad;
    EXPECT_EQ(MailLinkUrl(QStringLiteral(" a@b.cn ")).toString(), QStringLiteral("mailto:a@b.cn"));
    // An invalid URL is the refusal. The second entry holds a plausible address but appends a
    // header after the question mark.
    for (const char *bad : {"", "a@b.cn?attach=/etc/passwd", "no-at", "a b@c.cn"})
        EXPECT_FALSE(MailLinkUrl(QString::fromUtf8(bad)).isValid()) << bad;

    Ini::write(QStringLiteral("AboutWeb"), QStringLiteral("www.varnel.cn"));
    Ini::write(QStringLiteral("AboutMail2"), QStringLiteral("help@varnel.cn"));
    TbqxxForm f;
    f.FormCreate();
    QList<QUrl> opened;
    // The callback collects the URLs in place of a browser or mail program, so order and number
    // can be checked.
    f.openUrl = [&](const QUrl &u) { opened << u; };
    f.Label7Click();
    f.MailClick(0);   // not set: nothing opens
    // The index counts from 0 and the key from 1, so index 1 opens the address stored as
    // AboutMail2.
    f.MailClick(1);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("http://www.varnel.cn")));
    EXPECT_EQ(opened[1], QUrl(QStringLiteral("mailto:help@varnel.cn")));
}

TEST_F(CompanyInfoTest, FieldsSwitchTheKeyboardOnFocusAndBack)
{
    // This fake has a memory: current reports the name activated last, and calls tells whether any
    // switch took place.
    struct Fake : InputMethodBackend {
        QString now = QStringLiteral("英文");
        QStringList calls;
        QStringList installed() const override { return {QStringLiteral("英文"), QStringLiteral("极品五笔")}; }
        QString current() const override { return now; }
        void activate(const QString &n) override
        {
            now = n;
            calls << n;
        }
    } fake;
    SetInputMethodBackend(&fake);
    SetInputMethod(QStringLiteral("极品五笔"));
    auto *f = Forms::get<TuserinfoForm>();
    EXPECT_EQ(InputMethodOf(f->Edit1), QStringLiteral("极品五笔"));
    EXPECT_EQ(InputMethodOf(f->BitBtn1), QString());

    f->show();
    // Qt delivers focus to widgets of the active window, so the form is shown and activated before
    // focus moves; processEvents then lets pending events run before the check.
    QApplication::setActiveWindow(f);
    f->Edit2->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(fake.now, QStringLiteral("极品五笔"));
    f->BitBtn1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(fake.now, QStringLiteral("英文")) << "the previous input method returns";

    // an unknown name changes nothing
    SetInputMethod(QStringLiteral("没有的输入法"));
    // The earlier focus changes have filled the list; it is emptied so that it records just the
    // steps with the unknown name.
    fake.calls.clear();
    f->Edit3->setFocus();
    QApplication::processEvents();
    f->BitBtn1->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(fake.calls.isEmpty());
    f->hide();
    SetInputMethod(QString());
    SetInputMethodBackend(nullptr);
}
