// The counter-sale window as the cashier uses it: the opener's fresh sale,
// the goods picker opened by a click or by typing, lines added with the
// quantity box, the member entry on Enter (its one refusal, the goods rate,
// the password prompt of a stored-value card), the quantity editor and its
// bad input, the delete question, Escape, and the hand-over to the POS
// checkout.
#include "checkout/forms/tcsxsform.h"
#include "checkout/forms/tposjzform.h"
#include "countersalefixture.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/handoffs.h"
#include "ui/modal.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

namespace {

void showActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}

class CounterSaleWindowTest : public CounterSaleTest {
protected:
    void SetUp() override
    {
        CounterSaleTest::SetUp();
        f = Forms::get<TcsxsForm>();
        pos = Forms::get<TposjzForm>();
        savedAsk = HandOffs::askMemberPassword;
    }
    void TearDown() override
    {
        HandOffs::askMemberPassword = savedAsk;
        SetModalRunner({});
        f->hide();
        CounterSaleTest::TearDown();
    }
    // Opens the sale through the main window's command; `inSale` acts in it,
    // `inPos` in each showing of the POS checkout.
    void run(std::function<void()> inSale, std::function<void()> inPos = {})
    {
        SetModalRunner([&](QDialog *d) {
            if (d == f) {
                showActive(f);
                inSale();
                f->hide();
                return 0;
            }
            EXPECT_EQ(d, pos);
            ++posShown;
            if (inPos)
                inPos();
            return 0;
        });
        ASSERT_TRUE(Commands::run(S("超市销售")));
        SetModalRunner({});
    }
    void enterMember(const char *no)
    {
        f->Edit1->setText(S(no));
        f->Edit1->setFocus();
        QTest::keyClick(f->Edit1, Qt::Key_Return);
    }
    // picks the item of that code through the search box and the quantity
    void pick(const char *code, const char *quantity = "1")
    {
        f->Edit5->setText(S(quantity));
        f->Edit4->setFocus();
        QTest::keyClicks(f->Edit4, code);
        EXPECT_TRUE(f->IsPickerShown());
        ASSERT_GE(f->ShownGoods().size(), 1);
        EXPECT_EQ(f->ShownGoods().text(0, S("项目编码")), S(code));
        QTest::keyClick(f->Edit4, Qt::Key_Return);
    }
    QStringList lineAmounts() const
    {
        QStringList a;
        for (int i = 0; i < f->ShownLines().size(); ++i)
            a << f->ShownLines().money(i, S("金额")).toString();
        return a;
    }

    TcsxsForm *f = nullptr;
    TposjzForm *pos = nullptr;
    int posShown = 0;
    std::function<bool(const QString &, const QString &)> savedAsk;
};

TEST_F(CounterSaleWindowTest, TheOpenerStartsAFreshWalkInSale)
{
    // lines left by a sale closed without booking are gone at the next opening
    AddSaleLine(db(), S("101"), 1, 1);
    run([&] {
        EXPECT_EQ(f->windowTitle(), S("超市销售"));
        EXPECT_EQ(f->Edit1->text(), S("普通宾客"));
        EXPECT_TRUE(f->Edit1->isEnabled());
        EXPECT_EQ(f->Edit2->text(), S("无"));
        EXPECT_EQ(f->Edit3->text(), S("PK202612210001"));
        EXPECT_EQ(f->Edit4->text(), QString());
        EXPECT_EQ(f->Edit5->text(), S("1"));
        EXPECT_EQ(f->Label4->text(), S("当前积分："));
        EXPECT_EQ(f->Label6->text(), S("普通宾客"));
        EXPECT_EQ(f->Label7->text(), S("无"));
        EXPECT_EQ(f->Label8->text(), S("无"));
        EXPECT_TRUE(f->ShownLines().isEmpty());
        EXPECT_FALSE(f->IsPickerShown());
        EXPECT_FALSE(f->IsQuantityEditorShown());
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 110);
        EXPECT_EQ(f->DBGrid1->columnWidth(7), 100);
        // nothing to hand over, change or delete without a line
        f->BitBtn3->click();
        f->BitBtn1->click();
        f->BitBtn2->click();
        EXPECT_FALSE(f->IsQuantityEditorShown());
    });
    EXPECT_EQ(posShown, 0);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(count(S("临时销售单")), 0);
    // the number is shown, not issued
    EXPECT_EQ(count(S("销售单号")), 0);
}

TEST_F(CounterSaleWindowTest, PickingGoodsWithTheSearchBoxAndTheQuantity)
{
    run([&] {
        // a click opens the whole list
        QTest::mouseClick(f->Edit4, Qt::LeftButton);
        EXPECT_TRUE(f->IsPickerShown());
        EXPECT_EQ(f->ShownGoods().size(), 4);
        // typing narrows it; the arrows move through it; Enter adds the item
        f->Edit5->setText(S("2"));
        f->Edit4->setFocus();
        QTest::keyClicks(f->Edit4, "10");
        EXPECT_EQ(f->ShownGoods().size(), 3);
        QTest::keyClick(f->Edit4, Qt::Key_Down);
        QTest::keyClick(f->Edit4, Qt::Key_Return);
        EXPECT_FALSE(f->IsPickerShown());
        EXPECT_EQ(f->Edit4->text(), QString());
        EXPECT_EQ(f->focusWidget(), f->Edit4);
        ASSERT_EQ(f->ShownLines().size(), 1);
        EXPECT_EQ(f->ShownLines().text(0, S("项目编码")), S("102"));
        EXPECT_EQ(lineAmounts(), QStringList{S("0.50")});

        // a quantity that is no number adds nothing and keeps the picker
        f->Edit5->setText(S("-"));
        f->Edit4->setFocus();
        QTest::keyClicks(f->Edit4, "101");
        QTest::keyClick(f->Edit4, Qt::Key_Return);
        EXPECT_TRUE(f->IsPickerShown());
        EXPECT_EQ(f->ShownLines().size(), 1);
        // letters never reach the quantity box; an empty one reads 1 when left
        f->Edit5->clear();
        f->Edit5->setFocus();
        QTest::keyClicks(f->Edit5, "x");
        EXPECT_EQ(f->Edit5->text(), QString());
        QTest::keyClick(f->Edit5, Qt::Key_Return);
        EXPECT_EQ(f->Edit5->text(), S("1"));
        EXPECT_EQ(f->focusWidget(), f->Edit4);
        // Escape closes the picker, not the window
        QTest::keyClick(f->Edit4, Qt::Key_Escape);
        EXPECT_FALSE(f->IsPickerShown());
        EXPECT_TRUE(f->isVisible());
        // a search that finds nothing leaves "确定" without effect
        QTest::keyClicks(f->Edit4, "zzz");
        EXPECT_EQ(f->ShownGoods().size(), 0);
        f->BitBtn5->click();
        EXPECT_EQ(f->ShownLines().size(), 1);
        f->BitBtn6->click();
        pick("101", "-1");
        EXPECT_EQ(lineAmounts(), (QStringList{S("0.50"), S("-2.50")}));
        EXPECT_EQ(f->SaleTotal(), M("-2"));
    });
}

TEST_F(CounterSaleWindowTest, TheMemberEntryOnEnter)
{
    member("S001", "储值卡", "金卡", "120.5", [](MemberInput &in) { in.levelDiscountOn = true; });
    member("P001", "储值卡", "金卡", "50", [](MemberInput &in) { in.password = in.passwordAgain = S("1234"); });
    QStringList asked;
    bool answer = false;
    HandOffs::askMemberPassword = [&](const QString &no, const QString &stored) {
        asked << no;
        EXPECT_FALSE(stored.isEmpty());
        return answer;
    };
    run([&] {
        pick("101");
        // a number of no member: the one message, and a walk-in sale again
        enterMember("NOBODY");
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.last(), S("没有此会员或此会员卡已经停用，请\r查看会员输入是否有误！"));
        EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(f->Edit1->text(), S("普通宾客"));
        EXPECT_EQ(f->focusWidget(), f->Edit1);
        // a click empties the box for typing
        QTest::mouseClick(f->Edit1, Qt::LeftButton);
        EXPECT_EQ(f->Edit1->text(), QString());

        // the password of a stored-value card: refused or cancelled, the sale
        // stays a walk-in sale without a word
        prompts.clear();
        enterMember("P001");
        EXPECT_EQ(asked, QStringList{S("P001")});
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_TRUE(f->Edit1->isEnabled());
        EXPECT_EQ(f->Label6->text(), S("普通宾客"));
        EXPECT_FALSE(f->PayByCard());

        enterMember("S001");
        EXPECT_EQ(asked.size(), 1);   // no password on this card
        EXPECT_FALSE(f->Edit1->isEnabled());
        EXPECT_EQ(f->Label6->text(), S("会员S001(储值卡)"));
        EXPECT_EQ(f->Label7->text(), S("金卡"));
        EXPECT_EQ(f->Label4->text(), S("卡内余额："));
        EXPECT_EQ(f->Label8->text(), S("120.5"));
        EXPECT_EQ(f->Edit2->text(), S("0.9"));
        EXPECT_TRUE(f->PayByCard());
        // the line added before keeps rate 1, the next takes the level's rate
        pick("101");
        EXPECT_EQ(lineAmounts(), (QStringList{S("2.50"), S("2.25")}));
    });
    // accepted after the password prompt
    answer = true;
    run([&] {
        enterMember("P001");
        EXPECT_EQ(f->Label6->text(), S("会员P001(储值卡)"));
        EXPECT_FALSE(f->Edit1->isEnabled());
        EXPECT_EQ(f->Edit2->text(), S("无"));
    });
}

TEST_F(CounterSaleWindowTest, TheQuantityEditorAndTheDeleteQuestion)
{
    member("D001", "折扣卡", "银卡");
    run([&] {
        pick("102");
        enterMember("D001");
        pick("101");
        // the editor shows the selected line; a bad quantity changes nothing
        f->DBGrid1->setCurrentIndex(f->DBGrid1Model->index(0, 1));
        emit f->DBGrid1->doubleClicked(f->DBGrid1Model->index(0, 1));
        ASSERT_TRUE(f->IsQuantityEditorShown());
        EXPECT_EQ(f->Label14->text(), S("口香糖"));
        EXPECT_EQ(f->Edit6->text(), S("1"));
        EXPECT_EQ(f->focusWidget(), f->Edit6);
        f->Edit6->setText(S("1.2.3"));
        QTest::keyClick(f->Edit6, Qt::Key_Return);
        EXPECT_TRUE(f->IsQuantityEditorShown());
        EXPECT_EQ(lineAmounts(), (QStringList{S("0.25"), S("2.00")}));
        // a new quantity keeps the line's own rate 1
        f->Edit6->setText(S("3"));
        QTest::keyClick(f->Edit6, Qt::Key_Return);
        EXPECT_FALSE(f->IsQuantityEditorShown());
        EXPECT_EQ(lineAmounts(), (QStringList{S("0.75"), S("2.00")}));
        EXPECT_EQ(f->SaleTotal(), M("2.75"));
        // Escape leaves the editor without a change
        f->BitBtn1->click();
        f->Edit6->setText(S("9"));
        QTest::keyClick(f->Edit6, Qt::Key_Escape);
        EXPECT_FALSE(f->IsQuantityEditorShown());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->SaleTotal(), M("2.75"));

        prompts.answers = {false, true};
        f->BitBtn2->click();
        EXPECT_EQ(f->ShownLines().size(), 2);
        f->BitBtn2->click();
        ASSERT_EQ(prompts.questions.size(), 2u);
        EXPECT_EQ(prompts.questions[0], S("真的要删除此消费项目吗？"));
        EXPECT_EQ(lineAmounts(), QStringList{S("2.00")});
        EXPECT_EQ(f->SaleTotal(), M("2"));
    });
}

TEST_F(CounterSaleWindowTest, TheHandOverToThePosCheckout)
{
    member("S002", "储值卡", "金卡", "5");
    member("C001x", "折扣卡", "银卡");
    run(
        [&] {
            pick("101", "3");
            enterMember("S002");
            // the balance shown at member entry does not cover 7.50
            f->BitBtn3->click();
            EXPECT_EQ(prompts.last(), S("储值卡余额不足！"));
            EXPECT_EQ(posShown, 0);
            f->DBGrid1->setCurrentIndex(f->DBGrid1Model->index(0, 1));
            f->BitBtn1->click();
            f->Edit6->setText(S("2"));
            f->BitBtn7->click();
            f->BitBtn3->click();
            EXPECT_EQ(posShown, 1);
        },
        [&] {
            EXPECT_EQ(pos->Label8->text(), S("PK202612210001"));
            EXPECT_EQ(pos->Label9->text(), S("5"));
            EXPECT_EQ(pos->Label10->text(), S("5"));
            EXPECT_EQ(pos->Label11->text(), S("5"));
            EXPECT_EQ(pos->Label12->text(), S("0"));
            EXPECT_EQ(pos->CurrencyEdit1->text(), S("5"));
            EXPECT_FALSE(pos->CurrencyEdit1->isEnabled());
            EXPECT_TRUE(pos->FPayByCard);
            EXPECT_EQ(pos->FMemberNo, S("S002"));
            EXPECT_EQ(pos->FMemberName, S("会员S002(储值卡)"));
        });
    // a walk-in sale pays in cash: the tender is open and the change follows it
    run(
        [&] {
            pick("102", "1");
            pick("101", "1");
            f->BitBtn3->click();
        },
        [&] {
            EXPECT_EQ(pos->Label9->text(), S("2.75"));
            EXPECT_TRUE(pos->CurrencyEdit1->isEnabled());
            EXPECT_FALSE(pos->FPayByCard);
            EXPECT_EQ(pos->FMemberNo, S("普通宾客"));
            pos->CurrencyEdit1->setText(S("10"));
            EXPECT_EQ(pos->Label12->text(), S("7.25"));
            pos->CurrencyEdit1->setText(S("2"));
            EXPECT_EQ(pos->Label12->text(), S("-0.75"));
        });
}

TEST_F(CounterSaleWindowTest, AMemberNumberNeverAcceptedWithEnterLeavesAWalkInSale)
{
    // the number is only typed: no card check, no password, no spend or points
    pointsPer("1");
    member("D001", "折扣卡", "银卡");
    member("X001", "折扣卡", "银卡", "0", [](MemberInput &in) { in.state = S("停用"); });
    member("P001", "储值卡", "金卡", "50", [](MemberInput &in) { in.password = in.passwordAgain = S("1234"); });
    HandOffs::askMemberPassword = [](const QString &, const QString &) {
        ADD_FAILURE() << "no password is asked without Enter";
        return true;
    };
    for (const char *no : {"D001", "X001", "P001", "NOBODY"}) {
        SCOPED_TRACE(no);
        run(
            [&] {
                pick("101", "4");
                f->Edit1->setText(S(no));
                f->BitBtn3->click();
                EXPECT_EQ(posShown, 1);
            },
            [&] {
                EXPECT_EQ(pos->FMemberNo, S("普通宾客"));
                EXPECT_EQ(pos->FMemberName, S("普通宾客"));
                EXPECT_FALSE(pos->FPayByCard);
                EXPECT_TRUE(pos->CurrencyEdit1->isEnabled());
                pos->BitBtn1->click();
            });
        posShown = 0;
        const auto bill = db().queryOne(S("select [会员编号],[会员姓名],[收款方式] from [结帐单] "
                                          "where [场地号]='possp' order by [帐单号] desc"));
        ASSERT_TRUE(bill);
        EXPECT_EQ(bill->text(S("会员编号")), S("*"));
        EXPECT_EQ(bill->text(S("会员姓名")), S("*"));
        EXPECT_EQ(bill->text(S("收款方式")), S("现金"));
    }
    EXPECT_EQ(count(S("结帐单")), 4 + 1);   // the four sales and the recharge of P001
    for (const char *no : {"D001", "X001", "P001"}) {
        const auto m = db().queryOne(
            S("select [累计消费金额],[当前积分],[储值卡余额] from [会员信息] where [会员编号]=:n"), {{S("n"), S(no)}});
        ASSERT_TRUE(m);
        EXPECT_EQ(m->money(S("累计消费金额")), Money()) << no;
        EXPECT_EQ(m->integer(S("当前积分")), 7) << no;
    }
    EXPECT_EQ(one(S("select [储值卡余额] from [会员信息] where [会员编号]='P001'")).toLongLong(), M("50").raw());
}

TEST_F(CounterSaleWindowTest, AMemberNumberTypedStraightAwayReplacesTheWalkInText)
{
    // the cashier types the number into whatever has the focus, without a click
    member("D001", "折扣卡", "银卡");
    auto typeIntoFocus = [&](const char *text) {
        QWidget *w = f->focusWidget();
        ASSERT_TRUE(w);
        QTest::keyClicks(w, text);
        QTest::keyClick(w, Qt::Key_Return);
    };
    // the first opening and every later one, the window having been shown before
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        run([&] {
            EXPECT_EQ(f->focusWidget(), f->Edit1);
            typeIntoFocus("NOBODY");
            EXPECT_EQ(prompts.last(), S("没有此会员或此会员卡已经停用，请\r查看会员输入是否有误！"));
            EXPECT_EQ(f->Edit1->text(), S("普通宾客"));
            EXPECT_EQ(f->focusWidget(), f->Edit1);
            typeIntoFocus("D001");
            EXPECT_EQ(f->Label6->text(), S("会员D001(折扣卡)"));
            EXPECT_FALSE(f->Edit1->isEnabled());
        });
    }
    EXPECT_EQ(prompts.messages.size(), 2u);
}

}

TEST_F(CounterSaleWindowTest, TheTitleBarsCloseShutsTheWindowWhateverPanelIsOpen)
{
    // Escape steps back out of a panel; closing the window shuts it at once
    // and keeps the lines for the next opening to empty
    struct Case {
        const char *panel;
        std::function<void()> open;
    } cases[] = {
        {"picker", [&] { QTest::mouseClick(f->Edit4, Qt::LeftButton); }},
        {"quantity editor", [&] { f->BitBtn1->click(); }},
        {"none", [] {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.panel);
        bool closed = false;
        run([&] {
            pick("101");
            c.open();
            EXPECT_TRUE(f->close());
            closed = !f->isVisible();
        });
        EXPECT_TRUE(closed);
        EXPECT_FALSE(f->IsPickerShown());
        EXPECT_FALSE(f->IsQuantityEditorShown());
        EXPECT_EQ(count(S("临时销售单")), 1);
    }
}

TEST_F(CounterSaleWindowTest, TheSaleLinesShowTheirWholeEntryTime)
{
    run([&] {
        pick("101", "2");
        pick("102");
        ASSERT_EQ(f->ShownLines().size(), 2);
        QApplication::processEvents();
        f->grab().save(S("/tmp/h6_countersale.png"));
        const int c = f->ShownLines().column(S("消费时间"));
        ASSERT_GE(c, 0);
        for (int r = 0; r < f->ShownLines().size(); ++r) {
            const QString time = f->ShownLines().text(r, S("消费时间"));
            EXPECT_EQ(time.size(), 19) << time.toStdString();
            EXPECT_GT(f->DBGrid1->columnWidth(c), f->DBGrid1->fontMetrics().horizontalAdvance(time))
                << time.toStdString();
        }
        // the other columns keep their widths, the hidden ones stay hidden
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(8));
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 110);
    });
}
