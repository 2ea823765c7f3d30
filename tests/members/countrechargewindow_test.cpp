// The count-card recharge window as member management opens it: what the
// opener fills, the units following the payment, the booking with its
// receipt and SMS notice, the tabs of today reloaded, and the refusals that
// book nothing.
#include "../sms/testgateway.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "members/forms/memberwindows.h"
#include "members/forms/thyglform.h"
#include "members/forms/tjckczform.h"
#include "rechargewindowfixture.h"
#include "reports/forms/tzembpreview.h"
#include "sms/gatewayclient.h"
#include "sms/membernotice.h"
#include "sms/smsgateway.h"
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
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

namespace {

// Each test starts from one count-card type, K1, priced at 100 a unit with two items, and one
// member, C001, holding that card. Tests either go through the opener alone with recharge(), or
// through member management's own button, and then compare the tables with what a booking would
// have written.
class CountRechargeWindowTest : public RechargeWindowFixture<TjckczForm> {
protected:
    void SetUp() override
    {
        RechargeWindowFixture::SetUp();
        // Items are gathered in a work list first, and SaveCountCardType stores the type together
        // with that list. So the list is emptied, then filled, then saved. The last argument is
        // the uses one unit buys: 2 on item A, 5 on item B.
        ClearCountCardWork(db());
        AddCountCardWorkItem(db(), S("A"), S("乒乓球台"), 10, 2);
        AddCountCardWorkItem(db(), S("B"), S("发球机"), 10, 5);
        SaveCountCardType(db(), {S("K1"), S("十次卡"), Y("100")}, true);
        // The type has to exist before the member is added: adding the member gives it a row per
        // item of its card type, with zero uses. The later "A=0/0,B=0/0" depends on that.
        addMember(S("C001"), S("十次卡"));
        openSession();
    }
    // Opens the window for the member through OpenCountCardRecharge and runs the step while it is
    // open. The result tells whether a recharge was booked, so a step that ends by rejecting the
    // window yields false.
    bool recharge(const QString &memberNo, std::function<void()> step)
    {
        return RechargeWindowFixture::recharge(OpenCountCardRecharge, memberNo, std::move(step));
    }
    // Goes through real key presses, so the units are recalculated as they are for an operator.
    // Selecting all first makes the first key replace the amount the opener filled in.
    void pay(const char *amount)
    {
        f->CurrencyEdit1->selectAll();
        QTest::keyClicks(f->CurrencyEdit1, QString::fromUtf8(amount));
    }
    // Gives item=current uses/uses of the last recharge for every member's rows, as in
    // "A=6/6,B=15/15". The inner select is ordered so that the joined text follows the order the
    // rows were added in.
    QString uses()
    {
        return one(S("select group_concat([项目编号]||'='||[当前可用次数]||'/'||[最后一次充值次数]) from "
                     "(select * from [会员计次信息] order by rowid)"))
            .toString();
    }
    // A snapshot of what a booking changes: the row counts of four tables, the uses, and the card
    // balances of all members joined by commas. Two equal snapshots mean that nothing was booked
    // in between.
    QList<QVariant> written()
    {
        return {count(S("会员充值")),
                count(S("会员计次充值")),
                count(S("结帐单")),
                count(S("结帐单号")),
                uses(),
                one(S("select group_concat([储值卡余额]) from [会员信息]"))};
    }
};
}

// 300 paid by bank card from member management: three units, the uses on
// both items, the bill as credit card money, the message, the receipt, the
// notice for the amount paid, and both recharge tabs set to today.
TEST_F(CountRechargeWindowTest, ThreeHundredByBankCardFromMemberManagement)
{
    TestGateway gw;
    gw.setReplies({TestGateway::xml(S("操作成功"))});
    logInAt(gw);
    auto *w = Forms::get<ThyglForm>();
    // This runner returns at once, so opening member management does not block in a modal loop and
    // the test can go on working with w.
    SetModalRunner([](QDialog *) { return 0; });
    ASSERT_TRUE(Commands::run(S("会员管理")));
    SetModalRunner({});
    // Both tabs are moved to a past period first. Without this, finding today's date there later
    // would not show that the booking had set it.
    for (ThyglForm::RecordTab *t : {&w->topUps, &w->countTopUps})
        t->fromDate->setDate(QDate(2026, 1, 1)), t->toDate->setDate(QDate(2026, 1, 2));

    ASSERT_TRUE(w->selectMember(S("C001")));
    // The step runs in place of the recharge window's modal loop, so it must be set before the
    // button is clicked. It returns the dialog's own result, from which the opener learns how the
    // window ended.
    SetModalRunner([&](QDialog *d) {
        EXPECT_EQ(d, f);
        EXPECT_EQ(f->windowTitle(), S("计次卡充值"));
        EXPECT_EQ(f->Label7->text(), S("C001"));
        EXPECT_EQ(f->Label8->text(), S("会员C001"));
        EXPECT_EQ(f->Label9->text(), S("100"));
        EXPECT_EQ(f->FCardTypeNo, S("K1"));
        EXPECT_EQ(f->FMemberPhone, S("13900000000"));
        EXPECT_EQ(f->ComboBox1->currentText(), S("现金"));
        EXPECT_EQ(f->CurrencyEdit1->text(), S("100"));
        EXPECT_EQ(f->Edit1->text(), S("1"));
        EXPECT_FALSE(f->Edit1->isEnabled());
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 2);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
        EXPECT_EQ(f->DBGrid1->columnWidth(4), 110);
        // the units follow the typed amount, the fraction dropped
        const QPair<const char *, const char *> units[] = {{"250", "2"}, {"99.99", "0"}, {"", "0"}, {"300", "3"}};
        // At 100 a unit, 250 gives 2 and 99.99 gives 0. The 300 has to stay last, because it
        // remains in the field and is the amount booked below.
        for (const auto &u : units) {
            pay(u.first);
            EXPECT_EQ(f->Edit1->text(), S(u.second)) << u.first;
        }
        f->ComboBox1->setCurrentText(S("银行卡"));
        f->BitBtn1->click();
        return d->result();
    });
    w->SpeedButton4->click();
    SetModalRunner({});

    // Three units add 3 x 2 = 6 uses to A and 3 x 5 = 15 to B. Both halves agree because the
    // member started at zero.
    EXPECT_EQ(uses(), S("A=6/6,B=15/15"));
    // For a count card the balance column holds the total of uses, 6 + 15 = 21, not the 300 paid.
    // The receipt prints the same 21.
    EXPECT_EQ(w->members().money(0, S("储值卡余额")), Y("21"));
    // The bill files 银行卡 under 信用卡, while the receipt below keeps the name chosen in the window.
    // Amounts are stored as yuan times 10000, so 300 becomes 3000000.
    EXPECT_EQ(one(S("select [收款方式]||' '||[现金]||' '||[信用卡]||' '||[实收金额] from [结帐单]")).toString(),
              S("信用卡 0 3000000 3000000"));
    // One recharge is logged in both places, so each tab shows a single row with the amount paid.
    for (ThyglForm::RecordTab *t : {&w->topUps, &w->countTopUps}) {
        EXPECT_EQ(t->fromDate->date(), QDate(2026, 12, 21));
        ASSERT_EQ(t->model->rows().size(), 1);
        EXPECT_EQ(t->model->rows().money(0, S("本次充值金额")), Y("300"));
    }
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, S("计次卡充值成功！"));
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(prompts.messages[1].text, S("短信发送成功！"));

    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &m = TZembPreview::openPreviews().first()->model();
    EXPECT_EQ(m.paper, QSizeF(58, 69));
    ASSERT_EQ(m.pages.size(), 1);
    EXPECT_EQ(m.pages[0].texts(),
              QStringList({S("飞燕乒乓球馆"), S("会员卡号：C001"), S("会员姓名：会员C001"),
                           S("充值时间：2026-12-21 10:00"), S("充值收款方式：银行卡"), S("本次充值金额：300.00元"),
                           S("储值折对次数：21次（十次卡）"), S("充值员工：小李")}));

    // The expected body is built after the sending, yet with Clock::now(). The two match because
    // the test clock stands still.
    const auto requests = gw.requests();
    ASSERT_EQ(requests.size(), 1u);
    const QString body = SendRequestBody(S("hall"), S("pw"), S("13900000000"),
                                         MemberNoticeText(SmsNoticeKind::Recharge, S("会员C001"), S("C001"),
                                                          S("300.00"), Clock::now(), S("Varnel软件")));
    EXPECT_TRUE(requests[0].contains(body.toLatin1())) << requests[0].toStdString();
    w->reject();
}

// Each refusal is said on its own, with the payment field focused where it
// names it, and books nothing; the window stays open.
TEST_F(CountRechargeWindowTest, RefusedRechargesBookNothing)
{
    struct Case {
        const char *what;
        std::function<void()> arrange;
        const char *paid;
        QString message;
        MsgIcon icon;
        bool focusPaid;
    };
    // The second case breaks two rules at once and expects the message about the amount, which
    // fixes the order: the payment is checked before the SMS login. Only the case paying 300 gets
    // as far as the login.
    const Case cases[] = {
        {"nothing paid", [] {}, "0", S("充值金额不能为零！"), MsgIcon::Error, true},
        {"nothing paid, sms not logged in", [] { SmsGateway().onRecharge = true; }, "", S("充值金额不能为零！"),
         MsgIcon::Error, true},
        {"below one unit", [] {}, "99.99", S("充值金额不能低于单次最低充值金额！"), MsgIcon::Exclamation, true},
        {"sms not logged in", [] { SmsGateway().onRecharge = true; }, "300", S("请先登录再发短信！"),
         MsgIcon::Exclamation, false},
        {"no number", [] {}, "-", S("本次充值金额不是有效的金额！"), MsgIcon::Exclamation, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The gateway state is global and outlives a round, so it is reset here. Otherwise
        // onRecharge, once switched on by a case, would still be on in the next one.
        SmsGateway() = SmsGatewayState{};
        SmsGateway().loginState = kSmsNotLoggedIn;
        QList<QVariant> before;
        prompts.clear();
        const bool booked = recharge(S("C001"), [&] {
            // Keyboard focus is only reported for an active window, so the window is really shown
            // and waited for before focus is checked.
            f->show();
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            c.arrange();
            before = written();
            // setText, so that a case can empty the field or leave a lone minus sign in it.
            f->CurrencyEdit1->setText(S(c.paid));
            f->BitBtn1->click();
            EXPECT_TRUE(f->isVisible());
            if (c.focusPaid) {
                EXPECT_EQ(QApplication::focusWidget(), f->CurrencyEdit1);
            }
            // A refusal leaves the window open, so the step closes it itself before the next round
            // opens it again.
            f->reject();
        });
        EXPECT_FALSE(booked);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.last(), c.message);
        EXPECT_EQ(prompts.messages[0].icon, c.icon);
        EXPECT_EQ(written(), before);
    }
    EXPECT_TRUE(TZembPreview::openPreviews().isEmpty());
}

// Enter moves on from the payment and fires no button; Escape closes the
// window without booking.
TEST_F(CountRechargeWindowTest, EnterMovesOnAndEscapeCloses)
{
    const bool booked = recharge(S("C001"), [&] {
        f->show();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        EXPECT_EQ(QApplication::focusWidget(), f->CurrencyEdit1);
        pay("300");
        QTest::keyClick(f->CurrencyEdit1, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), f->CurrencyEdit1);
        // The second Enter goes to whatever widget now has the focus. The window must stay open
        // and nothing may be booked by it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(count(S("会员计次充值")), 0);
        if (qEnvironmentVariableIsSet("VARNEL_SHOT"))
            f->grab().save(QDir::tempPath() + S("/tjckczform.png"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_FALSE(booked);
    EXPECT_TRUE(prompts.messages.empty());
    // What SetUp leaves behind: no bookings, the two zero rows of C001 and its balance of 0.
    EXPECT_EQ(written(), (QList<QVariant>{0, 0, 0, 0, S("A=0/0,B=0/0"), S("0")}));
}

// A card whose type name no count-card type has any more: one unit is 10, no
// type number, and a payment is refused rather than booked for nothing.
TEST_F(CountRechargeWindowTest, ACardTypeNoLongerStoredOpensAtTenAndBooksNothing)
{
    // No type has this name, so the member gets no item rows. The uses checked at the end are
    // still those of C001 alone, while the balances read "0,0" for two members.
    addMember(S("C002"), S("旧卡"));
    const bool booked = recharge(S("C002"), [&] {
        EXPECT_EQ(f->Label9->text(), S("10"));
        EXPECT_TRUE(f->FCardTypeNo.isEmpty());
        EXPECT_EQ(f->CurrencyEdit1->text(), S("10"));
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
        // 30 / 10 shows 3 units, but the units shown do not decide: BitBtn1 still refuses, with
        // the message used for an amount below one unit.
        pay("30");
        EXPECT_EQ(f->Edit1->text(), S("3"));
        f->BitBtn1->click();
        f->reject();
    });
    EXPECT_FALSE(booked);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), S("充值金额不能低于单次最低充值金额！"));
    EXPECT_EQ(written(), (QList<QVariant>{0, 0, 0, 0, S("A=0/0,B=0/0"), S("0,0")}));
}
