// The POS checkout as the cashier uses it after "开始结账": a member sale
// paid from the card booked from the window, its receipt (texts and length)
// and the member's SMS notice, the counter sale reset for the next sale; a
// walk-in sale with a short tender refused and then booked with Enter; the
// balance lowered by another booking after the member entry; Escape and the
// receipt box.
#include "../sms/testgateway.h"
#include "checkout/forms/tcsxsform.h"
#include "checkout/forms/tposjzform.h"
#include "countersalefixture.h"
#include "data/dailynumber.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "frontdesk/billwriter.h"
#include "reports/forms/tzembpreview.h"
#include "settings/companyinfo.h"
#include "sms/gatewayclient.h"
#include "sms/membernotice.h"
#include "sms/smsgateway.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

namespace {

class PosWindowTest : public CounterSaleTest {
protected:
    void SetUp() override
    {
        CounterSaleTest::SetUp();
        SaveCompanyInfo(db(), {S("飞燕乒乓球馆"), S("0571-88886666"), {}, {}, S("文三路1号")});
        Session::setOperatorName(S("小李"));
        f = Forms::get<TcsxsForm>();
        pos = Forms::get<TposjzForm>();
        pos->CheckBox1->setChecked(true);
        SmsGateway() = SmsGatewayState{};
        SmsGateway().loginState = kSmsNotLoggedIn;
    }
    void TearDown() override
    {
        SetModalRunner({});
        SmsGateway() = SmsGatewayState{};
        f->hide();
        pos->hide();
        CounterSaleTest::TearDown();
    }
    // One sale through the windows: `ring` in the counter sale, then
    // "开始结账" and `pay` in the POS checkout; the POS window's result.
    int sale(std::function<void()> ring, std::function<void()> pay)
    {
        int result = -1;
        SetModalRunner([&](QDialog *d) {
            if (d == f) {
                f->show();
                ring();
                f->BitBtn3->click();
                f->hide();
                return 0;
            }
            EXPECT_EQ(d, pos);
            pos->show();
            pos->setResult(QDialog::Rejected);
            pay();
            result = pos->result();
            pos->hide();
            return result;
        });
        [&] { ASSERT_TRUE(Commands::run(S("超市销售"))); }();
        SetModalRunner({});
        return result;
    }
    void line(const char *code, const char *quantity)
    {
        f->Edit5->setText(S(quantity));
        f->Edit4->setFocus();
        QTest::keyClicks(f->Edit4, code);
        f->BitBtn5->click();
    }
    void enterMember(const char *no)
    {
        f->Edit1->setText(S(no));
        QTest::keyClick(f->Edit1, Qt::Key_Return);
    }
    const Report::PageModel *receipt() const
    {
        const auto previews = TZembPreview::openPreviews();
        return previews.isEmpty() ? nullptr : &previews.last()->model();
    }

    Quantity goods101Sold()
    {
        return Quantity::fromStored(one(S("select [销售总数] from [商品信息] where [项目编码]='101'")));
    }

    TcsxsForm *f = nullptr;
    TposjzForm *pos = nullptr;
};

TEST_F(PosWindowTest, AStoredValueMemberSaleIsBookedPrintedAndNotified)
{
    pointsPer("10");
    member("S001", "储值卡", "金卡", "120.5");
    TestGateway gw;
    gw.setReplies({TestGateway::xml(S("操作成功"))});
    SmsGatewayState &sms = SmsGateway();
    sms.url = gw.url();
    sms.onConsume = true;
    sms.loginState = kSmsLoggedIn;
    sms.account = S("hall");
    sms.password = S("pw");
    sms.signature = S("Varnel软件");
    sms.balance = S("10");

    const int result = sale(
        [&] {
            enterMember("S001");
            line("103", "11.875");
        },
        [&] {
            EXPECT_EQ(pos->Label11->text(), S("95"));
            pos->BitBtn1->click();
        });
    EXPECT_EQ(result, int(QDialog::Accepted));

    const CheckoutBillRow bill = ReadCheckoutBill(db(), S("PK202612210001")).value();
    EXPECT_EQ(bill.payMethod, S("储值卡"));
    EXPECT_EQ(bill.storedValue, M("95"));
    EXPECT_EQ(bill.memberName, S("会员S001(储值卡)"));
    EXPECT_EQ(FindMember(db(), S("S001"))->balance, M("25.5"));
    EXPECT_EQ(FindMember(db(), S("S001"))->points, 7 + 9);

    // the receipt: 58 mm wide, 72 mm and 6 mm per line long
    const Report::PageModel *m = receipt();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->paper, QSizeF(58, 78));
    EXPECT_EQ(m->margins, QMarginsF(5, 5, 5, 5));
    ASSERT_EQ(m->pageCount(), 1);
    EXPECT_EQ(
        m->pages[0].texts(),
        (QStringList{S("飞燕乒乓球馆"), S("收银时间：26-12-21 10:00"), S("流水单号：PK202612210001"),
                     S("收 银 员：小李"), S("会员姓名：会员S001(储值卡)\\S001"), S("项目名称"), S("数量"), S("金额"),
                     S("It's果汁"), S("11.875"), S("95.00"), S("合计金额：95元"), S("卡内余额：25.5元"),
                     S("谢谢光临，欢迎再次惠顾！"), S("电话：0571-88886666"), S("地址：文三路1号")}));

    // the member's notice, for the total as shown
    const auto requests = gw.requests();
    ASSERT_EQ(requests.size(), 1u);
    const QString body = SendRequestBody(S("hall"), S("pw"), S("13900000000"),
                                         MemberNoticeText(SmsNoticeKind::Consumption, S("会员S001(储值卡)"), S("S001"),
                                                          S("95"), Clock::now(), S("Varnel软件")));
    EXPECT_TRUE(requests[0].contains(body.toLatin1())) << requests[0].toStdString();
    EXPECT_EQ(prompts.last(), S("短信发送成功！"));

    // the counter sale is a fresh walk-in sale with the next number
    EXPECT_EQ(f->Edit3->text(), S("PK202612210002"));
    EXPECT_EQ(f->Edit1->text(), S("普通宾客"));
    EXPECT_TRUE(f->Edit1->isEnabled());
    EXPECT_EQ(f->Label4->text(), S("当前积分："));
    EXPECT_EQ(f->Label6->text(), S("普通宾客"));
    EXPECT_EQ(f->Label8->text(), S("无"));
    EXPECT_EQ(f->Edit2->text(), S("无"));
    EXPECT_EQ(f->Edit5->text(), S("1"));
    EXPECT_FALSE(f->PayByCard());
    EXPECT_EQ(f->SaleTotal(), Money());
    EXPECT_TRUE(f->ShownLines().isEmpty());
    EXPECT_EQ(count(S("临时销售单")), 0);
}

TEST_F(PosWindowTest, AWalkInSaleWithAShortTenderThenEnter)
{
    SmsGateway().onConsume = true;   // a walk-in guest gets no notice
    const int result = sale(
        [&] {
            line("101", "2");
            line("102", "1");
        },
        [&] {
            EXPECT_EQ(pos->Label9->text(), S("5.25"));
            pos->CurrencyEdit1->setFocus();
            pos->CurrencyEdit1->setText(S("5"));
            pos->BitBtn1->click();
            EXPECT_EQ(prompts.last(), S("支付金额不足！"));
            EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
            EXPECT_EQ(pos->result(), int(QDialog::Rejected));
            EXPECT_EQ(count(S("结帐单")), 0);
            prompts.clear();
            pos->CurrencyEdit1->setText(S("20"));
            EXPECT_EQ(pos->Label12->text(), S("14.75"));
            QTest::keyClick(pos->CurrencyEdit1, Qt::Key_Return);
        });
    EXPECT_EQ(result, int(QDialog::Accepted));
    EXPECT_TRUE(prompts.messages.empty());
    const CheckoutBillRow bill = ReadCheckoutBill(db(), S("PK202612210001")).value();
    EXPECT_EQ(bill.cash, M("5.25"));
    EXPECT_EQ(bill.memberNo, S("*"));
    EXPECT_EQ(bill.memberName, S("*"));
    const Report::PageModel *m = receipt();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->paper, QSizeF(58, 84));
    const QStringList texts = m->texts();
    EXPECT_TRUE(texts.contains(S("会员姓名：普通宾客")));
    EXPECT_TRUE(texts.contains(S("卡内余额：0元")));
    EXPECT_TRUE(texts.contains(S("合计金额：5.25元")));
    EXPECT_EQ(texts.mid(8, 6), (QStringList{S("矿泉水"), S("2"), S("5.00"), S("口香糖"), S("1"), S("0.25")}));
}

TEST_F(PosWindowTest, TheBalanceLoweredAfterTheMemberEntryIsRefused)
{
    member("S002", "储值卡", "金卡", "30");
    const int result = sale(
        [&] {
            enterMember("S002");
            EXPECT_EQ(f->Label8->text(), S("30"));
            line("101", "8");   // 20
        },
        [&] {
            EXPECT_FALSE(pos->CurrencyEdit1->isEnabled());
            // meanwhile another booking takes 15 off the card
            BookStoredValueRecharge(db(), {S("S002"), M("-15"), M("-15")});
            pos->BitBtn1->click();
            EXPECT_EQ(prompts.last(), S("储值卡余额不足！"));
        });
    EXPECT_EQ(result, int(QDialog::Rejected));
    EXPECT_EQ(count(S("销售单号")), 0);
    EXPECT_FALSE(ReadCheckoutBill(db(), S("PK202612210001")).has_value());
    EXPECT_EQ(FindMember(db(), S("S002"))->balance, M("15"));
    EXPECT_EQ(FindMember(db(), S("S002"))->totalConsumed, Money());
    EXPECT_EQ(goods101Sold(), Q("0"));
    // the sale stays in the counter sale, to be booked again
    EXPECT_EQ(f->ShownLines().size(), 1);
    EXPECT_EQ(f->Label6->text(), S("会员S002(储值卡)"));
    EXPECT_TRUE(receipt() == nullptr);
}

TEST_F(PosWindowTest, EscapeLeavesTheSaleAndAnUntickedBoxPrintsNothing)
{
    sale([&] { line("101", "1"); },
         [&] {
             pos->CurrencyEdit1->setFocus();
             QTest::keyClick(pos->CurrencyEdit1, Qt::Key_Escape);
             EXPECT_EQ(pos->result(), int(QDialog::Rejected));
         });
    EXPECT_EQ(count(S("结帐单")), 0);
    EXPECT_EQ(count(S("临时销售单")), 1);

    pos->CheckBox1->setChecked(false);
    const int result = sale([&] { line("101", "1"); }, [&] { pos->BitBtn1->click(); });
    EXPECT_EQ(result, int(QDialog::Accepted));
    EXPECT_EQ(count(S("结帐单")), 1);
    EXPECT_TRUE(receipt() == nullptr);
    // the box keeps its state for the next sale
    EXPECT_FALSE(pos->CheckBox1->isChecked());
}

TEST_F(PosWindowTest, TheDaysLastNumberIsBookedAndTheNextSaleRefused)
{
    // the counter row as 9998 earlier sales of the day leave it
    db().exec(S("insert into [销售单号] ([开单日期],[单据号]) values ('2026-12-21','PK202612219998')"));
    const int result = sale([&] { line("101", "1"); },
                            [&] {
                                EXPECT_EQ(pos->Label8->text(), S("PK202612219999"));
                                pos->BitBtn1->click();
                            });
    EXPECT_EQ(result, int(QDialog::Accepted));
    EXPECT_TRUE(ReadCheckoutBill(db(), S("PK202612219999")).has_value());
    // the reset finds no number left: it says so and the booked lines are gone
    EXPECT_EQ(prompts.last(), kDailyNumberExhausted);
    EXPECT_TRUE(f->ShownLines().isEmpty());
    EXPECT_EQ(count(S("临时销售单")), 0);
    // and the next opening shows the refusal instead of the window
    prompts.clear();
    bool shown = false;
    SetModalRunner([&](QDialog *) {
        shown = true;
        return 0;
    });
    Commands::run(S("超市销售"));
    SetModalRunner({});
    EXPECT_FALSE(shown);
    EXPECT_EQ(prompts.last(), kDailyNumberExhausted);
}

}

TEST_F(PosWindowTest, ATenderTypedStraightAwayReplacesTheTotalAtEverySale)
{
    // the tender box opens on the total, selected: the cashier types what the
    // guest hands over, also once the window has been shown before
    for (const char *no : {"PK202612210001", "PK202612210002"}) {
        SCOPED_TRACE(no);
        const int result = sale([&] { line("101", "3"); },
                                [&] {
                                    pos->activateWindow();
                                    EXPECT_TRUE(QTest::qWaitForWindowActive(pos));
                                    EXPECT_EQ(pos->focusWidget(), pos->CurrencyEdit1);
                                    QTest::keyClicks(pos->focusWidget(), "20");
                                    EXPECT_EQ(pos->CurrencyEdit1->text(), S("20"));
                                    EXPECT_EQ(pos->Label12->text(), S("12.5"));
                                    QTest::keyClick(pos->focusWidget(), Qt::Key_Return);
                                });
        EXPECT_EQ(result, int(QDialog::Accepted));
        EXPECT_EQ(ReadCheckoutBill(db(), S(no)).value().cash, M("7.50"));
    }
    EXPECT_TRUE(prompts.messages.empty());
}

// A notice the gateway refuses, or a gateway that closes without a word:
// the window shows what became of it once, and the sale stays booked.
TEST_F(PosWindowTest, AFailedNoticeIsShownOnceAndTheSaleStands)
{
    member("S001", "储值卡", "金卡", "120.5");
    const struct {
        QByteArray reply;   // empty: closed without a reply
        const char *shown;
    } cases[] = {
        {TestGateway::xml(S("余额不足")), "余额不足！"},
        {QByteArray(), "error！"},
    };
    const qint64 before = count(S("结帐单"));
    int sales = 0;
    for (const auto &c : cases) {
        TestGateway gw;
        gw.setReplies({c.reply});
        SmsGatewayState &sms = SmsGateway();
        sms.url = gw.url();
        sms.onConsume = true;
        sms.loginState = kSmsLoggedIn;
        sms.balance = S("10");
        prompts.clear();
        const int result = sale(
            [&] {
                enterMember("S001");
                line("101", "1");
            },
            [&] { pos->BitBtn1->click(); });
        EXPECT_EQ(result, int(QDialog::Accepted)) << c.shown;
        ++sales;
        int shown = 0;
        for (const auto &m : prompts.messages)
            shown += m.text == S(c.shown);
        EXPECT_EQ(shown, 1) << c.shown;
        EXPECT_EQ(gw.requests().size(), 1u) << c.shown;
        EXPECT_EQ(sms.balance, S("10")) << c.shown;
        EXPECT_EQ(count(S("结帐单")), before + sales) << c.shown;
    }
}
