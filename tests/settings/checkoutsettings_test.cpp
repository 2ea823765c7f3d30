/*
 * Tests the checkout settings page, the rounding of the amount due and the discount schemes, from
 * the widgets down to the stored rows. The page's load fills the widgets from 消费设置 and SaveClick
 * validates and writes them back, so a change counts only once it is saved. Scheme items are first
 * collected in the work table 临时优惠明细, and SaveDiscountScheme then stores them in 优惠明细 under the
 * scheme's name. Refusals arrive as exceptions from the rule functions and as prompts from the
 * forms.
 */
#include "data/errors.h"
#include "data/numbers.h"
#include "fixture.h"
#include "settings/checkoutsettings.h"
#include "settings/discountschemes.h"
#include "settings/forms/checkoutsettingspage.h"
#include "settings/forms/txtszform.h"
#include "settings/forms/tyhfaform.h"
#include "ui/formregistry.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include "data/rowsetmodel.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
// The carriage return is part of the expected text. The page and the scheme items both refuse a
// rate above 1 with this same message.
const QString kRateMessage = QStringLiteral("不是有效的打折比例，如：0.8为\r八折，打折比例不能大于1！");
}

class CheckoutSettingsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        window = Forms::get<TxtszForm>();
        window->loadAll(SettingsTabs::Billing);
        page = window->part<CheckoutSettingsPage>();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use page without checking it.
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        // The scheme dialog test installs a runner that refers to its own local variables, so it
        // must not outlive that test.
        SetModalRunner({});
        DbTest::TearDown();
    }
    QVariant stored(const char *col)
    {
        // A column name cannot be a bound parameter, so it is put into the statement text. The
        // bracketed Chinese names are why the argument is read as UTF-8.
        return one(QStringLiteral("select [%1] from [消费设置]").arg(QString::fromUtf8(col)));
    }
    void goods(const QString &code, const QString &name, qint64 priceYuan)
    {
        // The values are bound, which lets a test store a name containing a quote.
        db().exec(QStringLiteral("insert into [商品信息] ([项目编码],[项目名称],[预设单价]) values (:c,:n,:p)"),
                  {{QStringLiteral("c"), code},
                   {QStringLiteral("n"), name},
                   {QStringLiteral("p"), QVariant::fromValue(Money::fromYuan(priceYuan))}});
    }
    TxtszForm *window = nullptr;
    CheckoutSettingsPage *page = nullptr;
};

TEST_F(CheckoutSettingsTest, RateAboveOneIsRefusedOnlyWhileItsModeIsOn)
{
    struct Case {
        QCheckBox *mode;
        QLineEdit *rate;
        QString text;
        bool refused;
    };
    const std::vector<Case> cases = {
        {page->CheckBox8, page->Edit4, QStringLiteral("1.01"), true},
        {page->CheckBox8, page->Edit4, QStringLiteral("1"), false},
        {page->CheckBox8, page->Edit4, QStringLiteral("0"), false},
        {page->CheckBox9, page->Edit6, QStringLiteral("1.5"), true},
        {page->CheckBox9, page->Edit6, QStringLiteral("0.9"), false},
    };
    for (const Case &c : cases) {
        // Loading again drops what a refused case left in the widgets, so the next case starts
        // from the stored settings.
        page->load();
        prompts.clear();
        c.mode->click();
        c.rate->setText(c.text);
        page->SaveClick();
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);
        if (c.refused) {
            EXPECT_EQ(prompts.last(), kRateMessage) << c.text.toStdString();
        } else {
            EXPECT_EQ(prompts.last(), QStringLiteral("设置保存成功！")) << c.text.toStdString();
            // The rate field decides which column is read back: Edit4 belongs to the first mode,
            // Edit6 to the second.
            EXPECT_DOUBLE_EQ(stored(c.rate == page->Edit4 ? "全场打折比率" : "消费打折").toDouble(), c.text.toDouble());
        }
    }
    // refused: nothing written (the last success left mode 2 at 0.9)
    EXPECT_EQ(stored("启用消费打折").toInt(), 1);

    // a mode that is off keeps whatever its field holds
    page->load();
    page->CheckBox12->click();   // mode 3 on, mode 2 off
    // setText works on a disabled field too. The 3 would be refused if mode 2 were on, but here it
    // is stored as it stands.
    page->Edit6->setText(QStringLiteral("3"));
    prompts.clear();
    page->SaveClick();
    EXPECT_EQ(prompts.last(), QStringLiteral("设置保存成功！"));
    EXPECT_DOUBLE_EQ(stored("消费打折").toDouble(), 3.0);
}

TEST_F(CheckoutSettingsTest, ModesStayExclusiveAfterSaveAndReload)
{
    page->CheckBox8->click();
    // Ticking the second mode switches the first one off, and the enabled fields follow the mode:
    // Edit4 for the first, Edit5 and Edit6 for the second, Edit7 and Edit8 for the third.
    page->CheckBox9->click();
    EXPECT_FALSE(page->CheckBox8->isChecked());
    EXPECT_FALSE(page->Edit4->isEnabled());
    EXPECT_TRUE(page->Edit5->isEnabled() && page->Edit6->isEnabled());
    page->CheckBox12->click();   // mode 3 clears 1, 2 and 4
    EXPECT_FALSE(page->CheckBox9->isChecked());
    EXPECT_FALSE(page->Edit5->isEnabled() || page->Edit6->isEnabled() || page->Edit4->isEnabled());
    EXPECT_TRUE(page->Edit7->isEnabled() && page->Edit8->isEnabled());
    page->Edit7->setText(QStringLiteral("100"));
    page->Edit8->setText(QStringLiteral("12.5"));
    // Both boxes are clicked so that the one clicked last can win. After the save only the
    // non-member side is on, and in the same way rounding replaces truncation.
    page->CheckBox13->click();
    page->CheckBox14->click();   // the pair keeps one
    page->CheckBox6->click();
    page->CheckBox7->click();   // rounding: only one
    page->CheckBox16->click();
    page->SaveClick();
    EXPECT_EQ(prompts.last(), QStringLiteral("设置保存成功！"));

    // The four mode flags add up to 1 only if exactly one of them was stored as on.
    EXPECT_EQ(
        one(QStringLiteral("select [启用全场打折]+[启用消费打折]+[启用消费优惠]+[启用消费打折方案] from [消费设置]"))
            .toInt(),
        1);
    const CheckoutSettings s = LoadCheckoutSettings(db());
    EXPECT_TRUE(s.amountOffOn);
    EXPECT_EQ(s.amountOffThreshold, Money::fromYuan(100));
    // The 12.5 typed in Edit8 comes back as 1250 cents.
    EXPECT_EQ(s.discountAmount, Money::fromCents(1250));
    EXPECT_FALSE(s.amountOffMembers);
    EXPECT_TRUE(s.amountOffNonMembers);
    EXPECT_FALSE(s.truncateDue);
    EXPECT_TRUE(s.roundDue);
    EXPECT_TRUE(s.freeLineDiscount);

    page->CheckBox15->click();
    page->load();   // reload discards the unsaved tick
    EXPECT_TRUE(page->CheckBox12->isChecked());
    EXPECT_FALSE(page->CheckBox15->isChecked());
    EXPECT_EQ(page->Edit8->text(), QStringLiteral("12.5"));
    EXPECT_TRUE(page->Edit7->isEnabled());
    EXPECT_FALSE(page->Edit4->isEnabled());
    EXPECT_FALSE(page->Panel6->isVisible());
}

TEST_F(CheckoutSettingsTest, EmptyFieldsSaveAsZeroAndBadNumbersStopTheSave)
{
    page->CheckBox8->click();
    page->Edit4->clear();
    page->Edit5->clear();
    page->SaveClick();
    // The page shows the 0 it stored in place of the empty text. Edit5 belongs to a mode that is
    // off, and it is saved as 0 as well.
    EXPECT_EQ(page->Edit4->text(), QStringLiteral("0"));
    EXPECT_EQ(stored("全场打折比率").toDouble(), 0.0);
    EXPECT_EQ(stored("消费打折金额").toLongLong(), 0);

    page->Edit4->setText(QStringLiteral("0.8.1"));
    // the page shows the rule's refusal of the number; nothing is stored
    prompts.clear();
    page->SaveClick();
    EXPECT_EQ(prompts.last(), QStringLiteral("'0.8.1'不是有效的数值！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(stored("全场打折比率").toDouble(), 0.0);
}

TEST(CheckoutRounding, AmountDueToWholeYuan)
{
    CheckoutSettings truncate, round, both, none;
    truncate.truncateDue = true;
    round.roundDue = true;
    both.truncateDue = both.roundDue = true;
    struct Case {
        const CheckoutSettings *s;
        qint64 cents;
        qint64 expectCents;
    };
    // Truncation goes toward zero, so -3.70 becomes -3. Rounding takes a half upward: 123.50 gives
    // 124 and -3.50 gives -3, while -3.70 gives -4. With both switches on truncation wins, and
    // 123.99 gives 123.
    const Case cases[] = {
        {&truncate, 12345, 12300}, {&round, 12345, 12300},  {&round, 12350, 12400}, {&both, 12399, 12300},
        {&none, 12345, 12345},     {&truncate, -370, -300}, {&round, -370, -400},   {&round, -320, -300},
        {&round, -350, -300},      {&truncate, -320, -300},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RoundAmountDue(*c.s, Money::fromCents(c.cents)), Money::fromCents(c.expectCents)) << c.cents;
    // With both audience flags off nobody is excluded. With only the first flag on, a false third
    // argument fails, and with only the second on it passes.
    EXPECT_TRUE(AudiencePasses(false, false, true));
    EXPECT_TRUE(AudiencePasses(false, false, false));
    EXPECT_FALSE(AudiencePasses(true, false, false));
    EXPECT_TRUE(AudiencePasses(false, true, false));
    EXPECT_TRUE(AudiencePasses(true, true, true));
}

TEST_F(CheckoutSettingsTest, SchemeItemsAreRefusedWithTheirTexts)
{
    goods(QStringLiteral("101"), QStringLiteral("可乐"), 5);
    struct Case {
        QString rate;
        QString message;
    };
    // An empty rate and a rate of 0 share one message. The limit itself is allowed, as the item
    // added after the loop with a rate of 1 shows.
    const Case cases[] = {
        {QString(), QStringLiteral("打折比例不能为空或零！")},
        {QStringLiteral("0"), QStringLiteral("打折比例不能为空或零！")},
        {QStringLiteral("1.01"), kRateMessage},
    };
    for (const Case &c : cases) {
        try {
            AddSchemeWorkItem(db(), QStringLiteral("101"), QStringLiteral("可乐"), c.rate);
            ADD_FAILURE() << "accepted " << c.rate.toStdString();
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, c.message);
            EXPECT_EQ(r.icon, MsgIcon::Exclamation);
            EXPECT_EQ(r.field, SchemeRateField);
        }
    }
    AddSchemeWorkItem(db(), QStringLiteral("101"), QStringLiteral("可乐"), QStringLiteral("1"));
    try {
        // The item is recognised as a duplicate although its rate differs, and the first entry is
        // kept.
        AddSchemeWorkItem(db(), QStringLiteral("101"), QStringLiteral("可乐"), QStringLiteral("0.5"));
        ADD_FAILURE();
    } catch (const Refusal &r) {
        EXPECT_EQ(r.text, QStringLiteral("此商品项目已添加！"));
    }
    EXPECT_EQ(count(QStringLiteral("临时优惠明细")), 1);
}

TEST_F(CheckoutSettingsTest, SchemeDialogStoresTheSchemeWithItsItemsAndThePanelDeletesThemTogether)
{
    goods(QStringLiteral("101"), QStringLiteral("可乐"), 5);
    goods(QStringLiteral("102"), QStringLiteral("球拍'专业"), 120);
    goods(QStringLiteral("201"), QStringLiteral("毛巾"), 10);
    page->SpeedButton1Click();
    // isVisibleTo asks whether the panel would show if the page did, so the check does not need
    // the window on screen.
    EXPECT_TRUE(page->Panel6->isVisibleTo(page));
    EXPECT_EQ(page->schemeItemModel->rowCount(), 0);

    TyhfaForm *dlg = Forms::get<TyhfaForm>();
    int shown = 0;
    // The lambda plays the operator while SchemeAddClick runs the dialog. It returns a value, so
    // it can use only EXPECT checks, because a failed ASSERT returns without one.
    SetModalRunner([&](QDialog *d) {
        EXPECT_EQ(d, dlg);
        ++shown;
        EXPECT_EQ(dlg->goodsModel->rowCount(), 4);   // with the shipped 场租费
        dlg->Edit1->setText(QStringLiteral("1"));    // code or name contains "1"
        // The filter matches 101, 102 and 201, but not the shipped item.
        EXPECT_EQ(dlg->goodsModel->rowCount(), 3);
        dlg->Edit1->setText(QStringLiteral("'专"));   // a quote in the filter
        EXPECT_EQ(dlg->goodsModel->rowCount(), 1);
        dlg->Edit3->setText(QStringLiteral("0.8"));
        // No row is picked here: the single filtered row is the one that gets added, with the rate
        // 0.8.
        dlg->BitBtn3Click();
        dlg->Edit1->clear();
        dlg->DBGrid1->setCurrentIndex(dlg->goodsModel->index(1, 0));   // 可乐
        dlg->Edit3->setText(QStringLiteral("0.5"));
        dlg->BitBtn3Click();
        EXPECT_EQ(dlg->workModel->rowCount(), 2);

        // The refusal leaves the dialog and its two collected items in place, so the second save
        // can succeed once a name is given.
        dlg->BitBtn1Click();   // no name
        EXPECT_EQ(prompts.last(), QStringLiteral("方案名称不能为空！"));
        EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Error);
        dlg->Edit2->setText(QStringLiteral(" 满百 "));
        dlg->CurrencyEdit1->setText(QStringLiteral("100"));
        dlg->CheckBox1->click();
        dlg->CheckBox2->click();
        EXPECT_FALSE(dlg->CheckBox1->isChecked());
        dlg->BitBtn1Click();
        // The page gets the dialog's real result, so it reacts as it would after an accepted
        // dialog.
        return d->result();
    });
    page->SchemeAddClick();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(one(QStringLiteral("select [消费金额] from [优惠方案] where [方案名称]='满百'")).toLongLong(),
              Money::fromYuan(100).raw());
    // Putting the two flags into separate digits checks them in one query: 10 means non-members on
    // and members off.
    EXPECT_EQ(one(QStringLiteral("select [非会员方案]*10+[会员方案] from [优惠方案]")).toInt(), 10);
    const RowSet items = db().query(QStringLiteral("select * from [优惠明细] order by rowid"));
    ASSERT_EQ(items.size(), 2);
    // The items keep the order in which they were added, so the racket comes before the cola.
    EXPECT_EQ(items.text(0, QStringLiteral("项目名称")), QStringLiteral("球拍'专业"));
    EXPECT_DOUBLE_EQ(items.real(0, QStringLiteral("打折比例")), 0.8);
    EXPECT_EQ(items.text(1, QStringLiteral("方案名称")), QStringLiteral("满百"));
    EXPECT_EQ(page->schemeModel->rowCount(), 1);
    EXPECT_EQ(page->schemeItemModel->rowCount(), 2);

    // the same name is refused, an equal amount under another name is not
    ClearSchemeWork(db());
    AddSchemeWorkItem(db(), QStringLiteral("201"), QStringLiteral("毛巾"), QStringLiteral("0.9"));
    EXPECT_THROW(SaveDiscountScheme(db(), {QStringLiteral("满百"), Money::fromYuan(100), false, false}), Refusal);
    // The item added above is still in the work table after the refusal, so this save finds
    // something to store.
    SaveDiscountScheme(db(), {QStringLiteral("也满百"), Money::fromYuan(100), false, false});
    // The work table is emptied so that the next scheme is refused for having no items.
    ClearSchemeWork(db());
    try {
        SaveDiscountScheme(db(), {QStringLiteral("空的"), Money(), false, false});
        ADD_FAILURE();
    } catch (const Refusal &r) {
        EXPECT_EQ(r.text, QStringLiteral("请添加相应优惠项目！"));
    }
    // These schemes were saved without the page, so its list has to be read again.
    page->reloadSchemes();
    ASSERT_EQ(page->schemeModel->rowCount(), 2);

    // One answer is used per delete: the first keeps both schemes, the other two remove them one
    // after the other.
    prompts.answers = {false, true, true};
    page->SchemeDeleteClick();   // cancelled
    EXPECT_EQ(count(QStringLiteral("优惠方案")), 2);
    page->SchemeDeleteClick();
    EXPECT_EQ(prompts.messages.back().title, QStringLiteral("删除"));
    // The deleted scheme takes its two items along, and the one item of 也满百 remains and is shown
    // in the panel.
    EXPECT_EQ(count(QStringLiteral("优惠明细")), 1);
    EXPECT_EQ(page->schemeItemModel->rows().text(0, QStringLiteral("方案名称")), QStringLiteral("也满百"));
    page->SchemeDeleteClick();
    EXPECT_EQ(count(QStringLiteral("优惠方案")), 0);
    EXPECT_EQ(count(QStringLiteral("优惠明细")), 0);
    EXPECT_EQ(page->schemeModel->rowCount(), 0);
    EXPECT_EQ(page->schemeItemModel->rowCount(), 0);
    page->SchemeDeleteClick();   // empty list: nothing asked
}
