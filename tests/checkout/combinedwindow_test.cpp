// The combined payment, count-card lines and on-account windows used as the
// operator uses them: opened by the cashier's 联合结帐, the count-card hand-off
// and the on-account window; boxes ticked, amounts typed and left with Enter,
// refusals that keep the window open, Escape, the receipt and the list report.
#include "../sms/testgateway.h"
#include "checkout/forms/cashierslots.h"
#include "checkout/forms/tgzdjzform.h"
#include "checkout/forms/tjcjzdform.h"
#include "checkout/forms/tlhjzform.h"
#include "checkout/forms/tsyjzform.h"
#include "checkout/onaccount.h"
#include "combinedfixture.h"
#include "reports/forms/tzembpreview.h"
#include "settings/companyinfo.h"
#include "sms/smsgateway.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/handoffs.h"
#include "ui/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <map>

// Googletest looks for PrintTo by argument-dependent lookup, so it has to stand in the global
// namespace next to QString. With it a failed comparison prints readable text in quotes instead of
// a list of single characters.
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

using namespace CombinedSetup;

namespace {
// The windows come from the form registry, and a test reaches them in two ways: directly through
// the three pointers, or through the modal runner that drive() installs. A click that opens a
// modal window returns only after the step for that window has run, so the checks after the click
// see the finished result.
class CombinedWindowTest : public CombinedTest {
protected:
    void SetUp() override
    {
        CombinedTest::SetUp();
        SaveCompanyInfo(db(), {S("飞燕乒乓球馆"), S("0571-888"), {}, {}, S("文一路1号")});
        Session::setOperatorName(Session::kSuperUser);
        combined = Forms::get<TlhjzForm>();
        lines = Forms::get<TjcjzdForm>();
        cashier = Forms::get<TsyjzForm>();
    }
    void TearDown() override
    {
        // The runner goes first: it holds this fixture's pointer, and the steps captured locals of
        // the test body by reference, which are already gone here. A modal window opened during
        // the clean-up must not reach them.
        SetModalRunner({});
        for (TZembPreview *p : TZembPreview::openPreviews())
            p->close();
        // There is no running event loop to carry out a deleteLater, so pending deletions are
        // forced here. Otherwise a closed preview waiting for its deletion could live on into the
        // next test, past the base clean-up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CombinedTest::TearDown();
    }
    // each modal window, by class, acts as the step given for it
    void drive(std::map<QString, std::function<void(QDialog *)>> steps)
    {
        // The steps are copied into the runner because it is called long after drive() has
        // returned. Each call to drive() replaces the earlier runner, but `shown` keeps growing,
        // so a test that drives twice clears it before comparing.
        SetModalRunner([this, steps](QDialog *d) {
            const QString cls = QString::fromLatin1(d->metaObject()->className());
            shown << cls;
            // The same window object is opened several times and would still carry the result of
            // its last run. Starting from Rejected means that a step which neither confirms nor
            // cancels counts as a cancel.
            d->setResult(QDialog::Rejected);
            // The window is shown without exec(), so no nested event loop waits for a user. The
            // step runs straight through and, after a refusal, can check that the window is still
            // visible.
            d->show();
            // QApplication::focusWidget() and the key events depend on an active window; the check
            // that the card number box has the focus needs this.
            QApplication::setActiveWindow(d);
            const auto it = steps.find(cls);
            // A window with no step is still recorded in `shown` and returns Rejected. An
            // unexpected window therefore shows up in the comparison of the list instead of
            // blocking the run.
            if (it != steps.end())
                it->second(d);
            d->hide();
            return d->result();
        });
    }
    // Replaces the whole content of the box and leaves it with Enter, which is when an amount is
    // brought into form: "3x0" ends as "30.00". Setting the text directly on the box skips both
    // the key events and the leaving.
    void type(QLineEdit *e, const char *text)
    {
        e->setFocus();
        e->selectAll();
        const QString t = S(text);
        bool ascii = true;
        for (QChar c : t)
            ascii = ascii && c.unicode() < 128;
        // keyClicks sends one key event per character, so the box can turn down each one by
        // itself. Chinese text has no such keys and is inserted in one piece, replacing the
        // selection made above.
        if (ascii)
            QTest::keyClicks(e, t);
        else
            e->insert(t);                     // typed through the input method
        QTest::keyClick(e, Qt::Key_Return);   // leaves the box
    }
    QStringList previewTexts()
    {
        const auto open = TZembPreview::openPreviews();
        // With no preview open, the empty list makes a contains() check fail in the normal way;
        // last() on an empty list would abort the run.
        return open.isEmpty() ? QStringList() : open.last()->model().texts();
    }
    TlhjzForm *combined = nullptr;
    TjcjzdForm *lines = nullptr;
    TsyjzForm *cashier = nullptr;
    QStringList shown;
};
}   // namespace

TEST_F(CombinedWindowTest, FromTheCashierTheOperatorSplitsThePaymentAndGetsTheReceipt)
{
    // A court fee of 120 less the deposit of 20 leaves 100 due. The window works with that 100,
    // and the deposit comes back only in the cash figure of the booked bill.
    const PreparedCheckout p = open(bill(S("A1"), "20", "120"));
    ASSERT_EQ(p.amountDue, Y("100"));
    cashier->Prepare(p);
    ASSERT_TRUE(cashier->BitBtn2->isEnabled());
    bool booked = false;
    // This step runs inside the click on BitBtn2 further down, not here. `booked` is set on its
    // last line, so the ASSERT after the click also catches a window that did not open at all.
    drive({{S("TlhjzForm"), [&](QDialog *d) {
                // the opener's filling
                EXPECT_EQ(combined->windowTitle(), S("联合结帐方式"));
                EXPECT_EQ(combined->CurrencyEdit1->text(), S("100.00"));
                EXPECT_TRUE(combined->CurrencyEdit1->isReadOnly());
                EXPECT_EQ(combined->CurrencyEdit6->text(), S("100.00"));
                EXPECT_EQ(combined->CurrencyEdit7->text(), S("0.00"));
                EXPECT_FALSE(combined->CheckBox4->isEnabled());   // cash mode: no stored value
                EXPECT_FALSE(combined->CheckBox5->isEnabled());
                for (QLineEdit *e : {combined->CurrencyEdit2, combined->CurrencyEdit3, combined->CurrencyEdit4,
                                     combined->CurrencyEdit5, combined->Edit1})
                    EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
                EXPECT_EQ(combined->Label12->text(), S("0.00"));
                EXPECT_TRUE(combined->CheckBox6->isChecked());

                // nothing ticked: refused, the window stays
                prompts.answers = {true};
                combined->BitBtn3->click();
                EXPECT_EQ(prompts.last(), S("付款金额不足，不能结帐！"));
                EXPECT_TRUE(d->isVisible());

                // Ticking a means fills its box with what is still owed. Cash takes the full 100
                // and leaves 0, so the voucher box ticked next starts at 0.00.
                combined->CheckBox1->click();
                EXPECT_EQ(combined->CurrencyEdit2->text(), S("100.00"));
                EXPECT_EQ(combined->CurrencyEdit6->text(), S("0.00"));
                combined->CheckBox2->click();
                EXPECT_EQ(combined->CurrencyEdit3->text(), S("0.00"));
                type(combined->CurrencyEdit3, "3x0");   // the letter is not taken
                EXPECT_EQ(combined->CurrencyEdit3->text(), S("30.00"));
                // Cash 100 and voucher 30 against 100 due give 30 in change, while the amount owed
                // stays at 0.00 and does not turn negative.
                EXPECT_EQ(combined->Label12->text(), S("30.00"));
                EXPECT_EQ(combined->CurrencyEdit6->text(), S("0.00"));
                EXPECT_TRUE(d->isVisible());   // Enter books nothing

                // a credit card without its number: refused, its box focused
                combined->CheckBox3->click();
                EXPECT_TRUE(combined->Edit1->isEnabled());
                type(combined->CurrencyEdit4, "10");
                prompts.answers = {true};
                combined->BitBtn3->click();
                EXPECT_EQ(prompts.last(), S("请填写信用卡卡号！"));
                EXPECT_EQ(QApplication::focusWidget(), combined->Edit1);
                combined->CheckBox3->click();   // unticked again
                EXPECT_FALSE(combined->Edit1->isEnabled());

                // the change is figured again at 确定 from what the boxes hold
                combined->CurrencyEdit2->setText(S("70"));
                // The leading blank is deliberate: the booked remark is compared without it
                // further down.
                type(combined->Edit2, " 朋友代付");
                prompts.answers = {true};
                combined->BitBtn3->click();
                EXPECT_FALSE(d->isVisible());
                booked = true;
            }}});
    prompts.clear();
    cashier->BitBtn2->click();
    ASSERT_TRUE(booked);
    EXPECT_EQ(shown, QStringList{S("TlhjzForm")});
    const CheckoutBillRow b = ReadCheckoutBill(db(), S("ZD202612210001")).value();
    EXPECT_EQ(b.payMethod, S("联合"));
    EXPECT_EQ(b.cash, Y("90"));   // 70 cash and the deposit of 20
    EXPECT_EQ(b.voucher, Y("30"));
    // The paid amount is 70 + 30 and leaves out the deposit, whereas the cash column above
    // includes it.
    EXPECT_EQ(b.paidAmount, Y("100"));
    EXPECT_EQ(b.remark, S("朋友代付"));
    EXPECT_TRUE(previewTexts().contains(S("实收：100.00")));
    // Booking also removes the open bill, so the same court cannot be checked out from it a second
    // time.
    EXPECT_EQ(count(S("顾客开单")), 0);
}

TEST_F(CombinedWindowTest, EscapeAndCancelBookNothing)
{
    const PreparedCheckout p = open(bill(S("A1"), "0", "100"));
    cashier->Prepare(p);
    // Both ways out use the same prepared checkout. That works because leaving the window changes
    // nothing in the database, so the second round can open it again from the cashier.
    for (const bool escape : {true, false}) {
        drive({{S("TlhjzForm"), [&](QDialog *d) {
                    combined->CheckBox1->click();
                    // The key goes to the amount box that has just been filled, not to the dialog,
                    // so Escape has to close the window from within a box as well.
                    if (escape)
                        QTest::keyClick(combined->CurrencyEdit2, Qt::Key_Escape);
                    else
                        combined->BitBtn4->click();
                    EXPECT_FALSE(d->isVisible());
                }}});
        cashier->BitBtn2->click();
    }
    EXPECT_EQ(count(S("结帐单")), 0);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(CombinedWindowTest, AnAmountBoxTakesNoMoreDigitsThanAnAmountCanHold)
{
    const PreparedCheckout p = open(bill(S("A1"), "0", "100"));
    cashier->Prepare(p);
    drive({{S("TlhjzForm"), [&](QDialog *) {
                combined->CheckBox1->click();
                combined->CurrencyEdit2->setFocus();
                combined->CurrencyEdit2->selectAll();
                // Twenty digits are typed over the selected 100.00. The first nine stay and the
                // rest are dropped, and as Enter is not pressed the text has no decimals yet.
                QTest::keyClicks(combined->CurrencyEdit2, S("12345678901234567890"));
                // typing stops at nine whole digits, a figure the booking can hold
                EXPECT_EQ(combined->CurrencyEdit2->text(), S("123456789"));
                combined->BitBtn4->click();
            }}});
    cashier->BitBtn2->click();
    EXPECT_EQ(count(S("结帐单")), 0);
}

TEST_F(CombinedWindowTest, ACountCardMemberPaysTheCoveredLinesInUses)
{
    countMember(S("K1"), {S("101")}, 1);
    // Court fee 80 and two lines of 10 make 100 due. The member has a single use of item 101, so
    // at most one of the two lines can go on the card.
    const PreparedCheckout p = open(bill(
        S("A1"), "0", "80", {{S("101"), S("项目101"), Y("10"), 1}, {S("101"), S("项目101"), Y("10"), 1}}, S("K1")));
    ASSERT_TRUE(p.countCardOffered);
    drive({{S("TjcjzdForm"),
            [&](QDialog *d) {
                EXPECT_EQ(lines->windowTitle(), S("预结帐单中的计次卡消费项目"));
                QAbstractItemModel *m = lines->DBGrid1->model();
                // An ASSERT in a step leaves only that step, not the test. The window then returns
                // Rejected, and the outcome check after the hand-off fails too.
                ASSERT_EQ(m->rowCount(), 2);
                EXPECT_TRUE(lines->DBGrid1->isColumnHidden(2));
                // one use left for two ticked lines: refused, the window stays
                lines->BitBtn1->click();
                EXPECT_EQ(prompts.last(), S("此卡余额不足，刷卡失败！"));
                EXPECT_TRUE(d->isVisible());
                // a click on the quantity does not untick; one on the box does
                lines->DBGrid1CellClick(m->index(1, 6));
                // The tick is read back from the work table rather than from the grid, because the
                // confirmation counts the uses from that table.
                EXPECT_EQ(CountCardCheckoutLines(db())[1].selected, true);
                lines->DBGrid1CellClick(m->index(1, 0));
                EXPECT_EQ(CountCardCheckoutLines(db())[1].selected, false);
                lines->BitBtn1->click();
                EXPECT_FALSE(d->isVisible());
            }},
           {S("TlhjzForm"), [&](QDialog *) {
                // With one line left ticked the card pays 10, so 90 of the 100 is owed and the
                // cash box is filled with 90.00.
                EXPECT_EQ(combined->CurrencyEdit7->text(), S("10.00"));
                EXPECT_EQ(combined->CurrencyEdit6->text(), S("90.00"));
                EXPECT_FALSE(combined->CheckBox4->isEnabled());
                combined->CheckBox1->click();
                EXPECT_EQ(combined->CurrencyEdit2->text(), S("90.00"));
                prompts.answers = {true};
                combined->BitBtn3->click();
            }}});
    EXPECT_EQ(SettleWithCountCard(p), CountCardOutcome::Booked);
    EXPECT_EQ(shown, (QStringList{S("TjcjzdForm"), S("TlhjzForm")}));
    EXPECT_EQ(usesLeft(S("K1"), S("101")), 0);
    // The card's balance field holds its total of uses, here 1, and goes down together with the
    // uses of the item.
    EXPECT_EQ(balance(S("K1")), Money());
    const CheckoutBillRow b = ReadCheckoutBill(db(), S("ZD202612210002")).value();   // after the recharge's
    EXPECT_EQ(b.countCard, Y("10"));
    EXPECT_EQ(b.paidAmount, Y("90"));
    // The part paid by count card does not count as a second means: with cash as the one box
    // ticked, the bill is booked as cash and not as combined.
    EXPECT_EQ(b.payMethod, S("现金"));
    const QStringList receipt = previewTexts();
    EXPECT_TRUE(receipt.contains(S("剩余次数：0")));
    EXPECT_TRUE(receipt.contains(S("实收：90.00")));

    // cancelling the count-card lines goes on without the card
    shown.clear();
    const PreparedCheckout again = open(bill(S("A2"), "0", "30", {{S("101"), S("项目101"), Y("10"), 1}}, S("K1")));
    // No step is given for the combined window. Were it to open after the cancel, its name would
    // appear in `shown` and the comparison below would fail.
    drive({{S("TjcjzdForm"), [&](QDialog *) { lines->BitBtn2->click(); }}});
    EXPECT_EQ(SettleWithCountCard(again), CountCardOutcome::NotConfirmed);
    EXPECT_EQ(shown, QStringList{S("TjcjzdForm")});
}

TEST_F(CombinedWindowTest, TheOnAccountWindowListsPrintsAndSettlesABill)
{
    member(S("D1"), S("折扣卡"));
    member(S("D2"), S("折扣卡"));
    for (const auto &[court, no] : {std::pair{"A1", "D1"}, std::pair{"A2", "D2"}}) {
        CheckedOutBills::Checkout c = bill(S(court), "0", "80", {}, S(no));
        c.state = CheckoutState::OnAccount;
        CheckedOutBills::Book(db(), c);
    }
    auto *w = Forms::get<TgzdjzForm>();
    int opened = 0;
    drive({{S("TgzdjzForm"), [&](QDialog *) {
                ++opened;
                EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);
                EXPECT_EQ(w->DBGrid2->model()->rowCount(), 1);   // the first bill's line
            }}});
    // The menu command and the hand-off open the same form object, and the title tells the two
    // uses apart. `opened` must reach 2, which shows that both went through the modal runner.
    ASSERT_TRUE(Commands::run(S("已挂帐单结帐")));
    EXPECT_EQ(w->windowTitle(), S("已挂帐单结帐"));
    ASSERT_TRUE(HandOffs::openOnAccountBills);
    HandOffs::openOnAccountBills();
    EXPECT_EQ(w->windowTitle(), S("挂帐单查询"));
    EXPECT_EQ(opened, 2);

    // the filter, by the search box and Enter; a quote matches only itself
    w->Prepare(S("已挂帐单结帐"));
    w->show();
    // Lower case "d2" finds member D2, so the search ignores case. When nothing matches, as with
    // the quote below, the grid of bill lines is emptied along with the list.
    type(w->Edit1, "d2");
    ASSERT_EQ(w->shownBills().size(), 1);
    EXPECT_EQ(w->shownBills().text(0, S("会员编号")), S("D2"));
    type(w->Edit1, "'");
    EXPECT_EQ(w->shownBills().size(), 0);
    EXPECT_EQ(w->DBGrid2->model()->rowCount(), 0);
    type(w->Edit1, "D1");
    // The print-out follows the filter: with D1 typed it reports one record although two bills are
    // on account.
    w->SpeedButton4->click();
    const QStringList printed = previewTexts();
    EXPECT_TRUE(printed.contains(S("挂帐单")));
    EXPECT_TRUE(printed.contains(S("记录数：1")));
    EXPECT_TRUE(printed.contains(S("结算时间")));
    EXPECT_TRUE(printed.contains(S("80")));   // the sums as plain numbers
    w->SpeedButton3->click();                 // 刷新: the filter is gone
    EXPECT_EQ(w->shownBills().size(), 2);

    // 结帐 on D1's bill: the cashier in settle mode, paid in cash
    w->DBGrid1->selectRow(0);
    // The number is taken before the settlement, since the bill drops out of the list afterwards
    // and row 0 is then a different bill.
    const QString billNo = w->shownBills().text(0, S("帐单号"));
    shown.clear();
    drive({{S("TsyjzForm"), [&](QDialog *) {
                EXPECT_EQ(cashier->windowTitle(), S("挂帐单结帐"));
                EXPECT_FALSE(cashier->CheckBox2->isEnabled());
                EXPECT_EQ(cashier->Label17->text(), billNo);
                EXPECT_EQ(cashier->Panel9->text(), S("A1  消费清单  合计：80.00"));
                cashier->CurrencyEdit2->setText(S("80"));
                prompts.answers = {true};
                cashier->BitBtn1->click();
            }}});
    w->SpeedButton2->click();
    EXPECT_EQ(shown, QStringList{S("TsyjzForm")});
    EXPECT_EQ(ReadCheckoutBill(db(), billNo)->settlementState, S("已结帐"));
    EXPECT_EQ(ReadCheckoutBill(db(), billNo)->cash, Y("80"));
    ASSERT_EQ(w->shownBills().size(), 1);   // read again after the settlement
    EXPECT_NE(w->shownBills().text(0, S("帐单号")), billNo);
    w->hide();
}

TEST_F(CombinedWindowTest, AStoredValueCardPaysItsPartAndAShortCardAsksForTheRecharge)
{
    member(S("V1"), S("储值卡"), Y("50"));
    const PreparedCheckout p = open(bill(S("A1"), "0", "100", {}, S("V1")));
    ASSERT_EQ(p.payment, PaymentMode::StoredValue);
    cashier->Prepare(p);
    drive({{S("TlhjzForm"), [&](QDialog *d) {
                EXPECT_TRUE(combined->CheckBox4->isEnabled());
                combined->CheckBox4->click();
                // The tick offers the whole 100 although the card holds 50; the card's balance is
                // checked only at the confirm button.
                EXPECT_EQ(combined->CurrencyEdit5->text(), S("100.00"));
                // more than the card holds: the recharge is offered, nothing booked
                prompts.answers = {true, false};
                combined->BitBtn3->click();
                EXPECT_EQ(prompts.questions.back(), S("储值卡余额不足，不能结帐，要充值吗？"));
                EXPECT_TRUE(d->isVisible());
                // Once the card's part is cut to 50, the other 50 is owed again, and ticking cash
                // picks up exactly that rest.
                type(combined->CurrencyEdit5, "50");
                combined->CheckBox1->click();
                EXPECT_EQ(combined->CurrencyEdit2->text(), S("50.00"));
                combined->CheckBox6->setChecked(false);   // no receipt
                prompts.answers = {true};
                combined->BitBtn3->click();
                EXPECT_FALSE(d->isVisible());
            }}});
    cashier->BitBtn2->click();
    const CheckoutBillRow b = ReadCheckoutBill(db(), S("ZD202612210001")).value();
    EXPECT_EQ(b.storedValue, Y("50"));
    EXPECT_EQ(b.cash, Y("50"));
    EXPECT_EQ(b.payMethod, S("联合"));
    EXPECT_EQ(balance(S("V1")), Money());
    EXPECT_TRUE(TZembPreview::openPreviews().isEmpty());
    // The form comes from the registry and may be reused, so a tick taken away here could carry
    // over. The first test expects the receipt box to be ticked on opening.
    combined->CheckBox6->setChecked(true);
}

TEST_F(CombinedWindowTest, ACountCardMembersBillOnAccountGoesThroughTheCountCardLines)
{
    countMember(S("K1"), {S("101")}, 2);
    for (const char *court : {"A1", "A2"}) {
        CheckedOutBills::Checkout c = bill(S(court), "0", "80", {{S("101"), S("项目101"), Y("10"), 1}}, S("K1"));
        c.state = CheckoutState::OnAccount;
        CheckedOutBills::Book(db(), c);
    }
    auto *w = Forms::get<TgzdjzForm>();
    w->Prepare(S("已挂帐单结帐"));
    ASSERT_EQ(w->shownBills().size(), 2);

    // the lines cancelled: the cashier window in settle mode instead
    drive({{S("TjcjzdForm"), [&](QDialog *) { QTest::keyClick(lines->DBGrid1, Qt::Key_Escape); }},
           {S("TsyjzForm"), [&](QDialog *) {
                EXPECT_EQ(cashier->windowTitle(), S("挂帐单结帐"));
                EXPECT_EQ(cashier->Label8->text(), S("  卡次数："));
                EXPECT_EQ(cashier->Label23->text(), S("2.00"));   // the uses left
            }}});
    w->DBGrid1->selectRow(0);
    w->SpeedButton2->click();
    EXPECT_EQ(shown, (QStringList{S("TjcjzdForm"), S("TsyjzForm")}));
    EXPECT_EQ(w->shownBills().size(), 2);

    // confirmed: the combined payment settles the bill; the cashier is not shown
    shown.clear();
    const QString billNo = w->shownBills().text(0, S("帐单号"));
    drive({{S("TjcjzdForm"), [&](QDialog *) { lines->BitBtn1->click(); }},
           {S("TlhjzForm"), [&](QDialog *) {
                EXPECT_EQ(combined->CurrencyEdit1->text(), S("90.00"));
                EXPECT_EQ(combined->CurrencyEdit7->text(), S("10.00"));
                // The settle mode must be handed on to the combined window; the booking then
                // closes the existing on-account bill. Of the 90 due the card pays 10, and the
                // voucher tick takes the remaining 80.
                EXPECT_TRUE(combined->FSettleOnAccount);
                combined->CheckBox2->click();   // the rest in vouchers
                prompts.answers = {true};
                combined->BitBtn3->click();
            }}});
    w->DBGrid1DblClick();
    EXPECT_EQ(shown, (QStringList{S("TjcjzdForm"), S("TlhjzForm")}));
    const CheckoutBillRow b = ReadCheckoutBill(db(), billNo).value();
    EXPECT_EQ(b.settlementState, S("已结帐"));
    EXPECT_EQ(b.payMethod, S("代金券"));
    EXPECT_EQ(b.voucher, Y("80"));
    EXPECT_EQ(b.countCard, Y("10"));
    // Two uses less the one for this bill. The cancelled attempt before it took none.
    EXPECT_EQ(usesLeft(S("K1"), S("101")), 1);
    ASSERT_EQ(w->shownBills().size(), 1);
    EXPECT_NE(w->shownBills().text(0, S("帐单号")), billNo);
}

// The member's notice after a combined payment: the window shows once what
// the gateway made of it, and the bill stays booked.
TEST_F(CombinedWindowTest, TheMembersNoticeIsShownOnceAfterTheBooking)
{
    member(S("V1"), S("储值卡"), Y("500"));
    TestGateway gw;
    // The gateway answers its one request with a refusal. The booking must stand regardless, and
    // the stored SMS balance of 20 must not be lowered for a message that was not sent.
    gw.setReplies({TestGateway::xml(S("余额不足"))});
    SmsGatewayState &sms = SmsGateway();
    sms.url = gw.url();
    sms.onConsume = true;
    sms.loginState = kSmsLoggedIn;
    sms.balance = S("20");
    const PreparedCheckout p = open(bill(S("A1"), "0", "100", {}, S("V1")));
    cashier->Prepare(p);
    drive({{S("TlhjzForm"), [&](QDialog *) {
                combined->CheckBox1->click();   // all in cash
                combined->CheckBox6->setChecked(false);
                // Cleared just before the confirm click, so that the count below covers only
                // messages from the booking onwards.
                prompts.clear();
                prompts.answers = {true};
                combined->BitBtn3->click();
            }}});
    cashier->BitBtn2->click();
    // This local count hides the fixture's list of the same name. Adding the comparison result
    // counts the exact matches, so a notice shown twice gives 2 and fails.
    int shown = 0;
    for (const auto &m : prompts.messages)
        shown += m.text == S("余额不足！");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(gw.requests().size(), 1u);
    EXPECT_EQ(sms.balance, S("20"));
    EXPECT_TRUE(ReadCheckoutBill(db(), S("ZD202612210001")).has_value());
    combined->CheckBox6->setChecked(true);
    // The gateway state is global and its address points at the local server that ends with this
    // test. Left as it is, later bookings would try to send notices there.
    SmsGateway() = SmsGatewayState{};
}
