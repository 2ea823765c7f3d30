/*
 * Tests the goods settings: categories, items and the commission rules that belong to them. Some
 * tests call the Goods and Commission functions directly, others work through the page and its
 * dialogs and read the outcome from the tables, the grids and the recorded prompts. Categories own
 * items and items own rules, so a deletion has to follow that chain down without touching
 * neighbours of a similar name. Commission rules are first collected as work rows for one opened
 * item and reach the rule table when they are saved.
 */
#include "data/errors.h"
#include "data/numbers.h"
#include "data/rowsetmodel.h"
#include "fixture.h"
#include "settings/commission.h"
#include "settings/forms/goodspart.h"
#include "settings/forms/tsplbform.h"
#include "settings/forms/tspszform.h"
#include "settings/forms/ttcszform.h"
#include "settings/goods.h"
#include "ui/application.h"
#include "ui/formregistry.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

// Gives the tests items, grades and a count of rules. The runner returns at once, so handlers that
// open a dialog do not block.
class GoodsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        SetModalRunner([](QDialog *) { return int(QDialog::Rejected); });
    }
    void TearDown() override
    {
        SetModalRunner({});
        DbTest::TearDown();
    }
    // Stores an item through the real save function at a preset price of 30 yuan, a value the
    // commission dialog is later expected to display.
    void addItem(const QString &code, const QString &category, const QString &name = QStringLiteral("项目"))
    {
        Goods::ItemInput in;
        in.code = code;
        in.name = name;
        in.category = category;
        in.billingMode = Goods::kPresetPrice;
        in.unitPrice = Money::fromYuan(30);
        Goods::SaveItem(DB(), true, in);
    }
    // Grades are inserted directly; they are the names the commission rules refer to.
    void addGrade(const QString &no, const QString &name)
    {
        db().exec(QStringLiteral("insert into [技师类型] ([类型编号],[陪练等级]) values (:n,:g)"),
                  {{QStringLiteral("n"), no}, {QStringLiteral("g"), name}});
    }
    // Counts by item code alone, so rules left behind under any category would be noticed.
    qint64 rulesOf(const QString &code)
    {
        return one(QStringLiteral("select count(*) from [提成设置] where [项目编码]=:c"), {{QStringLiteral("c"), code}})
            .toLongLong();
    }
    // runs a handler through the error boundary, as a click would
    template <class F>
    void click(F f)
    {
        // A refusal thrown by the handler ends up as a recorded prompt here instead of leaving the
        // test as an exception.
        RunGuarded(f);
    }
};

TEST_F(GoodsTest, SystemRowsAreRefusedWithTheirTexts)
{
    // The page is made with new and not taken from the form registry, so the test deletes it at
    // the end. load() fills its grids and must come before a row is selected.
    auto *page = new GoodsSettingsPart;
    page->load();
    // 基础类 is the first category row
    page->DBGrid3->setCurrentIndex(page->categoryModel->index(0, 1));
    click([&] { page->DeleteCategoryClick(); });
    EXPECT_EQ(prompts.last(), QStringLiteral("此项目为系统项目类型，不能被删除！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    // A new database holds two categories, 基础类 and 服务类, and both must still be there.
    EXPECT_EQ(count(QStringLiteral("商品类别")), 2);

    // the reserved item 000 can be neither edited nor deleted
    page->DBGrid4->setCurrentIndex(page->itemModel->index(0, 0));
    int shown = 0;
    // Replaces the fixture's runner with one that counts, to prove that the refusals come before
    // any dialog opens.
    SetModalRunner([&](QDialog *) {
        ++shown;
        return int(QDialog::Rejected);
    });
    click([&] { page->EditItemClick(); });
    EXPECT_EQ(prompts.last(), QStringLiteral("场租费是系统保留名称，不能被修改！"));
    EXPECT_EQ(shown, 0);
    click([&] { page->DeleteItemClick(); });
    EXPECT_EQ(prompts.last(), QStringLiteral("场租费是系统保留名称，不能被删除！"));
    EXPECT_EQ(count(QStringLiteral("商品信息")), 1);

    // no commission for an item of a "不需要" category
    click([&] { page->CommissionClick(); });
    EXPECT_EQ(prompts.last(), QStringLiteral("当前的消费项目不能设置项目提成！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(shown, 0);
    delete page;
}

TEST_F(GoodsTest, CategoryDialogRefusesAndKeepsTheName)
{
    TsplbForm *d = Forms::get<TsplbForm>();
    // Puts the dialog into its state for a new category; PrepareEdit further down takes the id of
    // an existing one instead.
    d->PrepareAdd();
    d->Edit1->setText(QStringLiteral("  "));
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("商品类别名称不能为空！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Error);
    // 服务类 exists from the start, so this name is a duplicate without any preparation.
    d->Edit1->setText(QStringLiteral("服务类"));
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("该商品类别名称已存在！"));
    EXPECT_EQ(count(QStringLiteral("商品类别")), 2);

    // The query that follows looks for the name without spaces, which proves that it was stored
    // trimmed.
    d->Edit1->setText(QStringLiteral(" 饮料 "));
    d->RadioButton1->setChecked(true);
    d->BitBtn1Click();
    EXPECT_EQ(one(QStringLiteral("select [是否需要提成] from [商品类别] where [商品类别]='饮料'")).toString(),
              QStringLiteral("需要"));

    const qint64 id = one(QStringLiteral("select [编号] from [商品类别] where [商品类别]='饮料'")).toLongLong();
    d->PrepareEdit(id, QStringLiteral("饮料"), QStringLiteral("需要"));
    // The name is locked while editing, so the commission choice is what can change, and the row
    // is found again by its id.
    EXPECT_TRUE(d->Edit1->isReadOnly());
    d->RadioButton2->setChecked(true);
    d->BitBtn1Click();
    EXPECT_EQ(one(QStringLiteral("select [是否需要提成] from [商品类别] where [编号]=:i"), {{QStringLiteral("i"), id}})
                  .toString(),
              QStringLiteral("不需要"));
}

TEST_F(GoodsTest, ItemDialogChecksInOrderAndStoresDefaults)
{
    TspszForm *d = Forms::get<TspszForm>();
    d->PrepareAdd();
    EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("预设单价"));
    EXPECT_EQ(d->ComboBox2->currentText(), QStringLiteral("基础类"));
    EXPECT_FALSE(d->Edit5->isEnabled());
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("项目编码不能为空！"));
    // 000 is already taken, but the empty name is reported first; the duplicate shows up once the
    // name is filled in.
    d->Edit1->setText(QStringLiteral("000"));
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("项目名称不能为空！"));
    d->Edit2->setText(QStringLiteral("矿泉水"));
    d->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("重复的项目编码！"));
    EXPECT_EQ(count(QStringLiteral("商品信息")), 1);

    d->Edit1->setText(QStringLiteral("101"));
    d->CurrencyEdit2->setText(QStringLiteral("3.5"));
    d->CheckBox1->setChecked(true);
    // Ticking the box enables the points field through its signal, with no handler call from the
    // test.
    EXPECT_TRUE(d->Edit5->isEnabled());
    d->Edit5->clear();
    d->BitBtn1Click();
    const auto item = Goods::Item(DB(), QStringLiteral("101"));
    ASSERT_TRUE(item);
    // The typed 3.5 is stored as 350 cents. The points field was cleared and is stored as 0, and
    // so is the alarm stock, which the test never filled in.
    EXPECT_EQ(item->money(QStringLiteral("预设单价")), Money::fromCents(350));
    EXPECT_EQ(item->integer(QStringLiteral("兑换积分")), 0);
    EXPECT_EQ(item->real(QStringLiteral("报警库存")), 0);
    EXPECT_TRUE(item->boolean(QStringLiteral("允许兑换")));

    // editing leaves stock and sales alone
    db().exec(QStringLiteral("update [商品信息] set [当前库存]=7,[销售总数]=3 where [项目编码]='101'"));
    // Stock 7 and sales 3 were written directly to the table; an edit that saved the whole row
    // from the dialog would overwrite them.
    d->PrepareEdit(QStringLiteral("101"));
    EXPECT_TRUE(d->Edit1->isReadOnly());
    d->CheckBox1->setChecked(false);
    EXPECT_EQ(d->Edit5->text(), QStringLiteral("0"));
    EXPECT_FALSE(d->Edit5->isEnabled());
    d->Edit2->setText(QStringLiteral("苏打水"));
    d->BitBtn1Click();
    const auto edited = Goods::Item(DB(), QStringLiteral("101"));
    EXPECT_EQ(edited->text(QStringLiteral("项目名称")), QStringLiteral("苏打水"));
    EXPECT_EQ(edited->real(QStringLiteral("当前库存")), 7);
    EXPECT_EQ(edited->real(QStringLiteral("销售总数")), 3);

    // a lone "." is refused with a message, nothing saved
    d->Edit4->setText(QStringLiteral("."));
    d->Edit2->setText(QStringLiteral("其他"));
    d->BitBtn1Click();
    // The new name was valid by itself, so the old one still being there shows that the bad number
    // stopped the whole save.
    EXPECT_EQ(Goods::Item(DB(), QStringLiteral("101"))->text(QStringLiteral("项目名称")), QStringLiteral("苏打水"));
}

TEST_F(GoodsTest, FilterIsAContainsMatch)
{
    // The first name is contained in the second, so filtering by 球 has to find the items of both
    // categories, while 饮料 stays out.
    Goods::SaveCategory(DB(), true, 0, QStringLiteral("球"), false);
    Goods::SaveCategory(DB(), true, 0, QStringLiteral("球拍"), false);
    Goods::SaveCategory(DB(), true, 0, QStringLiteral("饮料"), false);
    addItem(QStringLiteral("1"), QStringLiteral("球"));
    addItem(QStringLiteral("2"), QStringLiteral("球拍"));
    addItem(QStringLiteral("3"), QStringLiteral("饮料"));
    auto *page = new GoodsSettingsPart;
    page->load();
    // One entry for all items, the two categories present from the start and the three added here
    // make 6.
    EXPECT_EQ(page->ComboBox2->count(), 6);
    page->ComboBox2->setCurrentText(QStringLiteral("球"));
    EXPECT_EQ(page->itemModel->rowCount(), 2);
    page->ComboBox2->setCurrentIndex(0);
    // The first entry lifts the filter: the three new items and the reserved item 000 make 4.
    EXPECT_EQ(page->itemModel->rowCount(), 4);
    delete page;
}

TEST_F(GoodsTest, DeletingCategoryOrItemTakesItsRulesAlong)
{
    Goods::SaveCategory(DB(), true, 0, QStringLiteral("陪练"), true);
    // This name begins with the other category's name. A deletion that matched by contains, as the
    // filter does, would take it along.
    Goods::SaveCategory(DB(), true, 0, QStringLiteral("陪练A"), true);
    addItem(QStringLiteral("P1"), QStringLiteral("陪练"));
    addItem(QStringLiteral("P2"), QStringLiteral("陪练A"));
    addItem(QStringLiteral("S1"), QStringLiteral("服务类"));
    addGrade(QStringLiteral("1"), QStringLiteral("高级"));
    for (const char *code : {"P1", "P2", "S1"}) {
        // The order matters: the editor is opened for an item, the work row is added to it, and
        // saving turns it into a rule. Each round gives its item one rule, so the loop ends with
        // three.
        Commission::OpenEditor(DB(), QString::fromLatin1(code));
        Commission::AddWorkRow(DB(), QStringLiteral("高级"), QStringLiteral("5"), QStringLiteral("8"),
                               Commission::FixedAmount);
        Commission::SaveRules(DB(), QString::fromLatin1(code),
                              Goods::Item(DB(), QString::fromLatin1(code))->text(QStringLiteral("项目类别")), false);
    }
    ASSERT_EQ(count(QStringLiteral("提成设置")), 3);

    Goods::DeleteItem(DB(), QStringLiteral("S1"));
    EXPECT_EQ(rulesOf(QStringLiteral("S1")), 0);
    addItem(QStringLiteral("S1"), QStringLiteral("服务类"));   // a new item of that code starts without rules
    EXPECT_FALSE(Commission::FindRule(DB(), QStringLiteral("服务类"), QStringLiteral("S1"), QStringLiteral("高级")));

    auto *page = new GoodsSettingsPart;
    page->load();
    int row = -1;
    // The row is found by comparing the full name, so the test does not depend on how the grid
    // sorts.
    for (int r = 0; r < page->categoryModel->rowCount(); ++r)
        if (page->categoryModel->rows().text(r, QStringLiteral("商品类别")) == QStringLiteral("陪练"))
            row = r;
    page->DBGrid3->setCurrentIndex(page->categoryModel->index(row, 1));
    // The first deletion is declined and leaves all four categories; the second is confirmed and
    // leaves three.
    prompts.answers = {false, true};
    page->DeleteCategoryClick();
    EXPECT_EQ(count(QStringLiteral("商品类别")), 4);
    page->DeleteCategoryClick();
    EXPECT_EQ(prompts.questions.back(),
              QStringLiteral("删除此商品类型将连同属于此商品类型的商品全部删除！真的要删除？"));
    EXPECT_EQ(prompts.messages.back().title, QStringLiteral("删除"));
    EXPECT_EQ(count(QStringLiteral("商品类别")), 3);
    EXPECT_FALSE(Goods::Item(DB(), QStringLiteral("P1")));
    EXPECT_TRUE(Goods::Item(DB(), QStringLiteral("P2")));   // 陪练A only contains the name
    EXPECT_EQ(rulesOf(QStringLiteral("P1")), 0);
    EXPECT_EQ(rulesOf(QStringLiteral("P2")), 1);
    delete page;
}

TEST_F(GoodsTest, CommissionDialogRowsReplaceByGradeAndSaveForTheCategory)
{
    addGrade(QStringLiteral("1"), QStringLiteral("初级"));
    addGrade(QStringLiteral("2"), QStringLiteral("高级"));
    addItem(QStringLiteral("S1"), QStringLiteral("服务类"), QStringLiteral("陪打一小时"));
    addItem(QStringLiteral("S2"), QStringLiteral("服务类"));
    addItem(QStringLiteral("S3"), QStringLiteral("服务类"));
    Goods::SaveCategory(DB(), true, 0, QStringLiteral("教练"), true);
    addItem(QStringLiteral("K1"), QStringLiteral("教练"));
    // A rule in another category serves as a witness: saving for the whole of 服务类 must not remove
    // it.
    db().exec(QStringLiteral("insert into [提成设置] values ('教练','K1','初级',1,2,1)"));

    TtcszForm *d = Forms::get<TtcszForm>();
    d->Prepare(QStringLiteral("S1"));
    EXPECT_EQ(d->Label5->text(), QStringLiteral("陪打一小时"));
    EXPECT_EQ(d->Label6->text(), QStringLiteral("30.00元"));
    // Without stored rules the dialog starts with the first kind of commission, and with the box
    // ticked that applies the save to the whole category.
    EXPECT_TRUE(d->RadioButton1->isChecked());
    EXPECT_TRUE(d->CheckBox1->isChecked());
    EXPECT_EQ(d->model->rowCount(), 0);
    EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("初级"));

    d->Edit1->setText(QStringLiteral("5"));
    d->Edit2->setText(QStringLiteral("8"));
    d->BitBtn3Click();
    d->Edit1->setText(QStringLiteral("6"));
    d->Edit2->clear();
    d->BitBtn3Click();   // the same grade again replaces the row
    ASSERT_EQ(d->model->rowCount(), 1);
    // The row holds 6 and 0 and not 5 and 8: the second entry replaced the first completely, and
    // the cleared field counts as 0.
    EXPECT_EQ(d->model->rows().real(0, QStringLiteral("轮单提成")), 6);
    EXPECT_EQ(d->model->rows().real(0, QStringLiteral("点单提成")), 0);

    // rates: 1 accepted, above 1 refused
    d->ComboBox1->setCurrentText(QStringLiteral("高级"));
    // With the second kind the numbers are rates. The 1 in the first field is at the limit and
    // passes, so the 1.01 in the second is what gets refused.
    d->RadioButton2->setChecked(true);
    d->Edit1->setText(QStringLiteral("1"));
    d->Edit2->setText(QStringLiteral("1.01"));
    d->BitBtn3Click();
    EXPECT_EQ(prompts.last(), Numbers::kRateAboveOne);
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(d->model->rowCount(), 1);
    d->Edit2->setText(QStringLiteral("0.5"));
    d->BitBtn3Click();
    ASSERT_EQ(d->model->rowCount(), 2);
    // The kind is kept with the row, and 2 stands for the rate chosen by the second radio button.
    EXPECT_EQ(d->model->rows().integer(1, QStringLiteral("提成类别")), 2);

    d->BitBtn1Click();   // for the whole category: 3 items x 2 grades
    EXPECT_EQ(one(QStringLiteral("select count(*) from [提成设置] where [项目类别]='服务类'")).toLongLong(), 6);
    EXPECT_EQ(rulesOf(QStringLiteral("K1")), 1);
    // S3 was never opened in the dialog, so finding the rule there proves that the save copied the
    // rows to the other items of the category.
    const auto rule =
        Commission::FindRule(DB(), QStringLiteral("服务类"), QStringLiteral("S3"), QStringLiteral("高级"));
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->rotation, 1);
    // Compared with a parsed Fixed4, so the value must match exactly and not just within a
    // rounding error.
    EXPECT_EQ(rule->picked, *Fixed4::parse(QStringLiteral("0.5")));
    EXPECT_EQ(rule->kind, 2);

    // reopening S2 shows its rules, the kind following the last row; saving only
    // this item with an empty list removes its rules alone
    d->Prepare(QStringLiteral("S2"));
    EXPECT_EQ(d->model->rowCount(), 2);
    EXPECT_TRUE(d->RadioButton2->isChecked());
    d->DBGrid1->setCurrentIndex(d->model->index(0, 0));
    d->BitBtn4Click();
    // After the first removal the remaining row moves up to index 0, so the same index is selected
    // again for the second.
    d->DBGrid1->setCurrentIndex(d->model->index(0, 0));
    d->BitBtn4Click();
    EXPECT_EQ(d->model->rowCount(), 0);
    // With the box cleared, the empty list applies to S2 alone; ticked, it would be saved for all
    // of 服务类, and S1 would lose its two rules.
    d->CheckBox1->setChecked(false);
    d->BitBtn1Click();
    EXPECT_EQ(rulesOf(QStringLiteral("S2")), 0);
    EXPECT_EQ(rulesOf(QStringLiteral("S1")), 2);
}
