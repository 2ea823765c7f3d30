// The signed-bill discount window as the cashier opens it: the opener's
// filling, the three ways to state the discount with their live preview,
// the signer's password, the refusals that sign nothing and the keys.
#include "checkout/forms/tjdyhform.h"
#include "data/session.h"
#include "fixture.h"
#include "settings/operators.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

// Runs the window without a real modal loop: sign() installs a runner that calls the test's step
// in place of the dialog's own loop. The one window f is opened again and again within a test, so
// whatever a step leaves in its fields is still there until the opener resets it.
class SignedDiscountWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        AddOperator(db(), S("小李"), S("li123"));
        AddOperator(db(), S("王经理"), S("wang9"));
        // The opener preselects the signer by this name, so it has to be set before the window
        // runs.
        Session::setOperatorName(S("小李"));
        f = Forms::get<TjdyhForm>();
    }
    void TearDown() override
    {
        // The runner holds the step of a test, which refers to that test's locals, so it must not
        // outlive the test.
        SetModalRunner({});
        DbTest::TearDown();
    }
    // Opens the window on a checkout of that amount due; step acts in it as
    // the operator would. The checkout as signed; nothing, and the checkout
    // unchanged, when it was not.
    std::optional<PreparedCheckout> sign(const char *amountDue, std::function<void()> step)
    {
        // The result is set to Rejected before the step acts, so a step that merely returns counts
        // as cancelled and an acceptance from an earlier opening cannot carry over. The window is
        // not shown here; steps that need focus or visibility show it themselves.
        SetModalRunner([step](QDialog *d) {
            d->setResult(QDialog::Rejected);
            step();
            return d->result();
        });
        PreparedCheckout c;
        // Gross, due lines and amount due all start equal, with no deposit and no earlier
        // discount. The checks below rely on this: after signing, the total discount is exactly
        // the amount signed off.
        c.gross = c.dueLinesTotal = c.amountDue = c.amountDueUnrounded = *Money::parse(S(amountDue));
        const bool signedOff = f->Run(c);
        SetModalRunner({});
        if (!signedOff) {
            // A cancelled or refused signing must leave the checkout as it was, still signable and
            // without a signer.
            EXPECT_EQ(c.amountDue, *Money::parse(S(amountDue)));
            EXPECT_TRUE(c.signable);
            EXPECT_TRUE(c.signerName.isEmpty());
            return std::nullopt;
        }
        EXPECT_FALSE(c.signable);
        // the amount signed off goes from the due lines into the discount
        EXPECT_EQ(c.dueLinesTotal, c.gross - c.signedOff);
        EXPECT_EQ(c.totalDiscount, c.signedOff);
        return c;
    }
    // Sends real key events, because setText would bypass the input filter of the field. The old
    // content is cleared first, so an empty text leaves the field empty.
    void type(QLineEdit *e, const char *text)
    {
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, QString::fromLatin1(text));
    }
    void chooseSigner(const char *name) { f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(S(name))); }

    TjdyhForm *f = nullptr;
};
}

TEST_F(SignedDiscountWindowTest, OpensOnTheAmountDueWithEveryOperatorAndTheCurrentOneChosen)
{
    sign("163.5", [this] {
        EXPECT_EQ(f->windowTitle(), S("签单优惠"));
        QStringList names;
        for (int i = 0; i < f->ComboBox1->count(); ++i)
            names << f->ComboBox1->itemText(i);
        // 超级用户 is there without being added by SetUp, so the list is not limited to the two
        // operators created for this test.
        EXPECT_EQ(names, (QStringList{S("超级用户"), S("小李"), S("王经理")}));
        EXPECT_EQ(f->ComboBox1->currentText(), S("小李"));
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        EXPECT_EQ(f->Edit1->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(f->RadioButton1->isChecked());
        EXPECT_EQ(f->Label6->text(), S("签单扣减金额："));
        EXPECT_EQ(f->Label8->text(), S("163.50"));
        EXPECT_EQ(f->Label9->text(), S("163.50"));
        EXPECT_EQ(f->Label10->text(), S("0.00"));
        // isHidden is asked instead of isVisible because the window itself is not shown, and
        // isVisible would then be false for every label in it.
        EXPECT_TRUE(f->Label11->isHidden());
        // what an earlier signing typed is gone
        type(f->Edit2, "note");
        type(f->Edit3, "5");
    });
    Session::setOperatorName(S("没有这个人"));
    sign("10", [this] {
        // A session name that matches no operator leaves the box without a choice instead of
        // falling back to the first entry.
        EXPECT_EQ(f->ComboBox1->currentIndex(), -1);
        EXPECT_TRUE(f->Edit2->text().isEmpty());
        EXPECT_TRUE(f->Edit3->text().isEmpty());
        f->BitBtn1->click();   // nobody chosen: nothing happens
    });
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(SignedDiscountWindowTest, EachModeSignsWhatItsPreviewShows)
{
    // The mode decides how the typed value is read. On 163.50, an amount of 13.50 leaves 150.00; a
    // rate of 0.8 leaves 130.80 and takes off 32.70; a final amount of 150 takes off 13.50. The
    // buttons are named by member pointers so that a row can pick one of the window.
    const struct {
        const char *due;
        QRadioButton *TjdyhForm::*mode;
        const char *caption;
        const char *typed;
        const char *after;
        const char *off;
    } cases[] = {
        {"163.5", &TjdyhForm::RadioButton1, "签单扣减金额：", "13.50", "150.00", "13.50"},
        {"163.5", &TjdyhForm::RadioButton1, "签单扣减金额：", "", "163.50", "0.00"},        // empty signs 0.00
        {"163.5", &TjdyhForm::RadioButton1, "签单扣减金额：", "163.5", "0.00", "163.50"},   // the whole amount
        {"163.5", &TjdyhForm::RadioButton2, "签单打折比例：", "0.8", "130.80", "32.70"},
        {"163.5", &TjdyhForm::RadioButton2, "签单打折比例：", "0", "0.00", "163.50"},   // free
        {"163.5", &TjdyhForm::RadioButton2, "签单打折比例：", "1", "163.50", "0.00"},
        {"163.5", &TjdyhForm::RadioButton3, "最终收取金额：", "150", "150.00", "13.50"},
    };
    for (const auto &c : cases) {
        const auto r = sign(c.due, [&] {
            (f->*c.mode)->click();
            EXPECT_EQ(f->Label6->text(), S(c.caption));
            EXPECT_EQ(!f->Label11->isHidden(), c.mode == &TjdyhForm::RadioButton2);
            type(f->Edit3, c.typed);
            EXPECT_EQ(f->Label9->text(), S(c.after)) << c.typed;
            EXPECT_EQ(f->Label10->text(), S(c.off)) << c.typed;
            // The signer differs from the operator at the till, 小李, so the password has to be
            // checked against the person chosen in the box.
            chooseSigner("王经理");
            type(f->Edit1, "wang9");
            f->BitBtn1->click();
        });
        // Stops here when nothing was signed, since r is dereferenced below.
        ASSERT_TRUE(r) << c.typed;
        EXPECT_EQ(r->signerName, S("王经理"));
        EXPECT_EQ(r->amountDue.toString(), S(c.after)) << c.typed;
        EXPECT_EQ(r->signedOff.toString(), S(c.off)) << c.typed;
        // Whatever the mode, the amount left and the amount signed off must add up to the original
        // amount due.
        EXPECT_EQ(r->amountDue + r->signedOff, *Money::parse(S(c.due)));
    }
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(SignedDiscountWindowTest, ChangingTheModeEmptiesTheValue)
{
    sign("100", [this] {
        type(f->Edit3, "20");
        EXPECT_EQ(f->Label9->text(), S("80.00"));
        f->RadioButton2->click();
        EXPECT_TRUE(f->Edit3->text().isEmpty());
        // An empty rate counts as no discount, not as 0, which would make the bill free and show
        // 0.00 here.
        EXPECT_EQ(f->Label9->text(), S("100.00"));
        EXPECT_EQ(f->Label10->text(), S("0.00"));
        EXPECT_FALSE(f->Label11->isHidden());
        f->RadioButton3->click();
        EXPECT_EQ(f->Label6->text(), S("最终收取金额："));
        EXPECT_TRUE(f->Label11->isHidden());
        // only digits and the point can be typed
        type(f->Edit3, "-1a2,5");
        // The minus sign, the letter and the comma are dropped key by key while the digits around
        // them stay, so a negative value cannot be typed.
        EXPECT_EQ(f->Edit3->text(), S("125"));
    });
}

TEST_F(SignedDiscountWindowTest, RefusalsSignNothingAndPutTheFocusBack)
{
    // The amounts lie just past the limits: 163.51 is one cent above the amount due and 1.01 just
    // above the full rate, while 163.5 and 1 themselves are accepted in the mode test. An empty
    // password is refused like a wrong one. The last column names the field at fault, which must
    // get the focus back.
    const struct {
        QRadioButton *TjdyhForm::*mode;
        const char *password;
        const char *typed;
        const char *message;
        QLineEdit *TjdyhForm::*focus;
    } cases[] = {
        {&TjdyhForm::RadioButton1, "wrong", "10", "签单密码不正确！", &TjdyhForm::Edit1},
        {&TjdyhForm::RadioButton1, "", "10", "签单密码不正确！", &TjdyhForm::Edit1},
        {&TjdyhForm::RadioButton1, "wang9", "163.51", "签单金额最多不能超过163.50！", &TjdyhForm::Edit3},
        {&TjdyhForm::RadioButton2, "wang9", "1.01", "不是有效的打折比例，如：0.8为\r八折，打折比例不能大于1！",
         &TjdyhForm::Edit3},
        {&TjdyhForm::RadioButton1, "wang9", ".", "'.'不是有效的数值！", &TjdyhForm::Edit3},
        {&TjdyhForm::RadioButton2, "wang9", "0.8.1", "'0.8.1'不是有效的数值！", &TjdyhForm::Edit3},
    };
    for (const auto &c : cases) {
        prompts.clear();
        const auto r = sign("163.5", [&] {
            // The focus widget of the application is known only for an active window, so the
            // window is shown and activated before the focus is checked.
            f->show();
            QApplication::setActiveWindow(f);
            (f->*c.mode)->click();
            type(f->Edit3, c.typed);
            chooseSigner("王经理");
            type(f->Edit1, c.password);
            f->BitBtn1->click();
            // A refusal keeps the window open for another try instead of closing it as cancelled.
            EXPECT_TRUE(f->isVisible()) << c.message;
            EXPECT_EQ(QApplication::focusWidget(), f->*c.focus) << c.message;
            // A wrong password is wiped for retyping; for the other refusals only the focus is
            // checked.
            if (c.focus == &TjdyhForm::Edit1) {
                EXPECT_TRUE(f->Edit1->text().isEmpty());
            }
            // Hiding ends the try without an acceptance, so sign() returns nothing and also checks
            // that the checkout is unchanged.
            f->hide();
        });
        EXPECT_FALSE(r) << c.message;
        ASSERT_EQ(prompts.messages.size(), 1u) << c.message;
        EXPECT_EQ(prompts.last(), S(c.message));
        EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
    }
}

TEST_F(SignedDiscountWindowTest, AFinalAmountAboveTheAmountDueIsSignedOnlyAfterTheQuestion)
{
    for (const bool ok : {false, true}) {
        prompts.clear();
        // The answer is queued before the window opens, because the question comes up while the
        // signing button is being clicked.
        prompts.answers = {ok};
        const auto r = sign("163.5", [this] {
            f->RadioButton3->click();
            type(f->Edit3, "200");
            // 163.50 − 200.00 = −36.50: the preview already shows the negative discount before
            // anything is asked.
            EXPECT_EQ(f->Label10->text(), S("-36.50"));
            // No signer is picked here; the password is that of 小李, whom the opener has
            // preselected.
            type(f->Edit1, "li123");
            f->BitBtn1->click();
        });
        EXPECT_EQ(prompts.questions, (std::vector<QString>{S("实际优惠金额是负数，确定优惠吗？")}));
        ASSERT_EQ(bool(r), ok);
        if (ok) {
            EXPECT_EQ(r->signerName, S("小李"));
            // The negative discount is kept as signed, so the bill rises: 163.50 + 36.50 = 200.00.
            EXPECT_EQ(r->signedOff, -Money::fromCents(3650));
            EXPECT_EQ(r->amountDue, Money::fromYuan(200));
        }
    }
}

TEST_F(SignedDiscountWindowTest, EnterMovesOnAndEscapeCancels)
{
    const auto r = sign("50", [this] {
        f->show();
        QApplication::setActiveWindow(f);
        f->ComboBox1->setFocus();
        QWidget *expected[] = {f->Edit1, f->Edit2};
        for (QWidget *next : expected) {
            // The key goes to whichever widget has the focus, so the second step depends on the
            // first having moved it from the box to Edit1.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), next);
        }
        f->Edit3->setFocus();
        type(f->Edit3, "5");
        QTest::keyClick(f->Edit3, Qt::Key_Return);
        EXPECT_TRUE(f->isVisible());   // Enter signs nothing by itself
        // Edit1 is still empty, so an attempt to sign would have brought up the password message;
        // the check for no messages at the end covers that too.
        EXPECT_FALSE(f->FSigned);
        QTest::keyClick(f->Edit3, Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_FALSE(r);
    EXPECT_TRUE(prompts.messages.empty());
}
