// The dialogs as a user meets them at the second showing and on Enter: the
// typing goes into the first field (or the one the opener chose), not to the
// button clicked the time before; Enter on a focused button presses it, on
// a check box or radio button it moves on.
#include "app/forms/treloginform.h"
#include "checkout/forms/tffdjqform.h"
#include "data/session.h"
#include "fixture.h"
#include "frontdesk/billlines.h"
#include "frontdesk/forms/tbtjsform.h"
#include "frontdesk/forms/tgktcform.h"
#include "frontdesk/forms/tthspform.h"
#include "frontdesk/forms/tzjxfform.h"
#include "goods/forms/tckszsform.h"
#include "goods/forms/tghsxxsform.h"
#include "goods/warehouses.h"
#include "members/forms/thyczform.h"
#include "members/forms/thymmform.h"
#include "members/forms/txgmmform.h"
#include "members/memberfixture.h"
#include "members/memberpassword.h"
#include "openedcourts.h"
#include "settings/forms/tchangemmform.h"
#include "settings/forms/tfwsdjform.h"
#include "settings/forms/thydjform.h"
#include "settings/forms/tskcsform.h"
#include "settings/forms/tsplbform.h"
#include "settings/forms/tuserinfoform.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

void showActive(QDialog *d)
{
    d->show();
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
}

QPushButton *cancelButton(QDialog *d)
{
    for (QPushButton *b : d->findChildren<QPushButton *>())
        if (b->isVisibleTo(d) && (b->text() == S("取消") || b->text() == S("退出")))
            return b;
    return nullptr;
}

// Shows a dialog through its opener, each showing handed to the step.
using Step = std::function<int(QDialog *)>;

class ReshownTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        OpenStandardCourts(db(), {S("A01"), S("A02")}, S("12:00:00"));
        SaveGoodsItem101(db(), S("矿泉水"));
        AddWaterLine(db(), S("A01"));
        AddGoodsLine(db(), OpenBillNoOfCourt(db(), S("A01")), S("A01"), S("101"), S("矿泉水"), Money::fromYuan(2), 4,
                     Goods::kPresetPrice);
        MemberInput m = TestMembers::bare(S("M1"), S("王"));
        m.password = S("1234");
        m.passwordAgain = S("1234");
        TestMembers::add(db(), m);
    }
    void TearDown() override
    {
        SetModalRunner({});
        DbTest::TearDown();
    }
    void run(const std::function<void()> &open, const Step &step)
    {
        bool shown = false;
        SetModalRunner([&](QDialog *d) {
            if (shown)
                return int(QDialog::Rejected);   // a window the step opens in turn
            shown = true;
            showActive(d);
            const int r = step(d);
            d->hide();
            return r;
        });
        open();
        SetModalRunner({});
        EXPECT_TRUE(shown) << "the window was not shown";
    }
};

struct Opened {
    const char *window;
    std::function<void()> open;
    const char *field;   // the field the typing of the second showing goes to
};

// the quantity of the last return line on court A01, "" when none
QString lastReturned(Database &db)
{
    const auto r = db.queryOne(S("select [消费数量] from [顾客消费] where [场地号]='A01' and [消费项目]='矿泉水(退)' "
                                 "order by rowid desc"));
    return r ? Quantity::fromStored(r->value(S("消费数量"))).toFixed(2) : QString();
}

void openReturn()
{
    auto *e = Forms::get<TzjxfForm>();
    e->PrepareBillEditor(S("A01"));
    e->SelectBillLine(1);   // the four waters
    e->BitBtn2Click();
}

std::vector<Opened> mostUsedDialogs()
{
    return {
        {"会员密码输入窗口", [] { AskMemberPassword(S("M1"), HashMemberPassword(S("1234"))); }, "Edit1"},
        {"退单窗口", openReturn, "Edit1"},
        {"商品类别设置",
         [] {
             auto *f = Forms::get<TsplbForm>();
             f->PrepareAdd();
             ShowModal(f);
         },
         "Edit1"},
        {"陪练等级设置",
         [] {
             auto *f = Forms::get<TfwsdjForm>();
             f->PrepareAdd();
             ShowModal(f);
         },
         "Edit1"},
        {"仓库设置",
         [] {
             auto *f = Forms::get<TckszsForm>();
             f->PrepareAdd();
             ShowModal(f);
         },
         "Edit1"},
        {"仓库设置: rename",
         [] {
             auto *f = Forms::get<TckszsForm>();
             f->PrepareEdit(S("000"), S("主库"));
             ShowModal(f);
         },
         "Edit2"},
        {"公司信息设置", [] { Commands::run(S("您的公司名称、地址、电话设置")); }, "Edit1"},
        {"修改密码",
         [] {
             auto *f = Forms::get<TxgmmForm>();
             f->Prepare(S("M1"));
             ShowModal(f);
         },
         "Edit2"},
        {"更改当前用户操作密码", [] { Commands::run(S("更改当前用户操作密码")); }, "Edit1"},
        {"会员等级设置",
         [] {
             auto *f = Forms::get<ThydjForm>();
             f->PrepareAdd();
             ShowModal(f);
         },
         "Edit1"},
        {"可刷卡次数",
         [] {
             auto *f = Forms::get<TskcsForm>();
             f->PrepareAdd(S("101"), S("矿泉水"), Money::fromYuan(2).raw());
             ShowModal(f);
         },
         "Edit1"},
        {"换班登录",
         [] {
             auto *f = Forms::get<TreloginForm>();
             f->Prepare();
             ShowModal(f);
         },
         "ComboBox1"},
        {"供货商信息",
         [] {
             auto *f = Forms::get<TghsxxsForm>();
             f->PrepareAdd();
             ShowModal(f);
         },
         "Edit1"},
        {"代金券发放",
         [] {
             auto *f = Forms::get<TffdjqForm>();
             f->PrepareIssue();
             ShowModal(f);
         },
         "Edit1"},
        {"场地开单", [] { Commands::run(S("场地开单")); }, "TreeView1"},
        {"增加消费", [] { ShowBillEditor(S("A01")); }, "Edit1"},
        {"消费转单",
         [] {
             auto *e = Forms::get<TzjxfForm>();
             e->PrepareBillEditor(S("A01"));
             e->SelectBillLine(1);
             e->BitBtn5Click();
         },
         "ComboBox1"},
        {"调换场地", [] { OpenCourtChangeFor(S("A01")); }, "ComboBox1"},
        {"合并帐单", [] { OpenMergeBills(); }, "Edit1"},
        {"设置输入法", [] { Commands::run(S("设置输入法")); }, "ComboBox1"},
    };
}
}   // namespace

// The first showing is left by a click on its cancel button, the second is
// typed into at once: the keys reach the field, not that button.
TEST_F(ReshownTest, ADialogShownAgainTakesTheTypingInItsFirstField)
{
    Session::setOperatorName(S("超级用户"));
    for (const Opened &c : mostUsedDialogs()) {
        SCOPED_TRACE(c.window);
        prompts.clear();
        run(c.open, [](QDialog *d) {
            QPushButton *cancel = cancelButton(d);
            EXPECT_TRUE(cancel);
            if (cancel) {
                QTest::mouseClick(cancel, Qt::LeftButton);
                EXPECT_EQ(d->focusWidget(), cancel);
            }
            return d->result();
        });
        run(c.open, [&](QDialog *d) {
            QWidget *field = d->findChild<QWidget *>(S(c.field));
            EXPECT_TRUE(field);
            EXPECT_EQ(QApplication::focusWidget(), field)
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
            if (auto *edit = qobject_cast<QLineEdit *>(field)) {
                const QString before = edit->text();
                QTest::keyClicks(QApplication::focusWidget(), S("7"));
                EXPECT_TRUE(edit->text() == before + S("7") || edit->text() == S("7")) << edit->text().toStdString();
            }
            return int(QDialog::Rejected);
        });
        EXPECT_TRUE(prompts.questions.empty());
    }
}

// The member's password typed at the second prompt is taken, and the
// quantity typed at the second return is the one booked.
TEST_F(ReshownTest, ThePasswordAndTheReturnTypedAtTheSecondShowingAreTaken)
{
    const QString stored = HashMemberPassword(S("1234"));
    auto leaveByCancel = [](QDialog *d) {
        QTest::mouseClick(cancelButton(d), Qt::LeftButton);
        return d->result();
    };
    auto typeAndConfirm = [](const char *typed) {
        return [typed](QDialog *d) {
            QTest::keyClicks(QApplication::focusWidget(), S(typed));
            QTest::mouseClick(d->findChild<QPushButton *>(S("BitBtn1")), Qt::LeftButton);
            return d->result();
        };
    };
    bool accepted = true;
    run([&] { accepted = AskMemberPassword(S("M1"), stored); }, leaveByCancel);
    EXPECT_FALSE(accepted);
    run([&] { accepted = AskMemberPassword(S("M1"), stored); }, typeAndConfirm("1234"));
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(prompts.messages.empty()) << prompts.last().toStdString();
    // and once more after a confirmed one
    run([&] { accepted = AskMemberPassword(S("M1"), stored); }, typeAndConfirm("1234"));
    EXPECT_TRUE(accepted);

    Session::setOperatorName(S("超级用户"));
    run(openReturn, leaveByCancel);
    run(openReturn, typeAndConfirm("2"));
    EXPECT_TRUE(prompts.messages.empty()) << prompts.last().toStdString();
    EXPECT_EQ(lastReturned(db()), S("-2.00"));
}

namespace {
struct EnterPath {
    const char *window;
    std::function<void()> open;
    std::function<void(QDialog *)> fill;   // the fields, as typed
    int enters;                            // from the first field to the booking
    std::function<bool()> saved;
};
}

// A user moving with Enter from the first field reaches 确定 and presses it
// with the same key; a check box or radio button on the way passes it on.
TEST_F(ReshownTest, EnterFromTheFirstFieldMovesOnAndPressesTheOkButton)
{
    Session::setOperatorName(S("超级用户"));
    const QString stored = HashMemberPassword(S("1234"));
    bool accepted = false;
    const std::vector<EnterPath> cases{
        {"商品类别设置",
         [] {
             auto *f = Forms::get<TsplbForm>();
             f->PrepareAdd();
             ShowModal(f);
         },
         [](QDialog *d) { QTest::keyClicks(d->findChild<QLineEdit *>(S("Edit1")), S("yl")); }, 3,
         [&] { return db().queryOne(S("select 1 from [商品类别] where [商品类别]='yl'")).has_value(); }},
        {"仓库设置",
         [] {
             auto *f = Forms::get<TckszsForm>();
             f->PrepareAdd();
             ShowModal(f);
         },
         [](QDialog *d) {
             QTest::keyClicks(d->findChild<QLineEdit *>(S("Edit1")), S("009"));
             d->findChild<QLineEdit *>(S("Edit2"))->setText(S("北库"));
         },
         3, [&] { return Warehouses::Name(db(), S("009")) == S("北库"); }},
        {"会员密码输入窗口", [&] { accepted = AskMemberPassword(S("M1"), stored); },
         [](QDialog *d) { QTest::keyClicks(d->findChild<QLineEdit *>(S("Edit1")), S("1234")); }, 2,
         [&] { return accepted; }},
        {"退单窗口", openReturn, [](QDialog *d) { QTest::keyClicks(d->findChild<QLineEdit *>(S("Edit1")), S("3")); }, 2,
         [&] { return lastReturned(db()) == S("-3.00"); }},
    };
    for (const EnterPath &c : cases) {
        SCOPED_TRACE(c.window);
        prompts.clear();
        int enters = 0;
        run(c.open, [&](QDialog *d) {
            c.fill(d);
            while (d->isVisible() && enters < 10) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                ++enters;
            }
            return d->result();
        });
        EXPECT_EQ(enters, c.enters);
        EXPECT_TRUE(c.saved());
        EXPECT_TRUE(prompts.messages.empty()) << prompts.last().toStdString();
    }
}

// Enter on each focused push button of the small dialogs clicks it, once;
// on a check box it moves the focus on without ticking it.
TEST_F(ReshownTest, EnterOnAFocusedButtonClicksItOnce)
{
    Session::setOperatorName(S("超级用户"));
    for (const Opened &c : mostUsedDialogs()) {
        SCOPED_TRACE(c.window);
        run(c.open, [](QDialog *d) {
            for (QPushButton *b : d->findChildren<QPushButton *>()) {
                if (!b->isVisibleTo(d) || !b->isEnabled() || !(b->focusPolicy() & Qt::TabFocus))
                    continue;
                SCOPED_TRACE(b->objectName().toStdString());
                if (!d->isVisible())
                    showActive(d);
                int clicks = 0;
                const auto spy = QObject::connect(b, &QPushButton::clicked, d, [&clicks] { ++clicks; });
                b->setFocus();
                QTest::keyClick(b, Qt::Key_Return);
                EXPECT_EQ(clicks, 1);
                if (d->isVisible()) {
                    b->setFocus();
                    QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
                    EXPECT_EQ(clicks, 2);
                }
                QObject::disconnect(spy);
            }
            return int(QDialog::Rejected);
        });
        prompts.clear();
    }
}

TEST_F(ReshownTest, EnterOnACheckBoxOrRadioButtonMovesOnAndChangesNothing)
{
    // the recharge window: from the amounts past "打印充值小票" to 确定
    auto *recharge = Forms::get<ThyczForm>();
    recharge->Prepare(0, S("M1"), S("王"), S("0.00"), Rate::fromRaw(10000));
    const bool ticked = recharge->CheckBox1->isChecked();   // as its last use left it
    run([&] { ShowModal(recharge); },
        [&](QDialog *d) {
            EXPECT_EQ(QApplication::focusWidget(), recharge->CurrencyEdit1);
            QStringList path;
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                path << QApplication::focusWidget()->objectName();
            }
            EXPECT_EQ(path, (QStringList{S("CurrencyEdit2"), S("CheckBox1"), S("BitBtn1")}));
            EXPECT_EQ(recharge->CheckBox1->isChecked(), ticked);
            return d->result();
        });
    EXPECT_TRUE(prompts.messages.empty()) << prompts.last().toStdString();

    QDialog d;
    auto *edit = new QLineEdit(&d);
    auto *box = new QCheckBox(S("打印充值小票"), &d);
    auto *radio = new QRadioButton(S("需要提成"), &d);
    auto *ok = new QPushButton(S("确定"), &d);
    ok->setDefault(true);   // Enter on the box used to press the default
    int clicks = 0;
    QObject::connect(ok, &QPushButton::clicked, &d, [&clicks] { ++clicks; });
    QWidget::setTabOrder(edit, box);
    QWidget::setTabOrder(box, radio);
    QWidget::setTabOrder(radio, ok);
    showActive(&d);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(radio->hasFocus());
    EXPECT_FALSE(box->isChecked());
    QTest::keyClick(radio, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(ok->hasFocus());
    EXPECT_FALSE(radio->isChecked());
    EXPECT_EQ(clicks, 0);
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    // a held key presses once
    ok->setFocus();
    QTest::keyPress(ok, Qt::Key_Return);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(ok, &repeat);
    QTest::keyRelease(ok, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
}

// Closing a dialog from a field forgets that focus as the window going away
// does: no field handler sees it left for another control of its window.
TEST_F(ReshownTest, TheFieldAClosedDialogLeavesIsLeftAsForAnotherWindow)
{
    QWidget opener;   // the window the dialog goes back to
    opener.show();
    QDialog d(&opener);
    auto *first = new QLineEdit(&d);
    auto *last = new QLineEdit(&d);
    QWidget::setTabOrder(first, last);
    QList<Qt::FocusReason> left;
    struct Spy : QObject {
        QList<Qt::FocusReason> &reasons;
        explicit Spy(QList<Qt::FocusReason> &r) : reasons(r) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::FocusOut)
                reasons << static_cast<QFocusEvent *>(e)->reason();
            return false;
        }
    } spy(left);
    last->installEventFilter(&spy);
    for (int showing = 0; showing < 2; ++showing) {
        SetModalRunner([&](QDialog *shown) {
            EXPECT_EQ(shown->focusWidget(), first) << "showing " << showing;
            showActive(shown);
            last->setFocus();
            shown->hide();
            // as on a desktop, where the window system takes the activation
            // away only after the window has gone: the field still has the keys
            QApplication::setActiveWindow(shown);
            last->setFocus();
            left.clear();
            return int(QDialog::Rejected);
        });
        ShowModal(&d);
    }
    for (Qt::FocusReason why : left)
        EXPECT_EQ(why, Qt::ActiveWindowFocusReason);
}
