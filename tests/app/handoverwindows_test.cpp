/*
 * Drives the shift handover from its command to the booked row, with dialogs recorded instead of
 * run. SetUp seeds one earlier handover, one cash settlement and one deposit, then runs the
 * command, which opens the handover window. The tests call the window's handlers directly and read
 * labels, prompts and table rows. Questions are answered from prompts.answers, so the answer must
 * be set before BitBtn1Click.
 */
#include "app/forms/thbdlform.h"
#include "app/forms/treloginform.h"
#include "board/forms/tmainform.h"
#include "data/password.h"
#include "data/session.h"
#include "fixture.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

class HandoverWindowsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The runner notes each dialog and returns Accepted at once, so the tests can go on to
        // work the window themselves.
        SetModalRunner([this](QDialog *d) {
            shown.push_back(d);
            return int(QDialog::Accepted);
        });
        db().exec(QStringLiteral("insert into [操作人员] values ('小李',:p)"),
                  {{QStringLiteral("p"), HashOperatorPassword(QStringLiteral("li"))}});
        // Money is stored in ten-thousandths of a yuan: 1000000 here is 100.00, 3000000 cash is
        // 300.00 and the 1000000 deposit is 100.00. The rows go in before the command, since the
        // first test reads the figures straight away.
        db().exec(
            QStringLiteral("insert into [交班信息] values ('2026-12-21 08:00:00','超级用户','小张',1000000,0,0,0,0)"));
        db().exec(QStringLiteral("insert into [结帐单] ([现金],[收款时间]) values (3000000,'2026-12-21 09:00:00')"));
        db().exec(QStringLiteral("insert into [顾客开单] ([押金金额]) values (1000000)"));
        ASSERT_TRUE(Commands::run(QStringLiteral("交班管理")));
        w = Forms::get<ThbdlForm>();
    }
    void TearDown() override
    {
        // The runner captured this fixture, so it is removed before the fixture goes.
        SetModalRunner({});
        DbTest::TearDown();
    }
    std::vector<QDialog *> shown;
    ThbdlForm *w = nullptr;
};

TEST_F(HandoverWindowsTest, FiguresAmountChecksAndTheBookedHandover)
{
    EXPECT_EQ(w->LabelPeriod->text(), QStringLiteral("当班时间：2026-12-21 08:00:00 至 2026-12-21 10:00:00"));
    // 100 from the earlier handover plus 300 cash gives 400; the 100 deposit is added only in
    // LabelHandover, which makes 500.
    EXPECT_EQ(w->LabelTotal->text(), QStringLiteral("400.00"));
    // The name is the earlier handover's receiver, not the session's operator, who is still the
    // super user.
    EXPECT_EQ(w->LabelOutgoing->text(), QStringLiteral("小张"));
    EXPECT_EQ(w->LabelHandover->text(), QStringLiteral("500.00"));
    EXPECT_EQ(w->ComboBox1->itemText(0), QStringLiteral("所有收银员"));
    EXPECT_EQ(w->history().size(), 1);

    w->CurrencyEdit1->setText(QStringLiteral("400.01"));
    EXPECT_FALSE(w->CurrencyEdit1Exit());
    EXPECT_EQ(prompts.last(), QStringLiteral("上交营业款不能大于营业款总额！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    w->CurrencyEdit1->setText(QStringLiteral("-1"));
    EXPECT_FALSE(w->CurrencyEdit1Exit());
    EXPECT_EQ(prompts.last(), QStringLiteral("上交营业款不能为负数！"));
    w->CurrencyEdit1->setText(QStringLiteral("300"));
    EXPECT_TRUE(w->CurrencyEdit1Exit());
    w->CurrencyEdit2->setText(QStringLiteral("-0.5"));
    EXPECT_FALSE(w->CurrencyEdit2Exit());
    EXPECT_EQ(prompts.last(), QStringLiteral("下放营业款不能为负数！"));
    w->CurrencyEdit2->setText(QStringLiteral("50"));
    EXPECT_TRUE(w->CurrencyEdit2Exit());
    EXPECT_EQ(w->LabelHandover->text(), QStringLiteral("250.00"));   // 400 + 100 deposits - 300 + 50

    // a wrong password books nothing
    prompts.answers = {true};
    w->BitBtn1Click();
    TreloginForm *r = Forms::get<TreloginForm>();
    ASSERT_EQ(shown.back(), r);
    r->ComboBox1->setCurrentIndex(r->ComboBox1->findText(QStringLiteral("小李")));
    // Only the case differs from the stored password, so the check must be case-sensitive.
    r->Edit1->setText(QStringLiteral("LI"));
    r->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("您输入的密码不对，不能换班登录！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Error);
    EXPECT_EQ(count(QStringLiteral("交班信息")), 1);
    EXPECT_EQ(Session::operatorName(), Session::kSuperUser);

    r->Edit1->setText(QStringLiteral("li"));
    r->BitBtn1Click();
    EXPECT_EQ(count(QStringLiteral("交班信息")), 2);
    const RowSet row = db().query(QStringLiteral("select * from [交班信息] order by [交班时间] desc limit 1"));
    EXPECT_EQ(row.text(0, QStringLiteral("交班时间")), QStringLiteral("2026-12-21 10:00:00"));
    EXPECT_EQ(row.text(0, QStringLiteral("交班员工")), QStringLiteral("小张"));
    EXPECT_EQ(row.text(0, QStringLiteral("接班员工")), QStringLiteral("小李"));
    // The booked sum leaves the deposits out: 400 - 300 + 50 = 150, against the 250 on the label.
    EXPECT_EQ(row.money(0, QStringLiteral("交接金额")), Money::fromYuan(150));
    EXPECT_EQ(row.money(0, QStringLiteral("上交营业款")), Money::fromYuan(300));
    EXPECT_EQ(row.money(0, QStringLiteral("下放营业款")), Money::fromYuan(50));
    EXPECT_EQ(Session::operatorName(), QStringLiteral("小李"));
    EXPECT_EQ(Forms::get<TmainForm>()->StatusPanel1->text(), QStringLiteral(" 操作人员：小李"));
}

TEST_F(HandoverWindowsTest, CancelledConfirmationOpensNothingAndAnUnknownOperatorIsRefused)
{
    prompts.answers = {false};
    w->BitBtn1Click();
    EXPECT_EQ(prompts.questions.back(), QStringLiteral("确定交班吗？"));
    EXPECT_EQ(shown.size(), 1u);   // only the handover window
    prompts.answers = {true};
    w->BitBtn1Click();
    TreloginForm *r = Forms::get<TreloginForm>();
    EXPECT_EQ(r->ComboBox1->currentText(), Session::kSuperUser);
    // With no entry selected the handler finds no operator and books nothing.
    r->ComboBox1->setCurrentIndex(-1);
    r->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("查无此人！"));
    EXPECT_EQ(count(QStringLiteral("交班信息")), 1);
}

TEST_F(HandoverWindowsTest, HistoryQueryByDayAndCashier)
{
    w->DateEdit1->setDate(QDate(2026, 12, 20));
    w->BitBtn4Click();
    EXPECT_EQ(w->history().size(), 0);
    w->DateEdit1->setDate(QDate(2026, 12, 21));
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(QStringLiteral("小李")));
    w->BitBtn4Click();
    EXPECT_EQ(w->history().size(), 0);
    // The earlier handover was given by 超级用户 and received by 小张, so it is found here, while 小李 had
    // no match.
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(QStringLiteral("超级用户")));
    w->BitBtn4Click();
    EXPECT_EQ(w->history().size(), 1);
    // The amounts were not edited in this test, so the slip carries 400 + 100 = 500.
    const QList<SlipLine> slip = w->SlipLines(Clock::now());
    ASSERT_EQ(slip.size(), 15);
    EXPECT_EQ(slip[0].value, QStringLiteral("26-12-21 08:00"));
    EXPECT_EQ(slip[12].label, QStringLiteral("交接金额："));
    EXPECT_EQ(slip[12].value, QStringLiteral("500.00"));
}
