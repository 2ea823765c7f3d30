// The cashier window on a prepared checkout: what it shows, the change, the
// three state boxes, the line discount, the signing, the printed list and the
// keys of its fields. The checkouts are prepared through the checkout rules
// (work table, discount chain, totals).
#include "cashierwindowfixture.h"
#include "checkout/discountchain.h"
#include "checkout/forms/cashierslots.h"
#include "checkout/forms/tjdyhform.h"
#include "checkout/forms/tsyjzform.h"
#include "checkout/prebill.h"
#include "checkout/worktables.h"
#include "checkoutfixture.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "fixture.h"
#include "reports/forms/tzembpreview.h"
#include "settings/checkoutsettings.h"
#include "settings/companyinfo.h"
#include "settings/operators.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>

// readable failures
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }
// The text must parse as an amount, because the result is dereferenced without a check; use this
// for literals only.
Money Y(const char *s) { return *Money::parse(QString::fromUtf8(s)); }

// One bill line as a test writes it. The price stays text until Y turns it into Money, so no
// floating-point value enters the sums.
struct Line {
    const char *court;
    const char *code;
    const char *name;
    const char *price;
    int quantity;
};

// Drives the real window against the test database. A test changes the settings first, calls
// prepare, then works the widgets and compares figures(). A test may prepare several checkouts in
// turn on the same window, and several do so to see what carries over and what is reset.
class CashierWindowTest : public CashierWindowFixture {
protected:
    void SetUp() override
    {
        // The base goes first: it sets up the database, the hall's details and the operator before
        // the window is created.
        CashierWindowFixture::SetUp();
        f = Forms::get<TsyjzForm>();
        f->FormCreate();
    }
    // Settings that alter the totals must be changed before prepare, which works the totals out
    // once. The permission for line discounts can also be changed later.
    void settings(const std::function<void(CheckoutSettingsInput &)> &change) { CheckoutSetup::settings(db(), change); }
    // A walk-in checkout of the lines through the work table, the discount
    // chain and the totals, shown in the window.
    PreparedCheckout prepare(std::initializer_list<Line> lines, const char *deposit = "0")
    {
        // The work table outlives a checkout, so a second prepare in the same test would otherwise
        // add its lines to those of the first.
        ClearCheckoutWork(db());
        Money gross;
        // Incremented before use, so the lines get the ids 101, 102, 103 and so on, distinct
        // within one checkout.
        qint64 id = 100;
        for (const Line &l : lines) {
            CheckoutWorkLine w;
            w.lineId = ++id;
            w.courtNo = S(l.court);
            w.itemCode = S(l.code);
            w.itemName = S(l.name);
            w.unitPrice = Y(l.price);
            w.quantity = l.quantity;
            // Every line starts at rate 1, so 12.00 x 3 is stored as 36.00. Discounts come later,
            // from the totals step or from the window.
            w.amount = DiscountedLineAmount(w.unitPrice, w.quantity, 1);
            w.consumeTime = S("2026-12-21 09:00:00");
            w.enteredBy = Session::kSuperUser;
            AppendCheckoutWorkLine(db(), w);
            gross += w.amount;
        }
        PreparedCheckout c;
        c.checkoutNo = S("ZD202612210001");
        c.openBillNo = S("KD202612210001");
        c.courtNo = S("A2");
        c.enterTime = S("2026-12-21 09:00:00");
        c.gross = gross;
        c.deposit = Y(deposit);
        c.memberNo = S("普通宾客");
        // Must run after all lines are stored and before the window gets the checkout: it fills in
        // the amounts of c that the window then shows.
        ApplyTotals(db(), c, Audience::WalkIn, Money());
        f->Prepare(c);
        // The caller gets its own copy. Changing it does nothing to the window until it is passed
        // to f->Prepare again, as the stored-value tests do.
        return c;
    }
    void show()
    {
        f->show();
        // Focus moves and QApplication::focusWidget() work on the active window, so tests that
        // check the focus or rely on leaving a field call this first.
        QApplication::setActiveWindow(f);
    }
    // Sends real key presses instead of calling setText, so the field's input filter takes part.
    // The old text is deleted explicitly, which means an empty text still leaves the box empty.
    void type(QLineEdit *e, const char *text)
    {
        e->setFocus();
        e->selectAll();
        e->del();
        QTest::keyClicks(e, QString::fromLatin1(text));
    }
    // 应收, 优惠, 实收, the tendered box and 找零
    std::string figures()
    {
        // The tendered box comes out exactly as typed, for example 150, while the labels carry two
        // decimals, so expected strings may mix both forms.
        return QStringList{f->Label25->text(), f->Label27->text(), f->CurrencyEdit1->text(), f->CurrencyEdit2->text(),
                           f->Label28->text()}
            .join(QLatin1Char(' '))
            .toStdString();
    }
    // Takes the path of the cashier: select the row, open the rate panel from the menu action,
    // type the rate and confirm. The rate applies to the selected row, so the selection has to
    // come first.
    void discountLine(int row, const char *rate)
    {
        f->DBGrid1->selectRow(row);
        f->N1->trigger();
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // own checks.
        ASSERT_FALSE(f->Panel4->isHidden());
        type(f->Edit3, rate);
        f->BitBtn5->click();
    }

    // Comes from the form registry; the tests never delete it.
    TsyjzForm *f = nullptr;
};

// 120.00 + 3 x 12.00 + 2 x 3.75 = 163.50. Many expected figures below rest on this sum, so
// changing a line here means recalculating them.
const std::initializer_list<Line> kBill = {{"A2", "abc123", "场租费", "120", 1},
                                           {"A2", "101", "红双喜乒乓球", "12", 3},
                                           {"A2", "102", "矿泉水", "3.75", 2}};   // 163.50
}

TEST_F(CashierWindowTest, ShowsThePreparedCheckoutWithItsLinesAndTheChange)
{
    prepare(kBill, "20");
    EXPECT_EQ(f->windowTitle(), S("收银结帐"));
    EXPECT_EQ(f->Label17->text(), S("ZD202612210001"));
    EXPECT_EQ(f->Label18->text(), S("A2"));
    EXPECT_EQ(f->Label20->text(), S("163.50"));
    EXPECT_EQ(f->Edit1->text(), S("普通宾客"));
    EXPECT_TRUE(f->Edit1->isEnabled());
    EXPECT_EQ(f->Label21->text(), S("普通宾客"));
    EXPECT_EQ(f->Label22->text(), S("无"));
    EXPECT_EQ(f->Label8->text(), S("当前积分："));
    EXPECT_EQ(f->Label23->text(), S("无"));
    EXPECT_EQ(f->Label24->text(), S("无"));
    EXPECT_EQ(f->Label26->text(), S("20.00"));
    EXPECT_EQ(f->Label14->text(), S("宾客支付："));
    // 163.50 less the deposit of 20.00 leaves 143.50 to pay. With nothing tendered the change is 0
    // - 143.50, shown as a negative amount.
    EXPECT_EQ(figures(), "163.50 0.00 143.50 0.00 -143.50");
    EXPECT_EQ(f->Panel9->text(), S("A2 消费清单  合计：163.50"));
    EXPECT_TRUE(f->CurrencyEdit1->isReadOnly());
    EXPECT_TRUE(f->Panel4->isHidden());
    EXPECT_TRUE(f->Panel5->isHidden());
    EXPECT_TRUE(f->CheckBox1->isChecked());
    EXPECT_TRUE(f->SpeedButton1->isEnabled());
    // the grid: the lines in order, the line link, the item code and the row hidden
    auto *model = static_cast<RowSetModel *>(f->DBGrid1->model());
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->rows().text(1, S("消费项目")), S("红双喜乒乓球"));
    EXPECT_EQ(model->data(model->index(1, 7), Qt::DisplayRole).toString(), S("36.00"));
    QHeaderView *h = f->DBGrid1->horizontalHeader();
    for (int col : {0, 2, 11})
        EXPECT_TRUE(h->isSectionHidden(col)) << col;
    EXPECT_EQ(h->sectionSize(3), 100);
    // Only a lower bound is checked, unlike the exact width of column 3 above.
    EXPECT_GE(h->sectionSize(9), 120);   // wide enough for the whole time
    EXPECT_EQ(model->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), S("消费项目"));
    // price, rate, quantity and amount as the step formats them
    const auto shown = [&](int row) {
        QStringList cells;
        for (int col : {4, 5, 6, 7})
            cells << model->data(model->index(row, col), Qt::DisplayRole).toString();
        return cells.join(QLatin1Char(' '));
    };
    EXPECT_EQ(shown(0), S("120.00 1.00 1.00 120.00"));
    EXPECT_EQ(shown(1), S("12.00 1.00 3.00 36.00"));

    // the change follows the tendered cash
    const struct {
        const char *typed;
        const char *change;
    } cases[] = {{"200", "56.50"}, {"143.5", "0.00"}, {"143.49", "-0.01"}, {"", "-143.50"}, {".", "-143.50"}};
    for (const auto &c : cases) {
        type(f->CurrencyEdit2, c.typed);
        EXPECT_EQ(f->Label28->text(), S(c.change)) << c.typed;
    }
    // letters and a third decimal cannot be typed
    type(f->CurrencyEdit2, "12a.345");
    EXPECT_EQ(f->CurrencyEdit2->text(), S("12.34"));
}

TEST_F(CashierWindowTest, AStateBoxZeroesTheAmountsAndUntickingRestoresTheFiguresHeldWhenTicked)
{
    // an amount off and whole-yuan truncation: the held figures are not
    // due lines minus deposit
    settings([](CheckoutSettingsInput &in) {
        in.truncateDue = true;
        in.amountOffOn = true;
        in.amountOffThreshold = S("100");
        in.discountAmount = S("10");
    });
    prepare(kBill, "20");
    // 163.50 less the 10.00 off and the 20.00 deposit is 133.50, and truncation drops the 0.50.
    // Recomputing from the lines and the deposit alone would give 143.50, so a restore that
    // recalculated would be noticed.
    EXPECT_EQ(figures(), "163.50 10.00 133.00 0.00 -133.00");
    type(f->CurrencyEdit2, "150");
    show();
    QTest::mouseClick(f->CheckBox3, Qt::LeftButton);   // 免费招待
    EXPECT_TRUE(f->CheckBox3->isChecked());
    // Only the amount to pay, the tendered cash and the change go to zero. The bill total and the
    // discount stay as they were.
    EXPECT_EQ(figures(), "163.50 10.00 0.00 0.00 0.00");
    EXPECT_FALSE(f->CurrencyEdit1->isEnabled());
    EXPECT_FALSE(f->CurrencyEdit2->isEnabled());
    QTest::mouseClick(f->CheckBox4, Qt::LeftButton);   // 客户退单 unticks 免费招待
    EXPECT_FALSE(f->CheckBox3->isChecked());
    EXPECT_TRUE(f->CheckBox4->isChecked());
    // Moving from one box to another must not save the zeros now on display as the held figures;
    // otherwise unticking the second box below would bring back zeros.
    EXPECT_EQ(figures(), "163.50 10.00 0.00 0.00 0.00");
    EXPECT_EQ(f->tickedState(), CheckoutState::Cancelled);
    EXPECT_EQ(f->choice().tendered, Money());
    QTest::mouseClick(f->CheckBox4, Qt::LeftButton);   // unticked: the figures before the first tick
    EXPECT_FALSE(f->tickedState());
    // The tendered cash returns as it was typed, 150, and the change is worked out against it: 150
    // - 133.00 = 17.00.
    EXPECT_EQ(figures(), "163.50 10.00 133.00 150 17.00");
    EXPECT_TRUE(f->CurrencyEdit2->isEnabled());
    EXPECT_EQ(f->choice().tendered, Money::fromYuan(150));
    // the keyboard ticks them the same way
    f->CheckBox2->setFocus();
    // Space toggles a focused check box, so this goes through the same tick and restore with a
    // third state and without the mouse.
    QTest::keyClick(f->CheckBox2, Qt::Key_Space);
    EXPECT_EQ(f->tickedState(), CheckoutState::OnAccount);
    EXPECT_EQ(f->CurrencyEdit1->text(), S("0.00"));
    QTest::keyClick(f->CheckBox2, Qt::Key_Space);
    EXPECT_EQ(figures(), "163.50 10.00 133.00 150 17.00");
}

// A rate over the whole bill shows every digit; the lines keep their two
// decimals, in the grid as well.
TEST_F(CashierWindowTest, TheRateOfTheWholeBillShowsInFullAndTheLinesAtTwoDecimals)
{
    // The amounts show that the full rate is used for the money: 120 x 0.875 is 105.00, while the
    // rounded 0.88 would give 105.60. Both ties at the third decimal end on an even digit, 0.88
    // and 0.12.
    const struct {
        const char *rate, *shown, *lineRate, *courtFee;
    } cases[] = {
        {"0.875", "0.875", "0.88", "105.00"},   // 120 x 0.875
        {"0.125", "0.125", "0.12", "15.00"},
        {"0.8", "0.8", "0.80", "96.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rate);
        settings([&](CheckoutSettingsInput &in) {
            in.wholeVenueDiscountOn = true;
            in.wholeVenueRate = S(c.rate);
        });
        // Prepared again for each rate, because a changed whole-venue rate only reaches the lines
        // when the totals are applied.
        prepare(kBill);
        EXPECT_EQ(f->Label24->text(), S(c.shown));
        auto *model = static_cast<RowSetModel *>(f->DBGrid1->model());
        EXPECT_EQ(model->data(model->index(0, 5), Qt::DisplayRole).toString(), S(c.lineRate));
        EXPECT_EQ(model->data(model->index(0, 6), Qt::DisplayRole).toString(), S("1.00"));
        EXPECT_EQ(model->data(model->index(0, 7), Qt::DisplayRole).toString(), S(c.courtFee));
    }
}

// Once the checkout is prepared, a line discount shifts the total, the discount and the amount to
// pay by the difference between the old and new stored line amount. Nothing is truncated a second
// time, so the 0.35 dropped at the start stays the gap between total and payment through every
// step.
TEST_F(CashierWindowTest, ALineDiscountMovesTheTotalsByTheStoredLineChange)
{
    settings([](CheckoutSettingsInput &in) {
        in.freeLineDiscount = true;
        in.truncateDue = true;
    });
    prepare({{"A2", "abc123", "场租费", "40", 1}, {"A2", "101", "红双喜乒乓球", "12.35", 1}}, "0");   // 52.35
    EXPECT_EQ(figures(), "52.35 0.00 52.00 0.00 -52.00");
    // The steps build on each other. First 52.35 - 20.00 = 32.35 and 52.00 - 20.00 = 32.00. Then
    // the second line loses 12.35 - 10.81 = 1.54, giving 30.81 and 30.46 with 21.54 off in all.
    // Rate 1 gives the 20.00 back, and rate 0 takes away the remaining 10.81. A new rate replaces
    // the earlier one on that line and does not multiply with it.
    const struct {
        int row;
        const char *rate;
        const char *lineRate;
        const char *lineAmount;
        const char *figures;
    } steps[] = {
        // 0.5 on the 40.00 line: 20.00 off even after truncation to whole yuan
        {0, "0.5", "0.5", "20.00", "32.35 20.00 32.00 0.00 -32.00"},
        // 12.35 x 0.875 = 10.80625: stored 10.81, rate shown at two decimals
        {1, "0.875", "0.88", "10.81", "30.81 21.54 30.46 0.00 -30.46"},
        // a rate of 1 undoes the discount
        {0, "1", "1", "40.00", "50.81 1.54 50.46 0.00 -50.46"},
        {1, "0", "0", "0.00", "40.00 12.35 39.65 0.00 -39.65"},
    };
    // Fetched once before the loop, so the window has to refresh this same model after each
    // discount and not install another.
    auto *model = static_cast<RowSetModel *>(f->DBGrid1->model());
    for (const auto &s : steps) {
        discountLine(s.row, s.rate);
        EXPECT_TRUE(f->Panel4->isHidden()) << s.rate;
        EXPECT_EQ(figures(), s.figures) << s.rate;
        EXPECT_EQ(model->rows().money(s.row, S("消费金额")).toString().toStdString(), s.lineAmount) << s.rate;
        // Reads the value behind the grid, not its display text: the line itself holds 0.88
        // although its amount was worked out with 0.875.
        EXPECT_EQ(Fixed4::fromStored(model->rows().value(s.row, S("打折比例"))).toString().toStdString(), s.lineRate)
            << s.rate;
        // the totals always equal the lines
        EXPECT_EQ(CheckoutWorkTotal(db()).toString(), f->Label25->text());
        EXPECT_EQ(f->Panel9->text(), S("A2 消费清单  合计：") + f->Label25->text());
    }
    EXPECT_TRUE(prompts.messages.empty());
}

// Walks through every way out of the rate panel: refused without the permission, refused for a bad
// rate, left with Escape, left with Enter on an empty box, and confirmed. Each exit that applies
// no rate must leave the figures untouched.
TEST_F(CashierWindowTest, TheLineDiscountPanelRefusesAndItsKeys)
{
    prepare(kBill);
    f->N1->trigger();
    EXPECT_EQ(prompts.last(), S("您没有此打折权限！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(f->Panel4->isHidden());
    // Switched on after the checkout was prepared, and the next trigger already obeys it: the
    // permission is looked up when the action runs.
    settings([](CheckoutSettingsInput &in) { in.freeLineDiscount = true; });
    show();
    const std::string before = figures();
    // 1.01 is a number but lies above the limit of 1. The other two consist of characters the box
    // accepts, so they are only caught when the rate is confirmed.
    const struct {
        const char *rate;
        const char *message;
    } refusals[] = {{"1.01", "不是有效的打折比例，如：0.8为\r八折，打折比例不能大于1！"},
                    {".", "'.'不是有效的数值！"},
                    {"0.5.5", "'0.5.5'不是有效的数值！"}};
    for (const auto &r : refusals) {
        prompts.clear();
        discountLine(1, r.rate);
        EXPECT_EQ(prompts.last(), S(r.message));
        // After a refusal the panel stays open with the focus on the rate, so the cashier can
        // correct it at once.
        EXPECT_FALSE(f->Panel4->isHidden());
        EXPECT_EQ(QApplication::focusWidget(), f->Edit3);
        EXPECT_EQ(figures(), before);
    }
    // Escape closes the panel, not the window
    QTest::keyClick(f->Edit3, Qt::Key_Escape);
    EXPECT_TRUE(f->Panel4->isHidden());
    EXPECT_TRUE(f->isVisible());
    // Enter on an empty rate closes the panel; Enter on a rate applies it
    f->DBGrid1->selectRow(1);
    f->N1->trigger();
    // Reopening clears the box, so the refused 0.5.5 from the loop cannot be applied to another
    // line by accident.
    EXPECT_TRUE(f->Edit3->text().isEmpty());
    QTest::keyClick(f->Edit3, Qt::Key_Return);
    EXPECT_TRUE(f->Panel4->isHidden());
    EXPECT_EQ(figures(), before);
    f->N1->trigger();
    QTest::keyClicks(f->Edit3, S("0.5"));
    QTest::keyClick(f->Edit3, Qt::Key_Return);
    // Half of the 36.00 line comes off: 163.50 - 18.00 = 145.50.
    EXPECT_EQ(f->Label25->text(), S("145.50"));
    // leaving the empty rate box for its 确定 applies the rate 1
    f->N1->trigger();
    // click() alone does not move the focus, so the button is focused explicitly; it is leaving
    // the empty box that fills in the 1.
    f->BitBtn5->setFocus();
    EXPECT_EQ(f->Edit3->text(), S("1"));
    f->BitBtn5->click();
    // Rate 1 on the line still selected puts its 18.00 back.
    EXPECT_EQ(f->Label25->text(), S("163.50"));
    EXPECT_EQ(prompts.messages.size(), 1u);   // the last refusal above only
    // an empty list offers no line discount
    prepare({});
    prompts.clear();
    f->N1->trigger();
    EXPECT_TRUE(f->Panel4->isHidden());
    EXPECT_TRUE(prompts.messages.empty());
    f->hide();
}

// A signed reduction comes off both the total and the amount to pay and can be given once per
// checkout. The second half checks that a stored-value deduction, which takes the place of typed
// cash, keeps up with the amount due.
TEST_F(CashierWindowTest, ASigningLowersTheAmountDueOnceAndTheDeductionFollows)
{
    AddOperator(db(), S("王经理"), S("wang9"));
    prepare(kBill);
    // Stands in for the modal loop: it fills in the signing dialog, presses its button and hands
    // the result back to the window as if a person had closed it.
    SetModalRunner([](QDialog *d) {
        auto *j = qobject_cast<TjdyhForm *>(d);
        EXPECT_TRUE(j);
        // EXPECT_TRUE does not stop the lambda, so a wrong dialog has to be left here before it is
        // used; 0 is the rejected result.
        if (!j)
            return 0;
        EXPECT_EQ(j->Label8->text(), S("163.50"));
        j->ComboBox1->setCurrentIndex(j->ComboBox1->findText(S("王经理")));
        j->Edit1->setText(S("wang9"));
        j->Edit3->setText(S("13.50"));
        j->BitBtn1->click();
        return int(j->result());
    });
    f->SpeedButton1->click();
    SetModalRunner({});
    // 163.50 - 13.50 = 150.00. There is no deposit, so the total and the amount to pay are the
    // same.
    EXPECT_EQ(figures(), "150.00 13.50 150.00 0.00 -150.00");
    EXPECT_FALSE(f->SpeedButton1->isEnabled());
    EXPECT_EQ(f->checkout().signerName, S("王经理"));
    EXPECT_EQ(f->checkout().signedOff, Y("13.50"));

    // a stored-value card pays the amount due, after a signing or a line discount too
    settings([](CheckoutSettingsInput &in) { in.freeLineDiscount = true; });
    PreparedCheckout c = prepare(kBill);
    EXPECT_TRUE(f->SpeedButton1->isEnabled());   // the next checkout can be signed again
    c.member = true;
    c.memberNo = S("M001");
    c.memberName = S("张三");
    c.cardType = S("储值卡");
    c.balance = Y("500");
    c.payment = PaymentMode::StoredValue;
    c.memberBoxOpen = false;
    // The walk-in checkout is turned into a member's by hand and shown again. The amounts worked
    // out by prepare are kept, so only the payment side differs.
    f->Prepare(c);
    EXPECT_EQ(f->Label14->text(), S("扣除储值："));
    EXPECT_EQ(f->Label8->text(), S("卡内余额："));
    EXPECT_EQ(f->Label23->text(), S("500.00"));
    EXPECT_EQ(f->Label21->text(), S("张三(储值卡)"));
    EXPECT_FALSE(f->Edit1->isEnabled());
    EXPECT_TRUE(f->CurrencyEdit2->isReadOnly());
    // The card is charged exactly the amount due, so the tendered box is filled in, read-only, and
    // the change is zero.
    EXPECT_EQ(figures(), "163.50 0.00 163.50 163.50 0.00");
    discountLine(0, "0.5");
    // Half of the 120.00 line comes off, and the deduction drops from 163.50 to 103.50 along with
    // the amount due.
    EXPECT_EQ(figures(), "103.50 60.00 103.50 103.50 0.00");
    EXPECT_EQ(f->choice().tendered, Y("103.50"));
}

TEST_F(CashierWindowTest, ThePrintedListPreviewsTheReceiptBeforeAnyBooking)
{
    prepare(kBill, "20");
    type(f->CurrencyEdit2, "200");
    f->BitBtn3->click();
    // The preview stays open after the click. The fixture closes it after the test, so exactly one
    // is expected here.
    const auto open = TZembPreview::openPreviews();
    ASSERT_EQ(open.size(), 1);
    const Report::PageModel &m = open.last()->model();
    EXPECT_DOUBLE_EQ(m.paper.height(), 94);
    // The cashing time of 10:00 differs from the 09:00 entry time set in prepare, so mixing up the
    // two would show.
    for (const char *t : {"飞燕乒乓球馆", "收银时间：26-12-21 10:00", "结帐单号：ZD202612210001", "收 银 员：超级用户",
                          "宾客姓名：普通宾客", "场租费", "36.00", "合计：163.50", "押金：20.00", "优惠：0.00",
                          "实收：143.50", "电话：0571-888", "地址：文一路1号"})
        EXPECT_TRUE(m.find(S(t))) << t;
    EXPECT_EQ(count(S("结帐单")), 0);   // nothing booked
}

TEST_F(CashierWindowTest, EnterMovesThroughThePaymentFieldsAndEscapeCancels)
{
    prepare(kBill);
    bool closed = false;
    // Run blocks in the modal runner, so the keys have to be sent from inside it. The dialog is
    // shown and activated here because the runner replaces the loop that would do so.
    SetModalRunner([&](QDialog *d) {
        d->show();
        QApplication::setActiveWindow(d);
        f->CurrencyEdit2->setFocus();
        QTest::keyClick(f->CurrencyEdit2, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f->Edit2);
        QTest::keyClick(f->Edit2, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f->BitBtn1);
        EXPECT_TRUE(d->isVisible());   // Enter books nothing by itself
        // Sent to a field and not to the window, so this also shows that the field lets Escape
        // through.
        QTest::keyClick(f->Edit2, Qt::Key_Escape);
        closed = !d->isVisible();
        return d->result();
    });
    // Escape must come back as false, which together with the count below means that the checkout
    // was given up.
    EXPECT_FALSE(f->Run(f->checkout()));
    EXPECT_TRUE(closed);
    EXPECT_EQ(count(S("结帐单")), 0);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(CashierWindowTest, CombinedPaymentWaitsForItsWindowAndIsRefusedWhereTheCashierSaysSo)
{
    // the program's own combined payment is put back at the end
    const auto installed = CashierSlots::combinedPayment;
    EXPECT_TRUE(bool(installed));
    // Emptied before prepare, since the button below is expected to be disabled for a checkout
    // shown without a slot.
    CashierSlots::combinedPayment = {};
    prepare(kBill, "20");
    EXPECT_FALSE(f->BitBtn2->isEnabled());   // no combined payment window in the program
    int offered = 0;
    CashierSlots::combinedPayment = [&offered](TsyjzForm &cashier) {
        ++offered;
        EXPECT_EQ(cashier.checkout().amountDue, Money::fromCents(14350));
        return false;
    };
    // Each row is a complete checkout. The slot may be reached only if no state box is ticked, the
    // deposit is below the bill (163.5 against 163.50 already refuses) and, for a stored-value
    // card with a deposit, the cashier agrees to add the deposit back.
    const struct {
        const char *deposit;
        bool stored;
        std::deque<bool> answers;
        QCheckBox *TsyjzForm::*ticked;
        const char *message;
        int offers;
    } cases[] = {
        {"20", false, {}, nullptr, "", 1},
        {"163.5",
         false,
         {},
         nullptr,
         "押金已足够支付消费金额，不用采取联合结帐！",
         0},                                               // the deposit covers the lines
        {"20", false, {}, &TsyjzForm::CheckBox3, "", 0},   // a state box is ticked
        {"20",
         true,
         {false},
         nullptr,
         "采用储值卡联合结帐时，押金必须被加回到结算金额中！\r是否将押金加回到结算金额中？",
         0},
        {"20",
         true,
         {true},
         nullptr,
         "采用储值卡联合结帐时，押金必须被加回到结算金额中！\r是否将押金加回到结算金额中？",
         1},
        {"0", true, {}, nullptr, "", 1},   // no deposit to add back
    };
    for (const auto &c : cases) {
        // Also clears the state box ticked by an earlier row; left ticked, it would block the rows
        // after it.
        PreparedCheckout p = prepare(kBill, c.deposit);
        if (c.stored) {
            p.member = true;
            p.memberNo = S("M001");
            p.cardType = S("储值卡");
            p.payment = PaymentMode::StoredValue;
            // Set by hand so that the slot's check of 143.50 also holds in the row without a
            // deposit, where the lines alone would give 163.50.
            p.amountDue = Money::fromCents(14350);
            f->Prepare(p);
        }
        EXPECT_TRUE(f->BitBtn2->isEnabled());
        if (c.ticked)
            (f->*c.ticked)->click();
        prompts.clear();
        prompts.answers = c.answers;
        offered = 0;
        f->BitBtn2->click();
        EXPECT_EQ(offered, c.offers) << c.message;
        EXPECT_EQ(prompts.last(), S(c.message));
        // A leftover answer would mean that the expected question was never asked.
        EXPECT_TRUE(prompts.answers.empty());
    }
    // The slot is global and the test's lambda refers to the local counter, so leaving it
    // installed would let a later test call into a dead variable. Keep to EXPECT in this test: a
    // failed ASSERT would return before this line.
    CashierSlots::combinedPayment = installed;
}

TEST_F(CashierWindowTest, ThePrintBoxIsKeptFromOneCheckoutToTheNextAndEscapeClosesTheRatePanelFirst)
{
    settings([](CheckoutSettingsInput &in) { in.freeLineDiscount = true; });
    prepare(kBill);
    f->CheckBox1->setChecked(false);
    prepare(kBill);
    EXPECT_FALSE(f->CheckBox1->isChecked());
    EXPECT_FALSE(f->choice().printReceipt);
    // Ticked again because the choice outlasts a checkout.
    f->CheckBox1->setChecked(true);
    bool closedByEscape = false;
    SetModalRunner([&](QDialog *d) {
        d->show();
        QApplication::setActiveWindow(d);
        f->DBGrid1->selectRow(0);
        f->N1->trigger();
        // The focus is moved out of the panel on purpose: Escape has to close the open panel first
        // even when pressed in the grid.
        f->DBGrid1->setFocus();
        QTest::keyClick(f->DBGrid1, Qt::Key_Escape);   // the panel goes, the window stays
        EXPECT_TRUE(f->Panel4->isHidden());
        EXPECT_TRUE(d->isVisible());
        QTest::keyClick(f->DBGrid1, Qt::Key_Escape);
        closedByEscape = !d->isVisible();
        return d->result();
    });
    EXPECT_FALSE(f->Run(f->checkout()));
    EXPECT_TRUE(closedByEscape);
    // The panel was closed without confirming, so no line was discounted.
    EXPECT_EQ(f->Label25->text(), S("163.50"));
}
