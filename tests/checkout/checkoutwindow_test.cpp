// Court checkouts through the real windows: the board's commands open the
// cashier window on the pre-bill, the operator pays, and 直接结帐 stores the
// bill, ends the open bill, frees the court and shows the till receipt. The
// bills are opened through the front-desk rules.
#include "../sms/testgateway.h"
#include "board/forms/tmainform.h"
#include "cashierwindowfixture.h"
#include "checkedoutbills.h"
#include "checkout/countcardlines.h"
#include "checkout/forms/cashierslots.h"
#include "checkout/forms/tsyjzform.h"
#include "checkout/worktables.h"
#include "data/session.h"
#include "frontdesk/billlines.h"
#include "frontdesk/opencourt.h"
#include "members/countrecharge.h"
#include "members/memberfixture.h"
#include "reports/forms/tzembpreview.h"
#include "settings/companyinfo.h"
#include "settings/countcards.h"
#include "settings/membersettings.h"
#include "sms/smsgateway.h"
#include "ui/formregistry.h"
#include "ui/handoffs.h"
#include "ui/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

// Lets GoogleTest print a QString as text when an assertion fails. It is found by
// argument-dependent lookup, so it has to stay in the global namespace with QString and not move
// into the unnamed one below.
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }
using CheckedOutBills::GoodsLine;

// Drives the real board and cashier windows. The prompts object of the base records each message
// and supplies the answers to questions, so answers have to be queued before the click that asks.
class CheckoutWindowTest : public CashierWindowFixture {
protected:
    void SetUp() override
    {
        CashierWindowFixture::SetUp();
        main = Forms::get<TmainForm>();
        // Starts with no court picked; a test picks one through clickCourt or by setting
        // CurrentItem itself.
        main->CurrentItem.clear();
        cashier = Forms::get<TsyjzForm>();
        cashier->CheckBox1->setChecked(true);
    }
    // the walk-in bill of the examples: 163.50 on A2, a deposit of 20
    QString openBill(const QString &court = QStringLiteral("A2"), const QString &memberNo = {},
                     Money deposit = Money::fromYuan(20))
    {
        CheckedOutBills::Checkout c;
        c.courtNo = court;
        c.deposit = deposit;
        c.courtFee = Money::fromYuan(120);
        c.memberNo = memberNo;
        // 120 + 3 x 12 + 2 x 3.75 = 163.50. Only item 101 is stock-tracked. The time is left
        // unset, so the bill is opened on the clock as the fixture has it.
        c.goods = {{S("101"), S("红双喜乒乓球"), Money::fromYuan(12), 3, true},
                   {S("102"), S("矿泉水"), *Money::parse(S("3.75")), 2, false}};
        return CheckedOutBills::OpenWithLines(db(), c);
    }
    void clickCourt(const QString &courtNo)
    {
        // Bills are opened through the rules, behind the board's back, so the board is rebuilt
        // before the court is looked up and its state read.
        main->RebuildCourtBoard();
        int row = 0;
        QListWidget *view = main->FindCourt(courtNo, &row);
        // A failed ASSERT leaves only this helper; the calling test runs on without a picked
        // court.
        ASSERT_TRUE(view);
        view->setCurrentRow(row);
        main->NewListViewClick(view);
    }
    int icon(const QString &courtNo)
    {
        int row = 0;
        QListWidget *view = main->FindCourt(courtNo, &row);
        // -99 marks a court that is not on the board, so it cannot be taken for the 0 that a free
        // court shows.
        return view ? view->item(row)->data(Qt::UserRole).toInt() : -99;
    }
    // Triggers the command; `step` acts in the cashier window as the operator
    // would. Whether the cashier window was shown.
    bool checkout(QAction *command, std::function<void()> step)
    {
        bool shown = false;
        // Replaces the blocking modal loop: the runner shows the window, lets the step act and
        // hands back the window's result. The captures by reference hold because trigger() returns
        // only after all that is done.
        SetModalRunner([&](QDialog *d) {
            EXPECT_EQ(d, cashier);
            if (d != cashier)
                return 0;
            shown = true;
            // The same cashier window serves each checkout, so an earlier result is cleared first.
            // A step that does not book then ends as a cancelled window.
            d->setResult(QDialog::Rejected);
            d->show();
            // Without an active window QApplication::focusWidget() would be null, and the steps
            // check where the focus is.
            QApplication::setActiveWindow(d);
            step();
            const int result = d->result();
            d->hide();
            return result;
        });
        command->trigger();
        // Removes the runner, which refers to this function's locals and must not outlive them.
        SetModalRunner({});
        return shown;
    }
    void type(QLineEdit *e, const char *text)
    {
        // Empties the box before typing, so an empty text means a cleared box and not one left as
        // it was.
        e->setFocus();
        e->selectAll();
        e->del();
        // Chinese is typed a character at a time (keyClicks takes ASCII only)
        for (const QChar ch : QString::fromUtf8(text))
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // confirms 确定要结帐吗？ and books
    void book()
    {
        // The answer is queued first because the click asks the question and carries out the
        // booking before it returns.
        prompts.answers.push_back(true);
        cashier->BitBtn1->click();
    }
    Row bill(const QString &billNo = QStringLiteral("ZD202612210001"))
    {
        const auto r = db().queryOne(S("select * from [结帐单] where [帐单号]=:b"), {{S("b"), billNo}});
        EXPECT_TRUE(r) << billNo.toStdString();
        // A missing bill is recorded as a failure and an empty row returned, so the caller can go
        // on without dereferencing an empty optional.
        return r ? *r : Row({}, {});
    }
    QString courtState(const QString &court)
    {
        return one(S("select [状态] from [包间信息] where [场地编号]=:c"), {{S("c"), court}}).toString();
    }
    const Report::PageModel *receipt()
    {
        // Takes the last open preview. When a list was printed before the booking, two are open
        // and this gives the later one, the receipt.
        const auto open = TZembPreview::openPreviews();
        return open.isEmpty() ? nullptr : &open.last()->model();
    }

    TmainForm *main = nullptr;
    TsyjzForm *cashier = nullptr;
};
}

TEST_F(CheckoutWindowTest, AWalkInPaysCashFromTheBoardToTheStoredBillTheFreeCourtAndTheReceipt)
{
    const QString openNo = openBill();
    clickCourt(S("A2"));
    ASSERT_EQ(courtState(S("A2")), S("占用"));
    // 163.50 less the deposit of 20 leaves 143.50 due, and 150 tendered gives 6.50 change. The
    // window already shows the bill's number before anything is stored.
    const bool shown = checkout(main->N27, [this] {
        EXPECT_EQ(cashier->Label17->text(), S("ZD202612210001"));
        EXPECT_EQ(cashier->Label18->text(), S("A2"));
        EXPECT_EQ(cashier->Label20->text(), S("163.50"));
        EXPECT_EQ(cashier->Label26->text(), S("20.00"));
        EXPECT_EQ(cashier->CurrencyEdit1->text(), S("143.50"));
        EXPECT_EQ(QApplication::focusWidget(), cashier->CurrencyEdit2);
        QTest::keyClicks(cashier->CurrencyEdit2, S("150"));   // typed over what the box holds
        EXPECT_EQ(cashier->Label28->text(), S("6.50"));
        type(cashier->Edit2, " 常客 ");
        book();
        // The window closes itself only after a successful booking, so visibility tells a booked
        // checkout from a refused one throughout these tests.
        EXPECT_FALSE(cashier->isVisible());
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(prompts.questions, (std::vector<QString>{S("确定要结帐吗？")}));
    // the bill as stored
    const Row b = bill();
    // Money is stored as whole ten-thousandths: 163.50 is 1635000 and the deposit of 20 is 200000.
    // The cash column is the due plus the deposit, not the 150 handed over.
    const struct {
        const char *column;
        QVariant value;
    } columns[] = {
        {"场地号", S("A2")},
        {"押金", 200000},
        {"消费金额", 1635000},
        {"优惠金额", 0},
        {"实收金额", 1635000},
        {"签单/抹零", 0},
        {"签单人", S("*")},
        {"收款方式", S("现金")},
        {"现金", 1635000},
        {"储值卡", 0},
        {"收款时间", S("2026-12-21 10:00:00")},
        {"收款人", S("超级用户")},
        {"结帐状态", S("已结帐")},
        {"当前状态", S("已离场")},
        {"信用卡号", S("*")},
        {"会员编号", S("*")},
        {"会员姓名", S("*")},
        {"结帐备注", S("常客")},
    };
    // Both sides are compared as text, so numbers and strings can share one table.
    for (const auto &c : columns)
        EXPECT_EQ(b.value(S(c.column)).toString(), c.value.toString()) << c.column;
    const RowSet lines =
        db().query(S("select [消费项目],[应收金额],[消费数量] from [结帐清单] where [帐单号]='ZD202612210001' "
                     "order by rowid"));
    // Rows come back in the order they were inserted, which has to match the order in which the
    // lines were added.
    EXPECT_EQ(lines.texts(S("消费项目")), (QStringList{S("场租费"), S("红双喜乒乓球"), S("矿泉水")}));
    EXPECT_EQ(lines.money(1, S("应收金额")), Money::fromYuan(36));
    // the open bill is gone, the court free on the board, the stock taken
    EXPECT_EQ(one(S("select count(*) from [顾客开单] where [帐单号]=:b"), {{S("b"), openNo}}).toInt(), 0);
    EXPECT_EQ(one(S("select count(*) from [顾客消费] where [帐单号]=:b"), {{S("b"), openNo}}).toInt(), 0);
    EXPECT_EQ(courtState(S("A2")), S("可供"));
    EXPECT_EQ(icon(S("A2")), 0);
    EXPECT_EQ(one(S("select [当前库存] from [商品信息] where [项目编码]='101'")).toDouble(), -3);
    // the receipt of the bill just booked
    const Report::PageModel *m = receipt();
    ASSERT_TRUE(m);
    EXPECT_DOUBLE_EQ(m->paper.height(), 94);
    QStringList texts = m->texts();
    // Drops blank cells, so the list below holds only what can be read on the receipt, in page
    // order.
    texts.removeAll(QString());
    // The receipt's 实收 is 143.50, the amount after the deposit, whereas the stored 实收金额 is the
    // full 163.50. Each line ends with its partner, "*" when there is none.
    EXPECT_EQ(texts,
              (QStringList{S("飞燕乒乓球馆"),
                           S("收银时间：26-12-21 10:00"),
                           S("结帐单号：ZD202612210001"),
                           S("收 银 员：超级用户"),
                           S("宾客姓名：普通宾客"),
                           S("场地"),
                           S("消费项目"),
                           S("金额"),
                           S("陪练"),
                           S("A2"),
                           S("场租费"),
                           S("120.00"),
                           S("*"),
                           S("A2"),
                           S("红双喜乒乓球"),
                           S("36.00"),
                           S("*"),
                           S("A2"),
                           S("矿泉水"),
                           S("7.50"),
                           S("*"),
                           S("合计：163.50"),
                           S("押金：20.00"),
                           S("优惠：0.00"),
                           S("实收：143.50"),
                           S("谢谢光临，欢迎再次惠顾！"),
                           S("电话：0571-888"),
                           S("地址：文一路1号")}));
}

TEST_F(CheckoutWindowTest, TheCommandsRefuseWithoutAnOccupiedCourt)
{
    CheckedOutBills::EnsureCourt(db(), S("A1"));
    // A2 is occupied but not picked, so the commands must judge the picked court and not whether
    // some open bill exists.
    openBill();
    const struct {
        const char *court;
        const char *message;
    } cases[] = {{"", "请选择要结帐的宾客！"}, {"A1", "不能对处于非占用状态的场地进行此项操作！"}};
    for (const auto &c : cases)
        for (QAction *command : {main->ToolButton3, main->N34}) {
            prompts.clear();
            main->RebuildCourtBoard();
            // Sets the picked court directly, without a click, which also allows the empty choice
            // that no click on the board could give.
            main->CurrentItem = S(c.court);
            // The step is empty because the cashier window must not appear; the refusal comes from
            // the command itself.
            EXPECT_FALSE(checkout(command, [] {}));
            ASSERT_EQ(prompts.messages.size(), 1u) << c.court;
            EXPECT_EQ(prompts.last(), S(c.message));
            EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
        }
    EXPECT_EQ(count(S("结帐单")), 0);
}

// A refused amount leaves the window open with the focus in the payment box, so the same window
// can be corrected and booked at the end of the test.
TEST_F(CheckoutWindowTest, TooLittleOrBadCashIsRefusedAndNothingIsBooked)
{
    openBill();
    clickCourt(S("A2"));
    checkout(main->ToolButton3, [this] {
        // One cent below the due of 143.50, an empty box, which is refused as too little, and a
        // lone point, which is not a number and has its own message.
        const struct {
            const char *typed;
            const char *message;
        } cases[] = {
            {"143.49", "付款金额不足，不能结帐！"}, {"", "付款金额不足，不能结帐！"}, {".", "'.'不是有效的数值！"}};
        for (const auto &c : cases) {
            prompts.clear();
            type(cashier->CurrencyEdit2, c.typed);
            book();
            // Two messages, the question and then the refusal: the amount is checked only after
            // the operator has confirmed.
            ASSERT_EQ(prompts.messages.size(), 2u) << c.typed;
            EXPECT_EQ(prompts.last(), S(c.message)) << c.typed;
            EXPECT_EQ(QApplication::focusWidget(), cashier->CurrencyEdit2) << c.typed;
            EXPECT_TRUE(cashier->isVisible());
        }
        // Cancel of the question books nothing either
        prompts.answers.push_back(false);
        // The amount is now sufficient, so the answer to the question is the only thing that stops
        // this booking.
        type(cashier->CurrencyEdit2, "143.5");
        cashier->BitBtn1->click();
        EXPECT_TRUE(cashier->isVisible());
        EXPECT_EQ(count(S("结帐单")), 0);
        // an amount equal to the due is paid
        book();
        EXPECT_FALSE(cashier->isVisible());
    });
    // 143.50 tendered plus the deposit of 20.
    EXPECT_EQ(bill().money(S("现金")), *Money::parse(S("163.50")));
    EXPECT_EQ(count(S("顾客开单")), 0);
}

TEST_F(CheckoutWindowTest, TheStateBoxesBookOnAccountFreeAndCancelledBills)
{
    TestMembers::add(db(), [] {
        MemberInput in = TestMembers::bare(S("M001"), S("张三"));
        // A 折扣卡 pays in cash, hence 现金 for all three cases. Points are switched on for the member
        // and in the settings, so the zero points at the end come from the unpaid state.
        in.cardType = S("折扣卡");
        in.earnPoints = true;
        return in;
    }());
    SaveMemberSettings(db(), {true, S("10"), false, S("1"), false, S("0")});
    const struct {
        // A pointer to member names the box to tick, so the table can be written without an
        // instance and applied to the cashier window in the loop.
        QCheckBox *TsyjzForm::*box;
        const char *memberNo;
        const char *state;
        const char *payMethod;
    } cases[] = {
        {&TsyjzForm::CheckBox3, "", "免费", "现金"},
        {&TsyjzForm::CheckBox4, "", "退单", "现金"},
        {&TsyjzForm::CheckBox2, "M001", "挂帐", "现金"},
    };
    int n = 0;
    for (const auto &c : cases) {
        const QString court = S("B") + QString::number(++n);
        openBill(court, S(c.memberNo));
        clickCourt(court);
        prompts.clear();
        checkout(main->N27, [&] {
            // An amount is typed before the box is ticked. Ticking must bring the due to 0.00, and
            // the 10 must not reach the stored cash.
            type(cashier->CurrencyEdit2, "10");
            QTest::mouseClick(cashier->*c.box, Qt::LeftButton);
            EXPECT_EQ(cashier->CurrencyEdit1->text(), S("0.00"));
            book();
        });
        // Each case books one bill, so the numbers run on from ZD202612210001.
        const QString billNo = S("ZD2026122100") + QString::number(n).rightJustified(2, QLatin1Char('0'));
        const Row b = bill(billNo);
        EXPECT_EQ(b.text(S("结帐状态")), S(c.state));
        EXPECT_EQ(b.text(S("收款方式")), S(c.payMethod));
        for (const char *zero : {"押金", "实收金额", "现金", "储值卡"})
            EXPECT_EQ(b.integer(S(zero)), 0) << c.state << ' ' << zero;
        // The consumption stays on record in full although nothing was taken.
        EXPECT_EQ(b.integer(S("消费金额")), 1635000) << c.state;
        EXPECT_EQ(courtState(court), S("可供")) << c.state;
        EXPECT_EQ(one(S("select count(*) from [结帐清单] where [帐单号]=:b"), {{S("b"), billNo}}).toInt(), 3);
    }
    // a bill left on account gives the member no spend and no points
    const Member m = *FindMember(db(), S("M001"));
    EXPECT_EQ(m.totalConsumed, Money());
    EXPECT_EQ(m.points, 0);
}

TEST_F(CheckoutWindowTest, OnlyAMembersBillCanBeLeftOnAccount)
{
    openBill();
    clickCourt(S("A2"));
    checkout(main->N27, [this] {
        QTest::mouseClick(cashier->CheckBox2, Qt::LeftButton);
        // Refused after the confirmation, with the focus moved to the member box, as a bill on
        // account needs somebody to owe it.
        book();
        EXPECT_EQ(prompts.last(), S("请输入要挂帐的会员编号后再选择挂帐！"));
        EXPECT_EQ(QApplication::focusWidget(), cashier->Edit1);
        EXPECT_TRUE(cashier->isVisible());
    });
    EXPECT_EQ(count(S("结帐单")), 0);
    EXPECT_EQ(courtState(S("A2")), S("占用"));
}

TEST_F(CheckoutWindowTest, AStoredValueMemberPaysFromTheCardAndEarnsSpendAndPoints)
{
    TestMembers::add(db(), [] {
        MemberInput in = TestMembers::bare(S("M001"), S("张三"));
        in.earnPoints = true;
        return in;
    }());
    TestMembers::setBalance(db(), S("M001"), Money::fromYuan(500));
    SaveMemberSettings(db(), {true, S("10"), false, S("1"), false, S("0")});
    // Opened without a deposit, so the card has to pay the whole 163.50.
    openBill(S("A2"), S("M001"), Money());
    clickCourt(S("A2"));
    checkout(main->N27, [this] {
        EXPECT_EQ(cashier->Label21->text(), S("张三(储值卡)"));
        EXPECT_EQ(cashier->Label8->text(), S("卡内余额："));
        EXPECT_EQ(cashier->Label23->text(), S("500.00"));
        EXPECT_EQ(cashier->Label14->text(), S("扣除储值："));
        // The payment box is filled with the due and locked: a card is charged exactly that, so
        // there is nothing to type and no change.
        EXPECT_EQ(cashier->CurrencyEdit2->text(), S("163.50"));
        EXPECT_TRUE(cashier->CurrencyEdit2->isReadOnly());
        EXPECT_FALSE(cashier->Edit1->isEnabled());
        EXPECT_FALSE(cashier->Panel5->isHidden());
        // the printed list shows the balance before the booking
        cashier->BitBtn3->click();
        // An ASSERT inside the step returns only from the lambda; the checks after the checkout
        // still run.
        ASSERT_TRUE(receipt());
        EXPECT_TRUE(receipt()->find(S("卡内余额：500.00")));
        book();
    });
    const Row b = bill();
    EXPECT_EQ(b.text(S("收款方式")), S("储值卡"));
    EXPECT_EQ(b.money(S("储值卡")), *Money::parse(S("163.50")));
    EXPECT_EQ(b.integer(S("现金")), 0);
    EXPECT_EQ(b.text(S("会员编号")), S("M001"));
    EXPECT_EQ(b.text(S("会员姓名")), S("张三(储值卡)"));
    const Member m = *FindMember(db(), S("M001"));
    // 500 - 163.50 = 336.50 on the card, and 163.50 at 10 a point gives 16 points.
    EXPECT_EQ(m.balance, *Money::parse(S("336.50")));
    EXPECT_EQ(m.totalConsumed, *Money::parse(S("163.50")));
    EXPECT_EQ(m.points, 16);
    // The newest preview now belongs to the booking, so its balance is the one after the
    // deduction, unlike the list printed above.
    const Report::PageModel *r = receipt();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->find(S("卡内余额：336.50")));
    EXPECT_TRUE(r->find(S("宾客姓名：张三(储值卡)")));
    EXPECT_TRUE(r->find(S("实收：163.50")));
}

TEST_F(CheckoutWindowTest, ABalanceLoweredBeforeTheBookingAsksForARechargeAndBooksNothing)
{
    TestMembers::add(db(), TestMembers::bare(S("M001"), S("张三")));
    TestMembers::setBalance(db(), S("M001"), Money::fromYuan(200));
    openBill(S("A2"), S("M001"), Money());
    clickCourt(S("A2"));
    // The hand-off is shared by the whole program, so it is kept here and put back after the
    // checkout. The replacement refers to locals of this test.
    const auto recharge = HandOffs::rechargeFromCheckout;
    QStringList asked;
    // Plays the recharge window: it notes what it was given, raises the stored balance and returns
    // the new value. An empty optional would be the other possible answer.
    HandOffs::rechargeFromCheckout = [&](const QString &no, const QString &caption,
                                         const QString &balance) -> std::optional<Money> {
        asked << no << caption << balance;
        TestMembers::setBalance(db(), no, Money::fromYuan(1000));   // as the recharge window books it
        return Money::fromYuan(1000);
    };
    checkout(main->N27, [this] {
        EXPECT_EQ(cashier->Label23->text(), S("200.00"));
        // another checkout of the same card while this one is open
        CheckedOutBills::Checkout other;
        // Booked while the cashier window is open: the card drops from 200 to 100, below the
        // 163.50 due, while the window still shows 200.00.
        other.courtNo = S("C1");
        other.memberNo = S("M001");
        other.courtFee = Money::fromYuan(100);
        CheckedOutBills::Book(db(), other);
        ASSERT_EQ(FindMember(db(), S("M001"))->balance, Money::fromYuan(100));
        prompts.clear();
        // Answers are used in the order of the questions: yes to the checkout, no to the recharge.
        prompts.answers = {true, false};   // book; no recharge
        cashier->BitBtn1->click();
        EXPECT_EQ(prompts.questions,
                  (std::vector<QString>{S("确定要结帐吗？"), S("储值卡余额不足，不能结帐，要充值吗？")}));
        EXPECT_TRUE(cashier->isVisible());
        // The open bill left is A2's own; C1's ended with the other booking.
        EXPECT_EQ(count(S("顾客开单")), 1);
        // with the recharge the card shows the new balance and books at the next try
        prompts.answers = {true, true};
        // Accepting the recharge refreshes the balance shown but does not book. The operator has
        // to confirm the checkout once more.
        cashier->BitBtn1->click();
        EXPECT_EQ(cashier->Label23->text(), S("1000.00"));
        EXPECT_TRUE(cashier->isVisible());
        book();
        EXPECT_FALSE(cashier->isVisible());
    });
    HandOffs::rechargeFromCheckout = recharge;
    // Asked once only, as the first offer was declined. It is given the balance shown in the
    // window, 200.00, and not the 100 then on file.
    EXPECT_EQ(asked, (QStringList{S("M001"), S("张三(储值卡)"), S("200.00")}));
    EXPECT_EQ(FindMember(db(), S("M001"))->balance, *Money::parse(S("836.50")));
    // The other checkout took number 0001 in the meantime, so this bill is stored as 0002: the
    // number is settled at booking.
    EXPECT_EQ(bill(S("ZD202612210002")).money(S("储值卡")), *Money::parse(S("163.50")));
}

TEST_F(CheckoutWindowTest, AMemberEnteredAtTheCashierIsAcceptedOnlyAsMemberAcceptanceSays)
{
    TestMembers::add(db(), [] {
        MemberInput in = TestMembers::bare(S("M002"), S("李四"));
        in.password = in.passwordAgain = S("8888");
        return in;
    }());
    TestMembers::setBalance(db(), S("M002"), Money::fromYuan(300));
    TestMembers::add(db(), TestMembers::bare(S("M003"), S("王五")));
    // The member is added first and then disabled through an edit, so the refusal is about the
    // card's state and not about a missing member.
    TestMembers::edit(db(), S("M003"), [](MemberInput &in) { in.state = S("停用"); });
    openBill();
    clickCourt(S("A2"));
    const auto ask = HandOffs::askMemberPassword;
    QStringList prompted;
    bool accept = false;
    // Answers with the current value of accept, which the step changes between its two attempts,
    // and records each number asked for.
    HandOffs::askMemberPassword = [&](const QString &no, const QString &) {
        prompted << no;
        return accept;
    };
    checkout(main->N27, [&] {
        const struct {
            const char *typed;
            const char *message;
        } refusals[] = {{"M999", "没有此会员，请查看会员输入是否有误！"}, {"M003", "此会员卡已经停用！"}};
        // Both refusals come before any password prompt. They leave an empty, enabled and focused
        // box and a walk-in guest, ready for another number.
        for (const auto &r : refusals) {
            prompts.clear();
            type(cashier->Edit1, r.typed);
            QTest::keyClick(cashier->Edit1, Qt::Key_Return);
            EXPECT_EQ(prompts.last(), S(r.message));
            EXPECT_TRUE(cashier->Edit1->text().isEmpty());
            EXPECT_TRUE(cashier->Edit1->isEnabled());
            EXPECT_EQ(QApplication::focusWidget(), cashier->Edit1);
            EXPECT_EQ(cashier->Label21->text(), S("普通宾客"));
        }
        // a declined password leaves a walk-in guest
        prompts.clear();
        // The blanks around the number must be trimmed: the prompt is recorded as plain M002.
        type(cashier->Edit1, " M002 ");
        QTest::keyClick(cashier->Edit1, Qt::Key_Return);
        // Declining shows no message. The box reads 普通宾客 and the guest pays in person again.
        EXPECT_EQ(cashier->Edit1->text(), S("普通宾客"));
        EXPECT_EQ(cashier->Label14->text(), S("宾客支付："));
        EXPECT_FALSE(cashier->Panel5->isHidden());   // the member's photo panel stays
        EXPECT_TRUE(prompts.messages.empty());
        // a click in the box empties it; the accepted card pays from its value
        QTest::mouseClick(cashier->Edit1, Qt::LeftButton);
        EXPECT_TRUE(cashier->Edit1->text().isEmpty());
        accept = true;
        type(cashier->Edit1, " M002 ");
        QTest::keyClick(cashier->Edit1, Qt::Key_Return);
        EXPECT_FALSE(cashier->Edit1->isEnabled());
        EXPECT_EQ(cashier->Label21->text(), S("李四(储值卡)"));
        EXPECT_EQ(cashier->Label23->text(), S("300.00"));
        EXPECT_EQ(cashier->Label14->text(), S("扣除储值："));
        // 163.50 less the deposit of 20, charged to the card, which leaves 300 - 143.50 = 156.50.
        EXPECT_EQ(cashier->CurrencyEdit2->text(), S("143.50"));
        EXPECT_EQ(cashier->Label28->text(), S("0.00"));
        book();
    });
    HandOffs::askMemberPassword = ask;
    // Two prompts, one declined and one accepted; the unknown and the disabled number never got
    // that far.
    EXPECT_EQ(prompted, (QStringList{S("M002"), S("M002")}));
    EXPECT_EQ(bill().text(S("会员编号")), S("M002"));
    EXPECT_EQ(FindMember(db(), S("M002"))->balance, *Money::parse(S("156.50")));
}

TEST_F(CheckoutWindowTest, ARefusedPasswordOpensAWalkInBillWithTheMembersPhotoPanel)
{
    TestMembers::add(db(), [] {
        MemberInput in = TestMembers::bare(S("M002"), S("李四"));
        in.password = in.passwordAgain = S("8888");
        return in;
    }());
    TestMembers::setBalance(db(), S("M002"), Money::fromYuan(300));
    // Here the member is already on the open bill, so the password is asked for while the checkout
    // is being opened and not after typing in the cashier window.
    openBill(S("A2"), S("M002"));
    clickCourt(S("A2"));
    const auto ask = HandOffs::askMemberPassword;
    QStringList prompted;
    HandOffs::askMemberPassword = [&](const QString &no, const QString &) {
        prompted << no;
        return false;   // a wrong password, or the prompt cancelled
    };
    // The step only looks and does not book, so the checkout ends as cancelled and no bill may be
    // stored.
    EXPECT_TRUE(checkout(main->N27, [this] {
        EXPECT_EQ(cashier->Edit1->text(), S("普通宾客"));
        EXPECT_TRUE(cashier->Edit1->isEnabled());
        EXPECT_EQ(cashier->Label21->text(), S("普通宾客"));
        EXPECT_EQ(cashier->Label14->text(), S("宾客支付："));
        EXPECT_FALSE(cashier->Panel5->isHidden());   // the member was found: the photo panel shows
    }));
    HandOffs::askMemberPassword = ask;
    EXPECT_EQ(prompted, QStringList{S("M002")});
    EXPECT_EQ(count(S("结帐单")), 0);
    // a walk-in bill shows no photo panel
    openBill(S("A3"));
    clickCourt(S("A3"));
    // The same window was last seen with the panel showing, so opening it for a walk-in has to
    // hide it again.
    EXPECT_TRUE(checkout(main->N27, [this] { EXPECT_TRUE(cashier->Panel5->isHidden()); }));
}

TEST_F(CheckoutWindowTest, OneCourtOfABillOrTheWholeBillOverItsCourts)
{
    for (const char *c : {"A1", "A2", "A3"})
        CheckedOutBills::EnsureCourt(db(), S(c));
    OpeningRequest open;
    open.courts = {{S("A1"), S("标准场")}, {S("A2"), S("标准场")}, {S("A3"), S("标准场")}};
    // The deposit of 50 belongs to A1. A2 checked out alone therefore shows none, and the rest of
    // the bill still has it.
    open.mainCourt = S("A1");
    open.deposit = Money::fromYuan(50);
    const QString billNo = OpenCourts(db(), open).billNo;
    for (const char *c : {"A1", "A2", "A3"})
        AddGoodsLine(db(), billNo, S(c), S("abc123"), S("场租费"), Money::fromYuan(30), 1, BillText::kFixedPrice);
    // 分拆结帐 on A2: that court's line, no deposit, the others stay open
    clickCourt(S("A2"));
    checkout(main->N34, [this] {
        EXPECT_EQ(cashier->Label18->text(), S("A2"));
        EXPECT_EQ(cashier->Label20->text(), S("30.00"));
        EXPECT_EQ(cashier->Label26->text(), S("0.00"));
        type(cashier->CurrencyEdit2, "30");
        book();
    });
    EXPECT_EQ(courtState(S("A2")), S("可供"));
    EXPECT_EQ(courtState(S("A1")), S("占用"));
    EXPECT_EQ(one(S("select count(*) from [顾客开单] where [帐单号]=:b"), {{S("b"), billNo}}).toInt(), 2);
    // 宾客结帐 on A3: the rest of the bill over both courts
    clickCourt(S("A3"));
    checkout(main->N27, [this] {
        EXPECT_EQ(cashier->Label18->text(), S("多个场地"));
        // Picked from A3, the checkout covers A1 as well: 2 x 30 = 60, less A1's deposit of 50,
        // leaves 10 to pay.
        EXPECT_EQ(cashier->Panel9->text(), S("多个场地 消费清单  合计：60.00"));
        EXPECT_EQ(cashier->Label26->text(), S("50.00"));
        EXPECT_EQ(cashier->CurrencyEdit1->text(), S("10.00"));
        type(cashier->CurrencyEdit2, "10");
        book();
    });
    for (const char *c : {"A1", "A2", "A3"}) {
        EXPECT_EQ(courtState(S(c)), S("可供")) << c;
        EXPECT_EQ(icon(S(c)), 0) << c;
    }
    EXPECT_EQ(count(S("顾客开单")), 0);
    // The paid amount includes the deposit: 10 in cash plus 50.
    EXPECT_EQ(bill(S("ZD202612210002")).money(S("实收金额")), Money::fromYuan(60));
}

TEST_F(CheckoutWindowTest, ACountCardMembersLinesGoToTheCountCardSlotWhenItIsFilled)
{
    ClearCountCardWork(db());
    // The card type takes its items from the work table, so that is cleared and filled before the
    // type is saved. Item 101 is the only one covered.
    AddCountCardWorkItem(db(), S("101"), S("红双喜乒乓球"), 10, 1);
    SaveCountCardType(db(), {S("T10"), S("十次卡"), Money::fromYuan(100)}, true);
    TestMembers::add(db(), [] {
        MemberInput in = TestMembers::bare(S("C001"), S("赵六"));
        in.cardType = S("十次卡");
        return in;
    }());
    // For a count card the balance field holds uses and not money, which is why the cashier window
    // shows 7 and not 7.00.
    TestMembers::setBalance(db(), S("C001"), Money::fromYuan(7));   // uses left
    // With an empty slot or unconfirmed lines the checkout goes on to the cashier. Once the lines
    // were confirmed, the cashier must stay away whether the rest was cancelled or booked.
    const struct {
        bool slot;
        CountCardOutcome slotOutcome;
        bool cashierShown;
    } cases[] = {{false, CountCardOutcome::NotConfirmed, true},
                 {true, CountCardOutcome::NotConfirmed, true},
                 {true, CountCardOutcome::Cancelled, false},   // confirmed lines: never the cashier
                 {true, CountCardOutcome::Booked, false}};
    // the program's own count-card lines are put back at the end
    const auto installed = CashierSlots::countCardLines;
    int n = 0;
    for (const auto &c : cases) {
        const QString court = S("K") + QString::number(++n);
        openBill(court, S("C001"));
        clickCourt(court);
        int offered = 0;
        // Emptied in each round, because otherwise the program's own handler would answer in the
        // case that needs none.
        CashierSlots::countCardLines = {};
        if (c.slot)
            CashierSlots::countCardLines = [&](TsyjzForm &w) {
                ++offered;
                EXPECT_TRUE(w.checkout().countCardOffered);
                // One of the bill's three lines, as the court fee and the water are not on the
                // card.
                EXPECT_EQ(CountCardCheckoutLines(db()).size(), 1);   // the balls the card covers
                return c.slotOutcome;
            };
        // These checks run only in the rounds where the cashier is shown; in the others the step
        // is not called at all.
        const bool shown = checkout(main->N27, [this] {
            EXPECT_EQ(cashier->Label21->text(), S("赵六(十次卡)"));
            EXPECT_EQ(cashier->Label8->text(), S("  卡次数："));
            EXPECT_EQ(cashier->Label23->text(), S("7"));
            EXPECT_EQ(cashier->Label14->text(), S("宾客支付："));
            EXPECT_FALSE(cashier->CurrencyEdit2->isReadOnly());
        });
        CashierSlots::countCardLines = installed;
        EXPECT_EQ(shown, c.cashierShown) << n;
        EXPECT_EQ(offered, c.slot ? 1 : 0) << n;
    }
    // The slot merely returns an outcome here, Booked included, and writes nothing, so no bill may
    // appear.
    EXPECT_EQ(count(S("结帐单")), 0);
}

TEST_F(CheckoutWindowTest, ConfirmedCountCardLinesGoToTheCombinedPaymentAndNeverBackToTheCashier)
{
    ClearCountCardWork(db());
    AddCountCardWorkItem(db(), S("101"), S("红双喜乒乓球"), 10, 1);
    SaveCountCardType(db(), {S("T10"), S("十次卡"), Money::fromYuan(100)}, true);
    TestMembers::add(db(), [] {
        MemberInput in = TestMembers::bare(S("C001"), S("赵六"));
        in.cardType = S("十次卡");
        return in;
    }());
    // The recharge has to come before the bills. Its three uses are exactly the quantity of balls
    // on each bill, so one confirmed booking uses up the card.
    BookCountCardRecharge(db(), {S("C001"), Money::fromYuan(300)});   // three uses of the balls
    const auto usesLeft = [this] { return CountUsesLeft(db(), S("C001"), S("101")); };
    const qint64 usesBefore = usesLeft();
    const int billsBefore = count(S("结帐单"));
    // Only the last case books, so the counts taken above stay valid as the starting point for
    // each round.
    const struct {
        bool confirmLines;
        bool bookCombined;
        QStringList shown;
    } cases[] = {
        {false, false, {S("TjcjzdForm"), S("TsyjzForm")}},   // lines cancelled: the cashier
        {true, false, {S("TjcjzdForm"), S("TlhjzForm")}},    // combined cancelled: nothing more
        {true, true, {S("TjcjzdForm"), S("TlhjzForm")}},
    };
    int n = 0;
    for (const auto &c : cases) {
        const QString court = S("K") + QString::number(++n);
        openBill(court, S("C001"));
        clickCourt(court);
        QStringList shown;
        // Several windows may open in one checkout, so this runner accepts any of them, records
        // their class names in order and acts on each by its kind.
        SetModalRunner([&](QDialog *d) {
            const QString cls = QString::fromLatin1(d->metaObject()->className());
            shown << cls;
            // Makes a window that is left alone count as cancelled, which is how the first case
            // declines the lines.
            d->setResult(QDialog::Rejected);
            d->show();
            QApplication::setActiveWindow(d);
            if (cls == S("TjcjzdForm") && c.confirmLines)
                d->findChild<QPushButton *>(S("BitBtn1"))->click();
            if (cls == S("TlhjzForm")) {
                if (c.bookCombined) {
                    d->findChild<QCheckBox *>(S("CheckBox1"))->click();
                    // Queued just before the click, as the combined payment asks for confirmation
                    // too.
                    prompts.answers.push_back(true);
                    d->findChild<QPushButton *>(S("BitBtn3"))->click();
                } else {
                    // Escape cancels the combined payment. The list of shown windows must then end
                    // here, without the cashier.
                    QTest::keyClick(d, Qt::Key_Escape);
                }
            }
            const int result = d->result();
            d->hide();
            return result;
        });
        main->N27->trigger();
        SetModalRunner({});
        EXPECT_EQ(shown, c.shown) << n;
        EXPECT_EQ(count(S("结帐单")), billsBefore + (c.bookCombined ? 1 : 0)) << n;
        // The uses are taken only by the booking: confirming the lines and then cancelling the
        // payment leaves them as they were.
        EXPECT_EQ(usesLeft(), usesBefore - (c.bookCombined ? 3 : 0)) << n;
        EXPECT_EQ(courtState(court), c.bookCombined ? S("可供") : S("占用")) << n;
    }
}

// The member's notice after a court checkout: whatever the gateway answers,
// the cashier window shows its outcome once after the booking, and the bill
// stays booked.
TEST_F(CheckoutWindowTest, TheMembersNoticeIsShownOnceAfterTheBookingWhateverTheGatewaySays)
{
    TestMembers::add(db(), TestMembers::bare(S("M001"), S("张三")));
    // Enough for all three rounds: 3 x 163.50 = 490.50 of the 500, so no round stops for a
    // recharge.
    TestMembers::setBalance(db(), S("M001"), Money::fromYuan(500));
    const struct {
        QByteArray reply;   // empty: the gateway closes without a word
        const char *shown;
    } cases[] = {
        {TestGateway::xml(S("余额不足")), "余额不足！"},
        {QByteArray(), "error！"},
        {TestGateway::xml(S("操作成功")), "短信发送成功！"},
    };
    int n = 0;
    for (const auto &c : cases) {
        TestGateway gw;
        // One reply for each round, on a fresh gateway, so the count of requests below belongs to
        // this checkout alone.
        gw.setReplies({c.reply});
        SmsGatewayState &sms = SmsGateway();
        sms.url = gw.url();
        sms.onConsume = true;
        sms.loginState = kSmsLoggedIn;
        // Set anew in each round; the balance read after the loop therefore reflects the last case
        // only.
        sms.balance = S("20");
        const QString court = S("A%1").arg(++n);
        openBill(court, S("M001"), Money());
        clickCourt(court);
        prompts.clear();
        checkout(main->N27, [this] { book(); });
        int shown = 0;
        for (const auto &m : prompts.messages)
            shown += m.text == S(c.shown);
        // Exactly one showing, and as the last message, so the notice follows the booking's own
        // prompts and is not repeated.
        EXPECT_EQ(shown, 1) << c.shown;
        EXPECT_EQ(prompts.messages.back().text, S(c.shown)) << c.shown;
        // A single request even when the reply is a failure or empty: the notice is not sent
        // again.
        EXPECT_EQ(gw.requests().size(), 1u) << c.shown;
        EXPECT_EQ(courtState(court), S("可供")) << c.shown;
        // The bills add up over the rounds, one more each time, whatever the gateway answered.
        EXPECT_EQ(one(S("select count(*) from [结帐单] where [会员编号]='M001'")).toInt(), n) << c.shown;
    }
    // The last round's successful message lowers the 20 by one.
    EXPECT_EQ(SmsGateway().balance, S("19"));
    // The gateway state is shared, and its address points at a gateway that is gone by now, so it
    // is reset for the tests that follow.
    SmsGateway() = SmsGatewayState{};
}
