/*
 * Drives the member settings page and its dialogs through their handlers and checks what reaches
 * the database: points and ratio settings, member levels, and count card types with their items.
 * The dialogs are modal, so a test installs a runner that plays a scripted action in place of the
 * user and returns the dialog's result. The script must be assigned before the page handler that
 * opens the dialog is called. Count card items are gathered in the work table 临时计次卡信息 and reach
 * 计次卡信息 only when the type is saved. The remaining tests cover a save that fails halfway and the
 * input method of the dialogs' fields.
 */
#include "data/errors.h"
#include "data/rowsetmodel.h"
#include "fixture.h"
#include "settings/countcards.h"
#include "settings/forms/membersettingspage.h"
#include "settings/forms/thydjform.h"
#include "settings/forms/tjckszform.h"
#include "settings/forms/tskcsform.h"
#include "settings/forms/txtszform.h"
#include "settings/memberlevels.h"
#include "settings/membersettings.h"
#include "ui/formregistry.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

class MemberSettingsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        window = Forms::get<TxtszForm>();
        window->loadAll(SettingsTabs::Members);
        page = window->part<MemberSettingsPage>();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // null page.
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        // The runners capture local variables of the test by reference. They must be dropped here,
        // because those locals no longer exist once the test body has ended.
        SetModalRunner({});
        DbTest::TearDown();
    }
    // Adds one goods row with its price given in cents, so 1250 stands for 12.50 yuan.
    void goods(const QString &code, const QString &name, qint64 priceCents)
    {
        db().exec(QStringLiteral("insert into [商品信息] ([项目编码],[项目名称],[预设单价]) values (:c,:n,:p)"),
                  {{QStringLiteral("c"), code},
                   {QStringLiteral("n"), name},
                   {QStringLiteral("p"), QVariant::fromValue(Money::fromCents(priceCents))}});
    }
    TxtszForm *window = nullptr;
    MemberSettingsPage *page = nullptr;
};

TEST_F(MemberSettingsTest, PointsDivisorRulesAndDefaults)
{
    // shipped row: points off, divisor 1, ratio 1, days 3
    EXPECT_EQ(page->Edit2->text(), QStringLiteral("1"));
    EXPECT_FALSE(page->Edit2->isEnabled());
    EXPECT_EQ(page->Edit9->text(), QStringLiteral("3"));

    page->CheckBox3->click();
    EXPECT_TRUE(page->Edit2->isEnabled());
    // The divisor is judged by its value, not its text: "00" is refused just like "0" and an empty
    // box. The switch in the table stays 0, so the refusal comes before anything is written.
    for (const QString &divisor : {QString(), QStringLiteral("0"), QStringLiteral("00")}) {
        // Every round expects the same message, so the old prompts are cleared to keep an earlier
        // one from satisfying the check.
        prompts.clear();
        page->Edit2->setText(divisor);
        page->SaveMemberSettingsClick();
        EXPECT_EQ(prompts.last(), QStringLiteral("如果启用会员积分制，则消费基数不能为空或零！"));
        EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
        EXPECT_EQ(one(QStringLiteral("select [启用积分] from [会员设置]")).toInt(), 0);
    }

    // points off: an empty divisor is stored as 0; empty ratio 1, empty days 0
    page->CheckBox3->click();
    page->CheckBox4->click();
    page->Edit2->clear();
    page->Edit3->clear();
    page->Edit9->clear();
    prompts.clear();
    page->SaveMemberSettingsClick();
    EXPECT_EQ(prompts.last(), QStringLiteral("设置保存成功！"));
    MemberSettings s = LoadMemberSettings(db());
    EXPECT_FALSE(s.pointsOn);
    EXPECT_EQ(s.amountPerPoint, 0);
    EXPECT_TRUE(s.topUpRatioOn);
    EXPECT_EQ(s.topUpRatio, 1);
    EXPECT_EQ(s.birthdayDaysAhead, 0);

    // the ratio is stored with its box off, and shown as its shortest text
    page->CheckBox4->click();
    page->CheckBox3->click();
    page->Edit2->setText(QStringLiteral("10"));
    page->Edit3->setText(QStringLiteral("1.2"));
    page->SaveMemberSettingsClick();
    // Reading the page back from the database makes the texts below prove what was stored, not
    // what was typed.
    page->load();
    EXPECT_EQ(page->Edit2->text(), QStringLiteral("10"));
    EXPECT_EQ(page->Edit3->text(), QStringLiteral("1.2"));
    EXPECT_FALSE(page->Edit3->isEnabled());

    // The ratio's box is off at this point, and a malformed number is still refused. The stored
    // 1.2 must survive.
    page->Edit3->setText(QStringLiteral("1.2.3"));
    // the page shows the rule's refusal of the number; nothing is stored
    prompts.clear();
    page->SaveMemberSettingsClick();
    EXPECT_EQ(prompts.last(), QStringLiteral("'1.2.3'不是有效的数值！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(LoadMemberSettings(db()).topUpRatio, *Rate::parse(QStringLiteral("1.2")));
}

TEST_F(MemberSettingsTest, LevelsAddEditDeleteThroughTheDialog)
{
    ThydjForm *dlg = Forms::get<ThydjForm>();
    std::function<void()> act;
    // Calls whichever act is current, then hands back the result that accepting or rejecting has
    // left in the dialog. Since act is captured by reference, each later assignment changes the
    // next run. Opening a dialog while act is still empty would throw.
    SetModalRunner([&](QDialog *d) {
        act();
        return d->result();
    });

    act = [&] {
        // The name is still empty, so the dialog refuses and stays usable; the same act goes on to
        // fill it in.
        dlg->BitBtn1Click();
        EXPECT_EQ(prompts.last(), QStringLiteral("会员等级不能为空！"));
        EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Error);
        dlg->Edit1->setText(QStringLiteral(" 金卡 "));
        dlg->Edit2->clear();
        dlg->CheckBox1->click();
        EXPECT_TRUE(dlg->SpinEdit1->isEnabled());
        dlg->BitBtn1Click();   // count 0: stored with the limit off
    };
    page->AddTypeClick();
    // Found without the spaces typed around it, so the name is trimmed before it is stored.
    std::optional<MemberLevel> gold = FindMemberLevel(db(), QStringLiteral("金卡"));
    ASSERT_TRUE(gold);
    // The cleared points box is stored as 0, while both rates, left untouched, are 1.
    EXPECT_EQ(gold->initialPoints, 0);
    EXPECT_EQ(gold->goodsRate, 1);
    EXPECT_EQ(gold->courtFeeRate, 1);
    EXPECT_FALSE(gold->dailyLimitOn);
    EXPECT_EQ(page->levelModel->rowCount(), 1);

    act = [&] {
        dlg->Edit1->setText(QStringLiteral("金卡"));
        dlg->BitBtn1Click();
        EXPECT_EQ(prompts.last(), QStringLiteral("该会员等级已存在！"));
        // A refused save does not finish the dialog, so the act has to reject it itself.
        dlg->reject();
    };
    page->AddTypeClick();
    EXPECT_EQ(count(QStringLiteral("会员等级")), 1);

    act = [&] {
        // The name is locked while editing, so a level cannot be renamed here.
        EXPECT_FALSE(dlg->Edit1->isEnabled());
        EXPECT_EQ(dlg->Edit3->text(), QStringLiteral("1"));
        dlg->Edit2->setText(QStringLiteral("50"));
        dlg->Edit3->setText(QStringLiteral("1.5"));   // no bounds on level rates
        dlg->Edit4->setText(QStringLiteral("0.8"));
        // The level was stored with its limit off, so this click turns it on.
        dlg->CheckBox1->click();
        dlg->SpinEdit1->setValue(3);
        dlg->BitBtn1Click();
    };
    page->EditTypeClick();
    gold = FindMemberLevel(db(), QStringLiteral("金卡"));
    EXPECT_EQ(gold->initialPoints, 50);
    EXPECT_EQ(gold->goodsRate, *Rate::parse(QStringLiteral("1.5")));
    EXPECT_EQ(gold->courtFeeRate, *Rate::parse(QStringLiteral("0.8")));
    EXPECT_TRUE(gold->dailyLimitOn);
    EXPECT_EQ(gold->dailyLimit, 3);

    act = [&] {
        EXPECT_TRUE(dlg->CheckBox1->isChecked());
        // Unticking the limit sets the count from 3 back to 0 at once, without waiting for a save.
        dlg->CheckBox1->click();
        EXPECT_EQ(dlg->SpinEdit1->value(), 0);
        dlg->reject();
    };
    page->EditTypeClick();

    prompts.answers = {true};
    page->DeleteTypeClick();
    EXPECT_EQ(prompts.questions.back(), QStringLiteral("确定删除该等级信息吗？"));
    EXPECT_EQ(count(QStringLiteral("会员等级")), 0);
    page->EditTypeClick();   // empty grid: nothing
    page->DeleteTypeClick();
}

TEST_F(MemberSettingsTest, CountCardTypeIsStoredWithItsItemsInOneUnit)
{
    // The shipped 场租费 takes row 0 of the goods list, so these two are at rows 1 and 2 when they
    // are picked below.
    goods(QStringLiteral("001"), QStringLiteral("单打一小时"), 1250);
    goods(QStringLiteral("002"), QStringLiteral("双打一小时"), 1350);
    // The second tab holds the count cards. The page uses the same add, edit and delete handlers
    // for both tabs, so the current tab decides what they act on.
    page->PageControl3->setCurrentIndex(1);
    TjckszForm *dlg = Forms::get<TjckszForm>();
    TskcsForm *uses = Forms::get<TskcsForm>();
    std::function<void()> actCard;
    std::function<void()> actUses;
    // The uses dialog opens while the card dialog's script is still running, so the runner is
    // entered a second time and picks the script by the dialog it is given.
    SetModalRunner([&](QDialog *d) {
        if (d == uses)
            actUses();
        else
            actCard();
        return d->result();
    });

    actCard = [&] {
        EXPECT_EQ(dlg->goodsModel->rowCount(), 3);   // with the shipped 场租费
        // The checks run in a fixed order: number, name, amount, items. Each click fills one gap
        // and so reaches the next refusal.
        dlg->BitBtn1Click();
        EXPECT_EQ(prompts.last(), QStringLiteral("计次卡编号不能为空！"));
        dlg->Edit2->setText(QStringLiteral("C01"));
        dlg->BitBtn1Click();
        EXPECT_EQ(prompts.last(), QStringLiteral("计次卡名称不能为空！"));
        dlg->Edit3->setText(QStringLiteral("十次卡"));
        dlg->BitBtn1Click();
        EXPECT_EQ(prompts.last(), QStringLiteral("充值金额不能为零！"));
        dlg->CurrencyEdit1->setText(QStringLiteral("200"));
        dlg->BitBtn1Click();
        EXPECT_EQ(prompts.last(), QStringLiteral("请添加计次卡所包含的项目！"));
        EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);

        actUses = [&] {
            EXPECT_EQ(uses->Label2->text(), QStringLiteral("单打一小时"));
            // Halves go to the even neighbour: 12.50 becomes 12 here, while 13.50 becomes 14 for
            // the second item. Neither cutting off nor always rounding up would give both.
            EXPECT_EQ(uses->FUnitPrice, 12);   // 12.5 listed as 12
            uses->BitBtn1Click();
            EXPECT_EQ(prompts.last(), QStringLiteral("可刷卡次数不能为零！"));
            uses->Edit1->setText(QStringLiteral("10"));
            uses->BitBtn1Click();
        };
        dlg->DBGrid1->setCurrentIndex(dlg->goodsModel->index(1, 0));
        dlg->BitBtn3Click();
        dlg->BitBtn3Click();   // again: refused before the uses dialog
        EXPECT_EQ(prompts.last(), QStringLiteral("此商品项目已添加！"));
        dlg->DBGrid1->setCurrentIndex(dlg->goodsModel->index(2, 0));
        actUses = [&] {
            EXPECT_EQ(uses->FUnitPrice, 14);   // 13.5 listed as 14
            uses->Edit1->setText(QStringLiteral("5"));
            uses->BitBtn1Click();
        };
        dlg->BitBtn3Click();
        // Double-clicking a work line opens the same uses dialog for a change instead of an
        // addition. The second line goes from 5 uses to 6, and the stored items below must show
        // the 6.
        actUses = [&] {
            EXPECT_EQ(uses->FIsNew, 0);
            uses->Edit1->setText(QStringLiteral("6"));
            uses->BitBtn1Click();
        };
        dlg->DBGrid2->setCurrentIndex(dlg->workModel->index(1, 1));
        dlg->DBGrid2DblClick();
        dlg->BitBtn1Click();
    };
    page->AddTypeClick();
    const RowSet items = db().query(QStringLiteral("select * from [计次卡信息] order by rowid"));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.text(0, QStringLiteral("卡编号")), QStringLiteral("C01"));
    EXPECT_EQ(items.integer(0, QStringLiteral("单价")), 12);
    EXPECT_EQ(items.integer(0, QStringLiteral("刷卡次数")), 10);
    EXPECT_EQ(items.integer(1, QStringLiteral("单价")), 14);
    EXPECT_EQ(items.integer(1, QStringLiteral("刷卡次数")), 6);
    // The column holds the raw integer of Money, whereas the grid shows the amount with two
    // decimals.
    EXPECT_EQ(one(QStringLiteral("select [开卡金额] from [计次卡类型]")).toLongLong(), Money::fromYuan(200).raw());
    ASSERT_EQ(page->cardModel->rowCount(), 1);
    EXPECT_EQ(page->cardModel->data(page->cardModel->index(0, 2), Qt::DisplayRole).toString(),
              QStringLiteral("200.00"));

    // a second type may not reuse the number or the name
    ClearCountCardWork(db());
    // One work line is present, so an empty item list cannot be the reason for the refusals that
    // follow.
    AddCountCardWorkItem(db(), QStringLiteral("001"), QStringLiteral("单打一小时"), 12, 1);
    // Each pair repeats just one value: C01 comes with a new name, and 十次卡 with a new number. Each
    // refusal can therefore be traced to its own check.
    for (auto [no, name, text] :
         {std::tuple{"C01", "另一卡", "重复的计次卡编号！"}, std::tuple{"C02", "十次卡", "重复的计次卡名称！"}}) {
        try {
            SaveCountCardType(db(), {QString::fromUtf8(no), QString::fromUtf8(name), Money::fromYuan(10)}, true);
            ADD_FAILURE() << text;
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, QString::fromUtf8(text));
        }
    }

    // editing rewrites the items; renaming to a stored name is accepted
    actCard = [&] {
        EXPECT_FALSE(dlg->Edit2->isEnabled());
        // The work table held a single line just before, so two rows here mean that opening the
        // editor reloaded it from the stored items.
        EXPECT_EQ(dlg->workModel->rowCount(), 2);
        prompts.answers = {true};
        dlg->DBGrid2->setCurrentIndex(dlg->workModel->index(0, 1));
        dlg->DeleteWorkLine();
        dlg->Edit3->setText(QStringLiteral("五次卡"));
        dlg->BitBtn1Click();
    };
    page->EditTypeClick();
    // The type had two items and one was deleted in the dialog. A save that only added rows would
    // leave three.
    EXPECT_EQ(count(QStringLiteral("计次卡信息")), 1);
    EXPECT_EQ(one(QStringLiteral("select [卡名称] from [计次卡类型]")).toString(), QStringLiteral("五次卡"));

    // cancelling leaves the stored type alone; the work table keeps its lines
    actCard = [&] {
        dlg->Edit3->setText(QStringLiteral("不存"));
        dlg->reject();
    };
    page->EditTypeClick();
    EXPECT_EQ(one(QStringLiteral("select [卡名称] from [计次卡类型]")).toString(), QStringLiteral("五次卡"));
    EXPECT_EQ(count(QStringLiteral("临时计次卡信息")), 1);

    prompts.answers = {true};
    // Deleting a type must take its items along, or rows in 计次卡信息 would be left without a type.
    page->DeleteTypeClick();
    EXPECT_EQ(prompts.questions.back(), QStringLiteral("确定删除该计次卡类型吗？"));
    EXPECT_EQ(count(QStringLiteral("计次卡类型")), 0);
    EXPECT_EQ(count(QStringLiteral("计次卡信息")), 0);
}

TEST_F(MemberSettingsTest, AFailedCountCardSaveKeepsTheTypeAsItWas)
{
    db().exec(QStringLiteral("insert into [计次卡类型] values ('C01','老卡',100000)"));
    db().exec(QStringLiteral("insert into [计次卡信息] values ('C01','001','单打',12,10)"));
    // Copies the stored item into the work table, so the save has a row to insert and the trigger
    // a chance to fire.
    LoadCountCardWork(db(), QStringLiteral("C01"));
    // the items insert fails after the delete and the update
    db().execScript(QStringLiteral(
        "create temp trigger failing before insert on [计次卡信息] begin select raise(abort,'磁盘已满'); end;"));
    // The final false marks a change to an existing type. The name and the item must both come
    // back, which needs the delete, update and insert to share one transaction.
    EXPECT_THROW(SaveCountCardType(db(), {QStringLiteral("C01"), QStringLiteral("新卡"), Money::fromYuan(20)}, false),
                 DbError);
    EXPECT_EQ(one(QStringLiteral("select [卡名称] from [计次卡类型]")).toString(), QStringLiteral("老卡"));
    EXPECT_EQ(count(QStringLiteral("计次卡信息")), 1);
    // The transaction must also be closed after the throw, or later statements on this connection
    // would still run inside it.
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(MemberSettingsTest, InputMethodFieldsOfTheDialogs)
{
    // Both dialogs are already showing when the method is set, so the setting has to reach open
    // forms. The name fields receive it, while the points field Edit2 gets none.
    Forms::get<ThydjForm>()->show();
    Forms::get<TjckszForm>()->show();
    SetInputMethod(QStringLiteral("极品五笔"));
    EXPECT_EQ(InputMethodOf(Forms::get<ThydjForm>()->Edit1), QStringLiteral("极品五笔"));
    EXPECT_TRUE(InputMethodOf(Forms::get<ThydjForm>()->Edit2).isEmpty());
    EXPECT_EQ(InputMethodOf(Forms::get<TjckszForm>()->Edit3), QStringLiteral("极品五笔"));
    Forms::get<ThydjForm>()->hide();
    Forms::get<TjckszForm>()->hide();
    // The method is set by a free function and not by the fixture, so the test puts it back to
    // empty itself.
    SetInputMethod(QString());
}
