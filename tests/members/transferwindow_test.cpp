// The transfer window as the operator uses it from member management: the
// opener's values, the refusals with their boxes, the confirmation, the
// receiver's name looked up as it is typed, Enter and Escape.
#include "data/session.h"
#include "managementwindowfixture.h"
#include "members/forms/thyglform.h"
#include "members/forms/thyzzform.h"
#include "members/recharge.h"
#include "members/transfer.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

namespace {

class TransferWindowTest : public ManagementWindowFixture<ThyzzForm> {
protected:
    void SetUp() override
    {
        MemberTest::SetUp();
        level(S("金卡"), S("0"));
        addMember(S("M001"), kStoredValueCard, S("123456"));
        addMember(S("M002"));
        addMember(S("D001"), kDiscountCard);
        BookStoredValueRecharge(db(), {S("M001"), Y("100.5"), Y("100.5")});
        openManagement(S("M001"));
    }
    // the transfer window opened by "转帐", the step run on it as shown
    void transfer(std::function<void()> step) { openBy(w->SpeedButton5, std::move(step)); }
    void fill(const char *password, const char *amount, const char *toNo)
    {
        f->Edit1->setText(S(password));
        f->CurrencyEdit1->setText(S(amount));
        f->Edit2->setText(S(toNo));
    }
    Money balance(const QString &no) { return FindMember(db(), no).value().balance; }
};
}

// Every refusal before the confirmation keeps the window open with its box
// focused; a wrong password also empties the box.
TEST_F(TransferWindowTest, RefusalsPointAtTheirBoxAndMoveNothing)
{
    struct Case {
        const char *password, *amount, *toNo, *message;
        int box;   // 0 Edit1, 1 CurrencyEdit1, 2 Edit2
    };
    const Case cases[] = {
        {"12345", "10", "M002", "转帐密码不正确，请重新输入！", 0},
        {"123456", "0", "M002", "请输入转帐金额！", 1},
        {"123456", "-5", "M002", "请输入转帐金额！", 1},
        {"123456", "", "M002", "请输入转帐金额！", 1},
        {"123456", "100.51", "M002", "转帐金额不能大于转帐余额！", 1},
        {"123456", "10", " ", "请输入接收转帐的编号！", 2},
        {"123456", "10", " m001 ", "接收转帐的编号不能和转帐编号相同！", 2},
    };
    transfer([&] {
        EXPECT_EQ(f->windowTitle(), S("储值卡转帐"));
        EXPECT_EQ(f->Label7->text(), S("M001"));
        EXPECT_EQ(f->Label8->text(), S("100.5"));
        EXPECT_EQ(f->Edit1->echoMode(), QLineEdit::Password);
        EXPECT_EQ(f->CurrencyEdit1->text(), S("0"));
        EXPECT_TRUE(f->Edit2->text().isEmpty());
        EXPECT_FALSE(f->Edit3->isEnabled());
        QLineEdit *boxes[] = {f->Edit1, f->CurrencyEdit1, f->Edit2};
        for (const Case &c : cases) {
            SCOPED_TRACE(c.message);
            fill(c.password, c.amount, c.toNo);
            prompts.clear();
            f->BitBtn1->click();
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(prompts.last(), S(c.message));
            EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(f->focusWidget(), boxes[c.box]);
            EXPECT_EQ(f->Edit1->text().isEmpty(), c.box == 0 || !*c.password);
        }
    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(count(S("会员转帐")), 0);
    EXPECT_EQ(balance(S("M001")), Y("100.5"));
}

// After the confirmation: Cancel, a receiver that is no stored-value card and
// a number of nobody keep the window open with nothing moved; then the whole
// balance moves, the window closes and the transfer tab shows the month.
TEST_F(TransferWindowTest, ConfirmedTransferMovesTheWholeBalanceAndReloadsTheTab)
{
    transfer([&] {
        fill("123456", "100.5", " d001");
        EXPECT_EQ(f->Edit3->text(), S("会员D001"));
        prompts.answers = {false};
        f->BitBtn1->click();
        EXPECT_EQ(prompts.questions, std::vector<QString>{S("确定转帐吗？")});
        EXPECT_EQ(prompts.messages.size(), 1u);   // the question only
        prompts.answers = {true};
        f->BitBtn1->click();
        EXPECT_EQ(prompts.last(), kTransferReceiverNotStoredValue);
        EXPECT_EQ(f->focusWidget(), f->Edit2);

        f->Edit2->setText(S("M404"));
        EXPECT_TRUE(f->Edit3->text().isEmpty());
        prompts.clear();
        prompts.answers = {true};
        f->BitBtn1->click();
        EXPECT_EQ(prompts.messages.size(), 1u);   // the question only
        EXPECT_EQ(count(S("会员转帐")), 0);
        EXPECT_EQ(f->result(), 0);

        f->Edit2->setText(S(" m002 "));
        EXPECT_EQ(f->Edit3->text(), S("会员M002"));
        prompts.answers = {true};
        f->BitBtn1->click();
        EXPECT_EQ(prompts.last(), S("会员转帐成功！"));
        EXPECT_EQ(f->result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(balance(S("M001")), Y("0"));
    EXPECT_EQ(balance(S("M002")), Y("100.5"));
    EXPECT_EQ(count(S("会员转帐")), 2);
    EXPECT_EQ(w->transfers.fromDate->text(), S("2026-12-01"));
    EXPECT_EQ(w->transfers.toDate->text(), S("2026-12-21"));
    EXPECT_EQ(w->transfers.grid->model()->rowCount(), 2);

    // opened again: the inputs are reset, the balance is the stored one
    transfer([&] {
        EXPECT_EQ(f->Label8->text(), S("0"));
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        EXPECT_TRUE(f->Edit2->text().isEmpty());
        EXPECT_TRUE(f->Edit3->text().isEmpty());
        EXPECT_EQ(f->CurrencyEdit1->text(), S("0"));
    });
}

// Shown for real: Enter moves from box to box without transferring, Escape
// closes without moving anything.
TEST_F(TransferWindowTest, EnterMovesOnAndEscapeCloses)
{
    f->Prepare(S("M001"), S("100.5"));
    f->show();
    f->activateWindow();
    f->Edit1->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(f->Edit1, S("123456"));
    QTest::keyClick(f->Edit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->CurrencyEdit1);
    f->CurrencyEdit1->selectAll();
    QTest::keyClicks(f->CurrencyEdit1, S("1x2.345"));   // only an amount of two decimals is taken
    EXPECT_EQ(f->CurrencyEdit1->text(), S("12.34"));
    QTest::keyClick(f->CurrencyEdit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->Edit2);
    QTest::keyClicks(f->Edit2, S("M002"));
    if (qEnvironmentVariableIsSet("VARNEL_SCREENSHOTS"))
        f->grab().save(qEnvironmentVariable("VARNEL_SCREENSHOTS") + S("/thyzzform.png"));
    QTest::keyClick(f->Edit2, Qt::Key_Return);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(f->isVisible());
    QTest::keyClick(f->Edit2, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(count(S("会员转帐")), 0);
}
