// The stored-value recharge window as member management opens it: the
// fields the opener fills, the credited value following the payment at the
// ratio, the booking of what the fields show, the receipt, the member's SMS
// notice and the refusals that book nothing.
#include "../sms/testgateway.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "members/forms/memberwindows.h"
#include "members/forms/thyczform.h"
#include "members/forms/thyglform.h"
#include "members/recharge.h"
#include "rechargewindowfixture.h"
#include "reports/forms/tzembpreview.h"
#include "reports/thyczreportform.h"
#include "settings/membersettings.h"
#include "sms/gatewayclient.h"
#include "sms/membernotice.h"
#include "sms/smsgateway.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/handoffs.h"
#include "ui/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

class RechargeWindowTest : public RechargeWindowFixture<ThyczForm> {
protected:
    void SetUp() override
    {
        RechargeWindowFixture::SetUp();
        addMember(S("M001"));
        openSession();
    }
    void ratio(bool on, const char *value)
    {
        MemberSettingsInput in;
        in.amountPerPoint = S("1");
        in.topUpRatioOn = on;
        in.topUpRatio = S(value);
        SaveMemberSettings(db(), in);
    }
    // Opens the window for the member; step runs on it as the operator would.
    bool recharge(const QString &memberNo, std::function<void()> step)
    {
        return RechargeWindowFixture::recharge(OpenStoredValueRecharge, memberNo, std::move(step));
    }
    // the operator types the payment (the credited value follows it)
    void pay(const char *amount)
    {
        f->CurrencyEdit1->selectAll();
        QTest::keyClicks(f->CurrencyEdit1, QString::fromUtf8(amount));
    }
    Money balance(const QString &no) { return FindMember(db(), no).value().balance; }
    QList<QVariant> written()
    {
        return {count(S("会员充值")), count(S("结帐单")), count(S("结帐单号")),
                one(S("select group_concat([储值卡余额]) from [会员信息]"))};
    }
};
}

// The ratio of 1.2 on a payment of 100: the window shows the member and the
// ratio, credits 120, books 100 and 120, says the new balance, previews the
// receipt and sends the recharge notice through the logged-in gateway.
TEST_F(RechargeWindowTest, RatioOfOnePointTwoOnAHundredThroughTheWindow)
{
    ratio(true, "1.2");
    TestGateway gw;
    gw.setReplies({TestGateway::xml(S("操作成功"))});
    SmsGatewayState &sms = logInAt(gw);

    const bool booked = recharge(S("M001"), [&] {
        EXPECT_EQ(f->windowTitle(), S("会员储值卡充值"));
        EXPECT_EQ(f->FOpenedFrom, 1);
        EXPECT_EQ(f->Label7->text(), S("M001"));
        EXPECT_EQ(f->Label8->text(), S("会员M001"));
        EXPECT_EQ(f->Label9->text(), S("0.00"));
        EXPECT_EQ(f->Label10->text(), S("1.2"));
        EXPECT_EQ(f->CurrencyEdit1->text(), S("0.00"));
        EXPECT_EQ(f->CurrencyEdit2->text(), S("0.00"));
        EXPECT_TRUE(f->CheckBox1->isChecked());
        pay("100");
        EXPECT_EQ(f->CurrencyEdit2->text(), S("120.00"));
        f->BitBtn1->click();
    });

    EXPECT_TRUE(booked);
    EXPECT_EQ(balance(S("M001")), Y("120"));
    const RowSet log = db().query(S("select * from [会员充值]"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log.money(0, S("本次充值金额")), Y("100"));
    EXPECT_EQ(log.money(0, S("折兑后金额")), Y("120"));
    const RowSet bill = db().query(S("select * from [结帐单]"));
    ASSERT_EQ(bill.size(), 1);
    EXPECT_EQ(bill.text(0, S("帐单号")), S("ZD202612210001"));
    EXPECT_EQ(bill.money(0, S("消费金额")), Y("120"));
    EXPECT_EQ(bill.money(0, S("优惠金额")), Y("20"));
    EXPECT_EQ(bill.money(0, S("实收金额")), Y("100"));
    EXPECT_EQ(bill.money(0, S("现金")), Y("100"));

    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, S("充值成功！当前卡内总金额为：120.00元！"));
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(prompts.messages[1].text, S("短信发送成功！"));
    EXPECT_EQ(sms.balance, S("9"));

    // the receipt: 58 x 69 mm, the venue's name over the recharge's lines
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &m = TZembPreview::openPreviews().first()->model();
    EXPECT_EQ(m.paper, QSizeF(58, 69));
    ASSERT_EQ(m.pages.size(), 1);
    EXPECT_EQ(m.pages[0].texts(),
              QStringList({S("飞燕乒乓球馆"), S("会员卡号：M001"), S("会员姓名：会员M001"),
                           S("充值时间：2026-12-21 10:00"), S("本次充值金额：100.00元"), S("折兑后金额：120.00元"),
                           S("卡内总金额：120.00元"), S("收款人：小李")}));

    if (qEnvironmentVariableIsSet("VARNEL_SHOT")) {
        QImage page(58 * 8, 69 * 8, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        Report::paintPage(p, m, 0, 8);
        page.save(QDir::tempPath() + S("/thyczreport.png"));
    }

    // the notice to the member's phone, for the credited amount
    const auto requests = gw.requests();
    ASSERT_EQ(requests.size(), 1u);
    const QString body = SendRequestBody(S("hall"), S("pw"), S("13900000000"),
                                         MemberNoticeText(SmsNoticeKind::Recharge, S("会员M001"), S("M001"),
                                                          S("120.00"), Clock::now(), S("Varnel软件")));
    EXPECT_TRUE(requests[0].contains(body.toLatin1())) << requests[0].toStdString();
}

// What the fields show is what is booked: the credited value follows each
// payment at the ratio to the cent, the operator may overwrite it, 0 and
// negative amounts are booked as they are; with the receipt box cleared
// nothing is previewed and with the SMS switch off no gateway is asked.
TEST_F(RechargeWindowTest, TheFieldsAsShownAreBooked)
{
    struct Case {
        bool ratioOn;
        const char *ratio, *paid;
        const char *overwrite;   // typed into the credited field, or nullptr
        const char *shown;       // the credited field after the payment was typed
        const char *balance;     // after the booking
    };
    const Case cases[] = {
        {false, "1.2", "50", nullptr, "50.00", "50"},      // a ratio switched off counts as 1
        {true, "1.5", "33.33", nullptr, "50.00", "100"},   // 49.995 shown and booked as 50.00
        {true, "1.5", "10", "12", "15.00", "112"},         // the operator's value is booked
        {true, "1.2", "0", nullptr, "0.00", "112"},        // nothing paid still books a recharge
        {true, "1.2", "-10", nullptr, "-12.00", "100"},    // a negative amount lowers the balance
    };
    f->CheckBox1->setChecked(false);
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.paid);
        ratio(c.ratioOn, c.ratio);
        prompts.clear();
        const bool booked = recharge(S("M001"), [&] {
            pay(c.paid);
            EXPECT_EQ(f->CurrencyEdit2->text(), S(c.shown));
            if (c.overwrite)
                f->CurrencyEdit2->setText(S(c.overwrite));
            f->BitBtn1->click();
        });
        ++n;
        EXPECT_TRUE(booked);
        EXPECT_EQ(balance(S("M001")), Y(c.balance));
        EXPECT_EQ(count(S("会员充值")), n);
        EXPECT_EQ(count(S("结帐单")), n);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.last(), S("充值成功！当前卡内总金额为：") + Y(c.balance).toString() + S("元！"));
    }
    EXPECT_TRUE(TZembPreview::openPreviews().isEmpty());
    EXPECT_FALSE(f->CheckBox1->isChecked());   // the box stays as the operator left it
}

// Refused before anything is written, the window left open on the field at
// fault: the SMS switch on while the gateway is not logged in, amounts that
// are no number, and a member deleted while the window was open.
TEST_F(RechargeWindowTest, RefusalsBookNothingAndKeepTheWindowOpen)
{
    struct Case {
        const char *what;
        std::function<void()> arrange;
        const char *paid, *credited;
        QString message;
        QLineEdit *ThyczForm::*focus;   // nullptr: no field
    };
    const Case cases[] = {
        {"sms not logged in", [] { SmsGateway().onRecharge = true; }, "100", "100", S("请先登录再发短信！"), nullptr},
        {"paid no number", [] {}, "-", "0", S("本次充值金额不是有效的金额！"), &ThyczForm::CurrencyEdit1},
        {"credited no number", [] {}, "100", ".", S("折对现金金额不是有效的金额！"), &ThyczForm::CurrencyEdit2},
        {"member deleted", [this] { db().exec(S("delete from [会员信息] where [会员编号]='M001'")); }, "100", "100",
         kNoSuchMember, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(S("delete from [会员信息]"));
        addMember(S("M001"));
        SmsGateway() = SmsGatewayState{};
        SmsGateway().loginState = kSmsNotLoggedIn;
        QList<QVariant> before;
        prompts.clear();
        const bool booked = recharge(S("M001"), [&] {
            f->show();
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            c.arrange();
            before = written();
            f->CurrencyEdit1->setText(S(c.paid));
            f->CurrencyEdit2->setText(S(c.credited));
            f->BitBtn1->click();
            EXPECT_TRUE(f->isVisible());
            if (c.focus) {
                EXPECT_EQ(QApplication::focusWidget(), f->*c.focus);
            }
            f->reject();
        });
        EXPECT_FALSE(booked);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.last(), c.message);
        EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(written(), before);
    }
    EXPECT_TRUE(TZembPreview::openPreviews().isEmpty());
}

// Enter moves from the payment to the credited value and on, and fires no
// button; Escape closes the window without booking.
TEST_F(RechargeWindowTest, EnterMovesOnAndEscapeCloses)
{
    const bool booked = recharge(S("M001"), [&] {
        f->show();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        EXPECT_EQ(QApplication::focusWidget(), f->CurrencyEdit1);
        pay("30");
        QTest::keyClick(f->CurrencyEdit1, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f->CurrencyEdit2);
        QTest::keyClick(f->CurrencyEdit2, Qt::Key_Return);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(count(S("会员充值")), 0);
        if (qEnvironmentVariableIsSet("VARNEL_SHOT"))
            f->grab().save(QDir::tempPath() + S("/thyczform.png"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_FALSE(booked);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(count(S("会员充值")), 0);
    EXPECT_EQ(balance(S("M001")), Money());
}

// From member management: "充值" on the stored-value member books through
// the window, the list shows the new balance and the recharge tab is set
// back to today with the new row; a notice the gateway refuses is reported
// and the recharge stands.
TEST_F(RechargeWindowTest, MemberManagementShowsTheRechargeOfToday)
{
    TestGateway gw;
    gw.setReplies({TestGateway::xml(S("余额不足"))});
    SmsGateway().url = gw.url();
    SmsGateway().onRecharge = true;
    SmsGateway().loginState = kSmsLoggedIn;
    f->CheckBox1->setChecked(false);
    auto *w = Forms::get<ThyglForm>();
    SetModalRunner([](QDialog *) { return 0; });
    ASSERT_TRUE(Commands::run(S("会员管理")));
    SetModalRunner({});
    ThyglForm::RecordTab &t = w->topUps;
    t.fromDate->setDate(QDate(2026, 1, 1));
    t.toDate->setDate(QDate(2026, 1, 2));
    w->SpeedButton17->click();
    ASSERT_EQ(t.model->rows().size(), 0);

    ASSERT_TRUE(w->selectMember(S("M001")));
    SetModalRunner([&](QDialog *d) {
        EXPECT_EQ(d, f);
        pay("25.5");
        f->BitBtn1->click();
        return d->result();
    });
    w->SpeedButton4->click();
    SetModalRunner({});

    EXPECT_EQ(balance(S("M001")), Y("25.5"));
    ASSERT_EQ(w->members().size(), 1);
    EXPECT_EQ(w->members().money(0, S("储值卡余额")), Y("25.5"));
    EXPECT_EQ(t.fromDate->date(), QDate(2026, 12, 21));
    EXPECT_EQ(t.toDate->date(), QDate(2026, 12, 21));
    ASSERT_EQ(t.model->rows().size(), 1);
    EXPECT_EQ(t.model->rows().money(0, S("本次充值金额")), Y("25.5"));
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, S("充值成功！当前卡内总金额为：25.50元！"));
    EXPECT_EQ(prompts.messages[1].text, S("余额不足！"));
    EXPECT_EQ(gw.requests().size(), 1u);
    w->reject();
}

// From a checkout short of stored value: the window shows what the checkout
// shows, books against the stored member and hands the new balance back; a
// cancelled recharge hands nothing back and books nothing.
TEST_F(RechargeWindowTest, FromACheckoutTheNewBalanceGoesBackToTheCheckout)
{
    ASSERT_TRUE(HandOffs::rechargeFromCheckout);
    auto fromCheckout = [&](std::function<void()> step) {
        SetModalRunner([step](QDialog *d) {
            d->setResult(0);
            step();
            return d->result();
        });
        const std::optional<Money> r = HandOffs::rechargeFromCheckout(S("M001"), S("会员M001(储值卡)"), S("0.00"));
        SetModalRunner({});
        return r;
    };
    f->CheckBox1->setChecked(false);
    EXPECT_EQ(fromCheckout([&] { f->BitBtn2->click(); }), std::nullopt);
    EXPECT_EQ(count(S("会员充值")), 0);

    const std::optional<Money> r = fromCheckout([&] {
        EXPECT_EQ(f->FOpenedFrom, 2);
        EXPECT_EQ(f->Label8->text(), S("会员M001(储值卡)"));
        pay("50");
        f->BitBtn1->click();
    });
    EXPECT_EQ(r, Y("50"));
    EXPECT_EQ(balance(S("M001")), Y("50"));
    EXPECT_EQ(count(S("结帐单")), 1);
}
