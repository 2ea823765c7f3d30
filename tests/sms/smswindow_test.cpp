/*
 * Drives the SMS window by calling its handlers and reading its widgets, with members stored in
 * the test database and a TestGateway as the service. The form comes from Forms::get, so a window
 * opened through a command is the same object the test holds. PrepareFromMain fills it from the
 * shared SmsGateway() state, and tests call it before using the pages. Modal windows go to a
 * runner set by the test in place of a user, and messages are collected in prompts. The advanced
 * filter and the birthday list are tested where they feed this window.
 */
#include "fixture.h"
#include "members/birthdays.h"
#include "members/forms/tmrtxform.h"
#include "members/memberfixture.h"
#include "settings/inifile.h"
#include "settings/memberlevels.h"
#include "settings/membersettings.h"
#include "sms/forms/tfsdxform.h"
#include "sms/forms/tgjcxform.h"
#include "sms/smsgateway.h"
#include "testgateway.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

// Members as the member editor stores them (no member rule writes them yet).
class SmsWindowTest : public DbTest {
protected:
    // The load sets the configured address, so the test gateway's address has to be written after
    // it.
    void SetUp() override
    {
        DbTest::SetUp();
        LoadSmsGatewayState(db());
        SmsGateway().url = gw.url();
        w = Forms::get<TfsdxForm>();
    }
    void TearDown() override
    {
        // The runners capture the fixture or locals of the test by reference, so they must not
        // outlive it.
        SetModalRunner({});
        DbTest::TearDown();
    }
    // Stores a member and then sets the balance in a second step, by member number, as it is not
    // among the input fields filled here.
    void member(const char *no, const char *name, const char *state, const char *phone, const char *level = "普通会员",
                const char *birthday = "1990-06-01", qint64 balanceYuan = 0, int points = 0)
    {
        MemberInput in = TestMembers::bare(QString::fromUtf8(no), QString::fromUtf8(name));
        in.state = QString::fromUtf8(state);
        in.phone = QString::fromUtf8(phone);
        in.levelName = QString::fromUtf8(level);
        in.birthday = QString::fromUtf8(birthday);
        in.points = QString::number(points);
        TestMembers::add(db(), in);
        TestMembers::setBalance(db(), in.memberNo, Money::fromYuan(balanceYuan));
    }
    // The levels are saved before the members that name them. The filters rely on how these four
    // differ: 002 is stopped, 003 has no phone, and 001 and 003 have their birthday on 21
    // December, the day the tests take as today.
    void members()
    {
        for (const char *level : {"普通会员", "金卡"})
            SaveMemberLevel(db(), {QString::fromUtf8(level), {}, {}, {}, false, 0}, true);
        member("001", "张三", "可用", "13800000001", "金卡", "1990-12-21", 100, 50);
        member("002", "李四", "停用", "13800000002", "金卡", "1991-03-05", 300, 500);
        member("003", "王五", "可用", "", "普通会员", "1992-12-21", 20, 10);
        member("004", "赵六", "可用", "13800000004", "普通会员", "1993-01-09", 500, 900);
    }
    // The member numbers in the order of the list, so comparisons with it check the sorting too.
    QStringList listed() const
    {
        QStringList l;
        for (int i = 0; i < w->listedMembers().size(); ++i)
            l << w->listedMembers().text(i, QStringLiteral("会员编号"));
        return l;
    }
    QStringList shownWindows;
    // Notes the class name of each modal window and returns 0 at once, so the code that opened it
    // carries on as if the window had been closed without accepting.
    void recordModals()
    {
        SetModalRunner([this](QDialog *d) {
            shownWindows << QString::fromLatin1(d->metaObject()->className());
            return 0;
        });
    }

    TestGateway gw;
    TfsdxForm *w = nullptr;
};

TEST_F(SmsWindowTest, OpenedFromTheMainWindowLoggedOutItShowsTheLoginPageAndTheAvailableMembers)
{
    members();
    // Leftovers from an earlier use; opening the window has to clear both.
    w->Memo1->setPlainText(QStringLiteral("13900000000"));
    w->Edit4->setText(QStringLiteral("张"));
    recordModals();
    ASSERT_TRUE(Commands::run(QStringLiteral("短信群发")));
    EXPECT_EQ(shownWindows, QStringList{QStringLiteral("TfsdxForm")});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("发送短信"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet3);
    EXPECT_EQ(w->panelText(0), QStringLiteral("  登录状态：未登录"));
    EXPECT_EQ(w->panelText(1), QStringLiteral("  用户帐号："));
    EXPECT_EQ(w->panelText(2), QStringLiteral("  剩余条数：0条"));
    // Stopped member 002 is left out, while 003 is listed although there is no phone to send to.
    EXPECT_EQ(listed(), (QStringList{"001", "003", "004"}));
    EXPECT_TRUE(w->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(w->Edit4->text().isEmpty());
    // The message starts out as the signature in its brackets, ready for text to be typed.
    EXPECT_EQ(w->Memo2->toPlainText(), QStringLiteral("【Varnel软件】"));
    EXPECT_EQ(w->Edit3->text(), QStringLiteral("Varnel软件"));
    EXPECT_EQ(w->Edit2->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(SmsWindowTest, LoginAndLogoutShowTheirOutcomeInTheLabelAndTheStatusBar)
{
    w->PrepareFromMain();
    w->Edit1->setText(QStringLiteral(" acc "));
    w->Edit2->clear();
    w->BitBtn19Click();
    // Missing input is reported in a message box before anything is sent, whereas the gateway's
    // own answer appears in Label18.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), QStringLiteral("用户密码不能为空！"));
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
    EXPECT_TRUE(gw.requests().empty());

    w->Edit2->setText(QStringLiteral("pw"));
    gw.setReplies({TestGateway::xml(QStringLiteral("帐号或密码错误"))});
    w->BitBtn19Click();
    EXPECT_EQ(w->Label18->text(), QStringLiteral("帐号或密码错误！"));
    EXPECT_EQ(w->panelText(0), QStringLiteral("  登录状态：未登录"));

    gw.setReplies({TestGateway::xml(QStringLiteral("操作成功"), QStringLiteral("120"))});
    w->BitBtn19Click();
    EXPECT_EQ(w->Label18->text(), QStringLiteral("用户登录成功"));
    EXPECT_EQ(w->panelText(0), QStringLiteral("  登录状态：已登录"));
    EXPECT_EQ(w->panelText(1), QStringLiteral("  用户帐号：acc"));
    EXPECT_EQ(w->panelText(2), QStringLiteral("  剩余条数：120条"));

    // a second opening shows the login of the run
    w->PrepareFromMain();
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("acc"));
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("pw"));

    w->BitBtn20Click();
    EXPECT_EQ(w->Label18->text(), QStringLiteral("用户已注销"));
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_TRUE(w->Edit2->text().isEmpty());
    EXPECT_EQ(w->panelText(0), QStringLiteral("  登录状态：未登录"));
    EXPECT_EQ(w->panelText(1), QStringLiteral("  用户帐号："));
    EXPECT_EQ(w->panelText(2), QStringLiteral("  剩余条数：0条"));
    // Only the two login attempts reached the gateway; opening the window again and logging out
    // send nothing.
    EXPECT_EQ(gw.requests().size(), 2u);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(SmsWindowTest, SendingNeedsALoginAndRefreshesTheCount)
{
    w->PrepareFromMain();
    w->PageControl1->setCurrentWidget(w->TabSheet2);
    w->Memo1->setPlainText(QStringLiteral("13800000001\n13800000004"));
    w->BitBtn2Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("请先登录，然后再发送短信！"));
    // The refusal names the account field, and the window turns to the login page that holds it.
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet3);

    gw.setReplies({TestGateway::xml(QStringLiteral("操作成功"), QStringLiteral("10"))});
    // This login bypasses the window, which still sends with it because the session lives in the
    // shared state.
    ASSERT_TRUE(SmsLogin(QStringLiteral("acc"), QStringLiteral("pw")).ok);
    // One reply for the message and one for the balance query after it, which brings the count to
    // 8.
    gw.setReplies({TestGateway::xml(QStringLiteral("操作成功")),
                   TestGateway::xml(QStringLiteral("操作成功"), QStringLiteral("8"))});
    prompts.clear();
    w->BitBtn2Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("短信发送成功！"));
    EXPECT_EQ(w->panelText(2), QStringLiteral("  剩余条数：8条"));
    const auto got = gw.requests();
    // Login, message and balance query; the attempt made before the login left no request.
    ASSERT_EQ(got.size(), 3u);
    // the typed lines go out joined by CR LF, the text as it stands
    EXPECT_TRUE(got[1].endsWith("&mobile=13800000001%0D%0A13800000004&content=%A1%BEVarnel%C8%ED%BC%FE%A1%BF&\r\n"));

    gw.setReplies({TestGateway::xml(QStringLiteral("余额不足"))});
    w->Memo2->setPlainText(QStringLiteral("a\nb"));
    prompts.clear();
    w->BitBtn2Click();
    // A line break inside the text is sent as CR LF too, so "a\nb" becomes a%0D%0Ab.
    EXPECT_TRUE(gw.requests().back().endsWith("&content=a%0D%0Ab&\r\n"));
    EXPECT_EQ(prompts.last(), QStringLiteral("余额不足！"));
    // The failed send leaves the count from the last balance query in place.
    EXPECT_EQ(w->panelText(2), QStringLiteral("  剩余条数：8条"));
}

TEST_F(SmsWindowTest, TheNumberCheckStopsAtTheFirstLineThatIsNotElevenDigits)
{
    w->PrepareFromMain();
    // Only length and digits are checked, so 93800000002 passes. A line break at the very end is
    // ignored, but an empty line between two numbers is refused. The faulty line is selected
    // together with its line break, unless it is the last one.
    const struct {
        const char *numbers;
        const char *shown;
        MsgIcon icon;
        const char *selected;
    } cases[] = {
        {"  \n", "手机号码不能为空！", MsgIcon::Error, ""},
        {"13800000001\n93800000002", "检查完成，手机号码全部正确！", MsgIcon::Exclamation, ""},
        {"13800000001\n93800000002\n", "检查完成，手机号码全部正确！", MsgIcon::Exclamation, ""},
        {"13800000001\n1380000000\n138000000023", "有不正确的手机号[1380000000]，请修改后再发送短信！",
         MsgIcon::Exclamation, "1380000000\n"},
        // the line where it stands, not an earlier line that holds its text
        {"13800000001\n1380000000", "有不正确的手机号[1380000000]，请修改后再发送短信！", MsgIcon::Exclamation,
         "1380000000"},
        {"13800000001\n138000000023", "有不正确的手机号[138000000023]，请修改后再发送短信！", MsgIcon::Exclamation,
         "138000000023"},
        {"13800000001\n\n13800000002", "有不正确的手机号[]，请修改后再发送短信！", MsgIcon::Exclamation, "\n"},
        {"1380000000a", "有不正确的手机号[1380000000a]，请修改后再发送短信！", MsgIcon::Exclamation, "1380000000a"},
    };
    for (const auto &c : cases) {
        w->Memo1->setPlainText(QString::fromUtf8(c.numbers));
        prompts.clear();
        w->Label2Click();
        ASSERT_EQ(prompts.messages.size(), 1u) << c.numbers;
        EXPECT_EQ(prompts.last(), QString::fromUtf8(c.shown));
        EXPECT_EQ(prompts.messages[0].icon, c.icon) << c.numbers;
        // QTextCursor::selectedText gives U+2029 where the text has a line break, so it is turned
        // back before comparing.
        EXPECT_EQ(w->Memo1->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')),
                  QString::fromUtf8(c.selected))
            << c.numbers;
        // Drops the selection, so that the next case cannot pass on an old one.
        w->Memo1->moveCursor(QTextCursor::Start);
    }
}

TEST_F(SmsWindowTest, EachListFilterReplacesTheLastAndTheListedPhonesAreAppended)
{
    members();
    w->PrepareFromMain();
    w->BitBtn3Click();   // no search text: every member, stopped ones too
    EXPECT_EQ(listed(), (QStringList{"001", "002", "003", "004"}));
    // The search text is trimmed and matches part of a name: " 四 " finds 李四.
    w->Edit4->setText(QStringLiteral(" 四 "));
    w->BitBtn3Click();
    EXPECT_EQ(listed(), (QStringList{"002"}));
    // The same field also searches member numbers by part, and all four contain "00".
    w->Edit4->setText(QStringLiteral("00"));
    QTest::keyClick(w->Edit4, Qt::Key_Return);   // Enter in the search field runs it
    EXPECT_EQ(listed(), (QStringList{"001", "002", "003", "004"}));
    // Keeps the members who have a phone number, the stopped 002 among them.
    w->N1Click();
    EXPECT_EQ(listed(), (QStringList{"001", "002", "004"}));
    w->N2Click();   // today is 21 December
    EXPECT_EQ(listed(), (QStringList{"001", "003"}));

    w->Memo1->setPlainText(QStringLiteral("13900000000"));
    w->N1Click();
    // Adds the phones of the listed members below the numbers already typed and turns to the
    // sending page.
    w->BitBtn5Click();
    EXPECT_EQ(w->Memo1->toPlainText(), QStringLiteral("13900000000\n13800000001\n13800000002\n13800000004"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
    w->N2Click();   // 003 has no phone
    // Of the two listed only 001 adds a number. It is already in the text and is added again, so
    // duplicates are not removed.
    w->BitBtn5Click();
    EXPECT_EQ(w->Memo1->toPlainText(),
              QStringLiteral("13900000000\n13800000001\n13800000002\n13800000004\n13800000001"));
}

TEST_F(SmsWindowTest, TheAdvancedFilterNarrowsByTheChosenConditionsAndRefusesBadAmounts)
{
    members();
    const auto expiry = [](bool expires, const char *day) {
        // Captures by copy, because the returned edit runs after the parameters of the outer
        // lambda are gone.
        return [=](MemberInput &in) {
            in.hasExpiry = expires;
            in.expiryDate = QString::fromUtf8(day);
        };
    };
    TestMembers::edit(db(), QStringLiteral("001"), expiry(true, "2026-12-25"));
    TestMembers::edit(db(), QStringLiteral("002"), expiry(true, "2026-12-25"));
    // The date lies inside the range asked for below, but without the expiry flag it must not
    // count, so 004 has to be missing there.
    TestMembers::edit(db(), QStringLiteral("004"), expiry(false, "2026-12-24"));   // permanent
    w->PrepareFromMain();
    const struct {
        std::function<void(TgjcxForm *)> choose;
        QStringList expected;
    } cases[] = {
        {[](TgjcxForm *f) { f->ComboBox1->setCurrentText(QStringLiteral("金卡")); }, {"001", "002"}},
        {[](TgjcxForm *f) { f->ComboBox2->setCurrentText(QStringLiteral("停用")); }, {"002"}},
        {[](TgjcxForm *) {}, {"001", "002", "003", "004"}},
        {[](TgjcxForm *f) {
             f->ComboBox3->setCurrentText(QStringLiteral(">="));
             // The bound is included: 002 has exactly 500 points and is listed with 004, who has
             // 900.
             f->Edit1->setText(QStringLiteral("500"));
         },
         {"002", "004"}},
        {[](TgjcxForm *f) {
             f->ComboBox4->setCurrentText(QStringLiteral("<="));
             // Included here as well: 001 has a balance of exactly 100.
             f->Edit2->setText(QStringLiteral("100.00"));
             f->ComboBox2->setCurrentText(QStringLiteral("可用"));
         },
         {"001", "003"}},
        {[](TgjcxForm *f) {
             f->CheckBox1->setChecked(true);
             // The first date keeps its preset of 21 December, so the range runs to the end of the
             // month and takes in the 25th, on which 001 and 002 expire.
             f->DateEdit2->setDate(QDate(2026, 12, 31));
         },
         {"001", "002"}},
    };
    for (const auto &c : cases) {
        // Plays the user: checks the presets, makes the choice of the case and confirms. Its
        // return value is what the caller gets as the result of the modal window.
        SetModalRunner([&](QDialog *d) {
            auto *f = qobject_cast<TgjcxForm *>(d);
            EXPECT_NE(f, nullptr);
            if (!f)
                return 0;
            // These presets are checked on each opening, which shows that the choices of the
            // previous case are not kept. The three levels are the "all" entry and the two saved
            // by members().
            EXPECT_EQ(f->ComboBox1->itemText(0), QStringLiteral("所有等级"));
            EXPECT_EQ(f->ComboBox1->count(), 3);
            EXPECT_EQ(f->Edit1->text(), QStringLiteral("0"));
            EXPECT_EQ(f->DateEdit1->date(), QDate(2026, 12, 21));
            c.choose(f);
            f->BitBtn1Click();
            return f->result();
        });
        w->N4Click();
        EXPECT_EQ(listed(), c.expected);
    }

    // a balance that is not a number is refused and the list stays as it was
    SetModalRunner([&](QDialog *d) {
        auto *f = static_cast<TgjcxForm *>(d);
        f->ComboBox4->setCurrentText(QStringLiteral(">="));
        f->Edit2->setText(QStringLiteral("1.2.3"));
        f->BitBtn1Click();
        // A refused amount must not end in an accepted dialog, or the window would run the filter.
        EXPECT_TRUE(f->isVisible() || f->result() != QDialog::Accepted);
        return f->result();
    });
    prompts.clear();
    w->N4Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("'1.2.3'不是有效的数值！"));
    // Still the result of the last case above, the expiry range.
    EXPECT_EQ(listed(), (QStringList{"001", "002"}));
}

TEST_F(SmsWindowTest, SavingStoresTheSwitchesAndClosingTheSignature)
{
    w->PrepareFromMain();
    w->CheckBox1->setChecked(true);
    w->CheckBox2->setChecked(false);
    w->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("短信设置保存成功！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(one(QStringLiteral("select [消费短信] from [短信设置]")).toInt(), 1);
    EXPECT_EQ(one(QStringLiteral("select [充值短信] from [短信设置]")).toInt(), 0);
    // Saving changes the running state at once as well as the row, so no restart or reload is
    // needed.
    EXPECT_TRUE(SmsGateway().onConsume);
    EXPECT_FALSE(SmsGateway().onRecharge);

    w->Edit3->setText(QStringLiteral("  本馆  "));
    // Closing the window stores the signature, trimmed, both in the running state and in the INI
    // file; the save button is not needed for it.
    w->reject();
    EXPECT_EQ(SmsGateway().signature, QStringLiteral("本馆"));
    EXPECT_EQ(Ini::read(QStringLiteral("sign")), QStringLiteral("本馆"));
    // The next opening builds its message text from the new signature.
    w->PrepareFromMain();
    EXPECT_EQ(w->Memo2->toPlainText(), QStringLiteral("【本馆】"));
}

TEST_F(SmsWindowTest, TheBirthdayListsSmsButtonFillsTheTypedNumbers)
{
    members();
    SaveMemberSettings(db(), {true, QStringLiteral("10"), true, QStringLiteral("1.2"), true, QStringLiteral("3")});
    ASSERT_EQ(BuildBirthdayList(db(), Clock::today()), 2);   // 001 with a phone, 003 without
    auto *birthdays = Forms::get<TmrtxForm>();
    birthdays->PrepareShow();
    // Typed beforehand to show that the birthday list replaces the numbers, unlike BitBtn5Click,
    // which appends to them.
    w->Memo1->setPlainText(QStringLiteral("13900000000"));
    recordModals();
    birthdays->BitBtn2Click();
    EXPECT_EQ(shownWindows, QStringList{QStringLiteral("TfsdxForm")});
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
    // 003 also has a birthday but no phone, so a single number remains, with no empty line for the
    // other member.
    EXPECT_EQ(w->Memo1->toPlainText(), QStringLiteral("13800000001"));
    EXPECT_EQ(w->Memo2->toPlainText(), QStringLiteral("【Varnel软件】"));
    // The member list is filled as in an ordinary opening and is not narrowed to the birthdays.
    EXPECT_EQ(listed(), (QStringList{"001", "003", "004"}));
    birthdays->reject();
}

// The login page is typed as users do: Enter after the account moves on to
// the password, which shows a "*" for each character.
TEST_F(SmsWindowTest, EnterAfterTheAccountMovesToTheStarredPassword)
{
    w->PrepareFromMain();
    w->Edit1->clear();
    w->Edit2->clear();
    w->show();
    QApplication::setActiveWindow(w);
    w->Edit1->setFocus();
    // Keyboard focus takes effect only in the active window, so typing has to wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // The keys go to whichever widget has the focus, not to a named field. If Enter did not move
    // on, "pass01" would end up behind the account and the checks below would fail.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("test01"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("pass01"));
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("test01"));
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("pass01"));
    // displayText gives what is drawn on the screen, one mask character for each of the six typed,
    // while text() still holds the password.
    EXPECT_EQ(w->Edit2->displayText(), QStringLiteral("******"));
    w->grab().save(QDir::tempPath() + QStringLiteral("/tfsdxform-login.png"));
    w->hide();
    // Enter after the account only moves the focus; it does not start a login.
    EXPECT_TRUE(gw.requests().empty());
    EXPECT_TRUE(prompts.messages.empty());
}

// The expiry range of the advanced filter reads "到期时间" from "从" the first
// date "到" the second, left to right.
TEST_F(SmsWindowTest, TheAdvancedFiltersExpiryRangeReadsFromTo)
{
    TgjcxForm *f = Forms::get<TgjcxForm>();
    // The form is prepared with an empty first argument, since only the positions of the expiry
    // row matter here.
    f->Prepare({}, QDate(2026, 12, 27));
    f->show();
    // Positions are converted to the form's coordinates, as x() alone is relative to the parent
    // and could not be compared between widgets with different parents.
    const auto x = [f](QWidget *c) { return c->mapTo(f, QPoint(0, 0)).x(); };
    EXPECT_EQ(f->Label5->text(), QStringLiteral("从"));
    EXPECT_EQ(f->Label6->text(), QStringLiteral("到"));
    EXPECT_LT(x(f->CheckBox1), x(f->Label5));
    EXPECT_LT(x(f->Label5), x(f->DateEdit1));
    EXPECT_LT(x(f->DateEdit1), x(f->Label6));
    EXPECT_LT(x(f->Label6), x(f->DateEdit2));
    for (QLabel *l : f->findChildren<QLabel *>())
        EXPECT_NE(l->text(), QStringLiteral("至"));
    f->grab().save(QDir::tempPath() + QStringLiteral("/tgjcxform.png"));
    f->hide();
}
