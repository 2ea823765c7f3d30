/*
 * Drives the billing type page and its editor dialog the way an operator would, then checks the
 * widgets, the recorded prompts and the stored rows. The usual path is a page click that fills the
 * editor, edits to the editor's fields, and the editor's BitBtn1Click, which validates and saves.
 * A type is kept as one row in 包间计费类型 plus its period rows in 计费时间段, and the tests check that the
 * two change together. Some tests call SaveBillingType directly to prepare data or to provoke a
 * failure.
 */
#include "data/rowsetmodel.h"
#include "fixture.h"
#include "settings/billingperiods.h"
#include "settings/billingtypes.h"
#include "settings/forms/billingtypespart.h"
#include "settings/forms/tbjjflxform.h"
#include "settings/forms/txtszform.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

using namespace BillingTypes;

class BillingTypesTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Returning at once keeps the page's clicks from waiting for an operator. The editor is
        // left filled in, and the test then works its fields and buttons itself, so this has to be
        // installed before the first click.
        SetModalRunner([](QDialog *) { return 0; });
        auto *w = Forms::get<TxtszForm>();
        w->loadAll(SettingsTabs::Billing);
        page = w->part<BillingTypesPart>();
        // This has to be the same editor object that the page opens, since the tests read its
        // fields right after a page click.
        editor = Forms::get<TbjjflxForm>();
    }
    void TearDown() override
    {
        // The runner is cleared so that the stub does not carry over into tests that expect their
        // own.
        SetModalRunner({});
        DbTest::TearDown();
    }
    // the operator picks an hour in a period list
    void pickEnd(int row, int hour)
    {
        // The list index is the hour itself, so index 8 reads 08:00:00 and index 24 reads
        // 24:00:00. The handler is called by hand after the index is set, because it is what
        // adjusts the neighbouring rows.
        editor->endLists[size_t(row)]->setCurrentIndex(hour);
        editor->EndListChange(row);
    }
    void pickStart(int row, int hour)
    {
        editor->startLists[size_t(row)]->setCurrentIndex(hour);
        editor->StartListChange(row);
    }
    void setPeriod(int row, const QString &hours, const QString &price)
    {
        editor->hoursEdits[size_t(row)]->setText(hours);
        editor->priceEdits[size_t(row)]->setText(price);
    }
    // (start, end, hours, price in yuan) of every stored period of a type
    std::vector<std::array<qint64, 4>> periods(const QString &name)
    {
        // Rowid order is the order of insertion, which lets the tests compare the periods by
        // position.
        const RowSet r = db().query(QStringLiteral("select * from [计费时间段] where [计费类型]=:n order by rowid"),
                                    {{QStringLiteral("n"), name}});
        std::vector<std::array<qint64, 4>> out;
        // Dividing the raw amount by Money::Scale drops any fraction of a yuan, so this helper
        // suits whole prices only. The end hour is returned as stored, which is 0 for a fourth
        // period that ends at midnight.
        for (int i = 0; i < r.size(); ++i)
            out.push_back({r.integer(i, QStringLiteral("时间1")), r.integer(i, QStringLiteral("时间2")),
                           r.integer(i, QStringLiteral("小时基数")),
                           r.money(i, QStringLiteral("小时金额")).raw() / Money::Scale});
        return out;
    }
    // The column named after the billing unit holds the readable text of the periods, not a
    // number.
    QString summary(const QString &name)
    {
        return one(QStringLiteral("select [计费单位(小时)] from [包间计费类型] where [计费类型]=:n"),
                   {{QStringLiteral("n"), name}})
            .toString();
    }
    BillingTypesPart *page = nullptr;
    TbjjflxForm *editor = nullptr;
};

TEST_F(BillingTypesTest, NewTypeWithTheDefaultPeriod)
{
    // A new type opens with a grace of 1 minute, a slice of 10 minutes, slice charging on and a
    // single period from 00 to 24. The cap amount stays disabled until the cap is ticked.
    page->BitBtn32Click();
    EXPECT_EQ(editor->Edit1->text(), QStringLiteral("1"));
    EXPECT_EQ(editor->Edit2->text(), QStringLiteral("10"));
    EXPECT_TRUE(editor->RadioButton1->isChecked());
    EXPECT_FALSE(editor->CurrencyEdit1->isEnabled());
    EXPECT_EQ(editor->endLists[0]->currentText(), QStringLiteral("24:00:00"));
    EXPECT_FALSE(editor->startLists[1]->isEnabled());
    // The spaces around the name are there on purpose: the lookups below use the bare name, so the
    // save has to trim it.
    editor->Edit3->setText(QStringLiteral(" 标准价 "));
    setPeriod(0, QStringLiteral("1"), QStringLiteral("30"));
    editor->BitBtn1Click();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(summary(QStringLiteral("标准价")), QStringLiteral("00点-24点，每1小时30元；"));
    EXPECT_EQ(periods(QStringLiteral("标准价")), (std::vector<std::array<qint64, 4>>{{0, 24, 1, 30}}));
    const RowSet r = db().query(QStringLiteral("select * from [包间计费类型]"));
    EXPECT_EQ(r.integer(0, QStringLiteral("计费时间片(分钟)")), 10);
    EXPECT_EQ(r.integer(0, QStringLiteral("进店后多久开始计费(分钟)")), 1);
    EXPECT_EQ(r.text(0, QStringLiteral("不足计费单位的计费方法")), QStringLiteral("按时间片"));
    // The row appears in the page's list without a further call on the page, so saving in the
    // editor also refreshes the list.
    EXPECT_EQ(page->model->rowCount(), 1);
}

TEST_F(BillingTypesTest, PeriodRowsStayTiledAcrossTheDay)
{
    page->BitBtn32Click();
    // Ending row 1 at 8 leaves 8 to 24 uncovered, so row 2 opens with exactly that span. The next
    // two picks split the remainder in the same way, giving 0-8, 8-18, 18-22 and 22-24.
    pickEnd(0, 8);
    EXPECT_TRUE(editor->startLists[1]->isEnabled());
    EXPECT_EQ(editor->startLists[1]->currentText(), QStringLiteral("08:00:00"));
    EXPECT_EQ(editor->endLists[1]->currentText(), QStringLiteral("24:00:00"));
    pickEnd(1, 18);
    EXPECT_EQ(editor->startLists[2]->currentText(), QStringLiteral("18:00:00"));
    pickEnd(2, 22);
    EXPECT_EQ(editor->startLists[3]->currentText(), QStringLiteral("22:00:00"));
    EXPECT_EQ(editor->endLists[3]->currentText(), QStringLiteral("24:00:00"));

    // moving row 3's start to row 2's start or earlier drops rows 3 and 4
    setPeriod(2, QStringLiteral("2"), QStringLiteral("100"));
    // Row 2 starts at 8, so a start of 8 for row 3 would leave row 2 without any length. Row 2
    // therefore runs to 24 again and the later rows are switched off, with index -1 for no choice.
    pickStart(2, 8);
    EXPECT_EQ(editor->endLists[1]->currentText(), QStringLiteral("24:00:00"));
    EXPECT_FALSE(editor->startLists[2]->isEnabled());
    EXPECT_EQ(editor->startLists[2]->currentIndex(), -1);
    EXPECT_TRUE(editor->hoursEdits[2]->text().isEmpty());
    EXPECT_FALSE(editor->startLists[3]->isEnabled());

    // row 2's start: 00 becomes 01 and row 1 ends there; an end at or before a start moves past it
    pickStart(1, 0);
    EXPECT_EQ(editor->endLists[0]->currentText(), QStringLiteral("01:00:00"));
    EXPECT_EQ(editor->startLists[1]->currentText(), QStringLiteral("01:00:00"));
    // A start of 24 is pulled back to 23, so row 2 keeps at least one hour before midnight.
    pickStart(1, 24);
    EXPECT_EQ(editor->startLists[1]->currentText(), QStringLiteral("23:00:00"));
    // Row 2 now starts at 23, so an end of 5 moves to the next hour after the start, which is 24.
    pickEnd(1, 5);
    EXPECT_EQ(editor->endLists[1]->currentText(), QStringLiteral("24:00:00"));
    // Row 1 starts at 0, so an end of 0 becomes 1. Row 2 still runs to 24.
    pickEnd(0, 0);
    EXPECT_EQ(editor->endLists[0]->currentText(), QStringLiteral("01:00:00"));
    EXPECT_EQ(editor->endLists[1]->currentText(), QStringLiteral("24:00:00"));
    // Once row 1 reaches 24 nothing is left for row 2, so one active period remains.
    pickEnd(0, 24);
    EXPECT_FALSE(editor->startLists[1]->isEnabled());
    EXPECT_EQ(editor->tiling().activeCount(), 1);
}

TEST_F(BillingTypesTest, FourPeriodsAndTheirSummaryTheFourthStoredWithEndZero)
{
    page->BitBtn32Click();
    editor->Edit3->setText(QStringLiteral("四段"));
    pickEnd(0, 8);
    pickEnd(1, 18);
    pickEnd(2, 22);
    setPeriod(0, QStringLiteral("1"), QStringLiteral("20"));
    setPeriod(1, QStringLiteral("1"), QStringLiteral("30"));
    setPeriod(2, QStringLiteral("2"), QStringLiteral("100"));
    // A price of 0 is accepted, and only an empty price is refused. The summary then prints 每1小时0元
    // for this period.
    setPeriod(3, QStringLiteral("1"), QStringLiteral("0"));
    editor->BitBtn1Click();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(summary(QStringLiteral("四段")),
              QStringLiteral(
                  "00点-08点，每1小时20元；08点-18点，每1小时30元；18点-22点，每2小时100元；22点-24点，每1小时0元；"));
    // The last period is stored as 22 to 0 although the summary above says 24点. Code that reads
    // these rows has to take that 0 as midnight at the end of the day.
    EXPECT_EQ(periods(QStringLiteral("四段")),
              (std::vector<std::array<qint64, 4>>{{0, 8, 1, 20}, {8, 18, 1, 30}, {18, 22, 2, 100}, {22, 0, 1, 0}}));

    // editing without changes writes the same rows again
    page->DBGrid11->setCurrentIndex(page->model->index(0, 0));
    page->BitBtn33Click();
    // The name ties the period rows to their type, and it is locked while an existing type is
    // edited.
    EXPECT_TRUE(editor->Edit3->isReadOnly());
    EXPECT_EQ(editor->startLists[3]->currentText(), QStringLiteral("22:00:00"));
    // Loading turns the stored 0 back into 24:00:00, which is what lets an unchanged save write
    // the same rows again.
    EXPECT_EQ(editor->endLists[3]->currentText(), QStringLiteral("24:00:00"));
    EXPECT_EQ(editor->priceEdits[2]->text(), QStringLiteral("100"));
    editor->BitBtn1Click();
    EXPECT_EQ(periods(QStringLiteral("四段")),
              (std::vector<std::array<qint64, 4>>{{0, 8, 1, 20}, {8, 18, 1, 30}, {18, 22, 2, 100}, {22, 0, 1, 0}}));
    // Saving an edited type replaces its row and does not add a second one.
    EXPECT_EQ(count(QStringLiteral("包间计费类型")), 1);
}

TEST_F(BillingTypesTest, RefusalsShowTheirTextAndWriteNothing)
{
    // This type supplies the name for the duplicate case, and it accounts for the single type row
    // and the single period row counted at the end. The initializer is positional, with four
    // neighbouring bools that the compiler cannot tell apart, so a change in the field order of
    // BillingTypeInput has to be carried over here by hand.
    SaveBillingType(db(), true,
                    {QStringLiteral("已有"),
                     QStringLiteral("1"),
                     true,
                     QStringLiteral("10"),
                     false,
                     {},
                     false,
                     false,
                     false,
                     false,
                     {{0, 24, QStringLiteral("1"), QStringLiteral("10")}}});
    struct Case {
        QString name, hours1, price1, hours2, price2, slice;
        QString text;
        QWidget *focus;
    };
    // The rows run through the checks one at a time: name, duplicate name, unit hours, price,
    // slice length. An hours text of 00 is refused like 0, so the check goes by the value and not
    // by the spelling. The messages number the periods from 1, while the edit arrays count from 0.
    const std::vector<Case> cases{
        {QStringLiteral("  "), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
         QStringLiteral("10"), QStringLiteral("计费类型不能为空！"), editor->Edit3},
        {QStringLiteral("已有"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
         QStringLiteral("10"), QStringLiteral("该计费类型已存在！"), editor->Edit3},
        {QStringLiteral("新"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
         QStringLiteral("10"), QStringLiteral("时间段1的计费单位不能为空或零！"), editor->hoursEdits[0]},
        {QStringLiteral("新"), QStringLiteral("00"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
         QStringLiteral("10"), QStringLiteral("时间段1的计费单位不能为空或零！"), editor->hoursEdits[0]},
        {QStringLiteral("新"), QStringLiteral("1"), QStringLiteral("1"), QString(), QStringLiteral("1"),
         QStringLiteral("10"), QStringLiteral("时间段2的计费单位不能为空或零！"), editor->hoursEdits[1]},
        {QStringLiteral("新"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QString(),
         QStringLiteral("10"), QStringLiteral("时间段2的计费单价不能为空！"), editor->priceEdits[1]},
        {QStringLiteral("新"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
         QStringLiteral("0"), QStringLiteral("计费时间片不能为空或零！"), editor->Edit2},
    };
    editor->show();   // so that the focus can be seen
    for (const Case &c : cases) {
        // Opening a new type again for each case resets the editor, so values from the previous
        // refusal do not leak into the next one.
        page->BitBtn32Click();
        editor->Edit3->setText(c.name);
        // Ending row 1 at 12 opens row 2, which the cases about period 2 need.
        pickEnd(0, 12);
        setPeriod(0, c.hours1, c.price1);
        setPeriod(1, c.hours2, c.price2);
        editor->Edit2->setText(c.slice);
        prompts.clear();
        // QDialog uses 0 and 1 for rejected and accepted, so -1 shows whether the save handler
        // closed the dialog at all.
        editor->setResult(-1);
        editor->BitBtn1Click();
        ASSERT_EQ(prompts.messages.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(prompts.last(), c.text);
        EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
        EXPECT_EQ(prompts.messages[0].title, QStringLiteral("提示信息"));
        EXPECT_EQ(editor->result(), -1) << "the dialog stays open";
        // The application reports a focus widget only while one of its windows is active. The
        // editor's own focusWidget also works on a display that does not activate windows.
        EXPECT_EQ(QApplication::focusWidget() == c.focus || editor->focusWidget() == c.focus, true)
            << c.text.toStdString();
    }
    editor->hide();
    EXPECT_EQ(count(QStringLiteral("包间计费类型")), 1);
    EXPECT_EQ(count(QStringLiteral("计费时间段")), 1);
}

TEST_F(BillingTypesTest, AFailedSaveLeavesTheStoredTypeAsItWas)
{
    SaveBillingType(db(), true,
                    {QStringLiteral("夜场"),
                     QStringLiteral("1"),
                     true,
                     QStringLiteral("10"),
                     false,
                     {},
                     false,
                     false,
                     false,
                     false,
                     {{0, 24, QStringLiteral("1"), QStringLiteral("10")}}});
    // The trigger lets a period of 1 hour in and aborts on one of 3 hours. The save below
    // therefore fails at its second period, after the first has already been accepted.
    db().exec(QStringLiteral("create trigger refuse_period before insert on [计费时间段] when new.[小时基数]=3 "
                             "begin select raise(abort, 'refused'); end"));
    // The stored type is loaded and changed in its grace, its periods and their prices, so a
    // partial write would show in one of the checks below.
    BillingTypeInput in = *LoadBillingType(db(), QStringLiteral("夜场"));
    in.graceText = QStringLiteral("7");
    in.periods = {{0, 12, QStringLiteral("1"), QStringLiteral("40")},
                  {12, 24, QStringLiteral("3"), QStringLiteral("50")}};
    EXPECT_THROW(SaveBillingType(db(), false, in), DbError);
    // The grace is still 1 and not 7, so the type row is rolled back together with its periods.
    EXPECT_EQ(one(QStringLiteral("select [进店后多久开始计费(分钟)] from [包间计费类型]")).toInt(), 1);
    EXPECT_EQ(summary(QStringLiteral("夜场")), QStringLiteral("00点-24点，每1小时10元；"));
    EXPECT_EQ(periods(QStringLiteral("夜场")), (std::vector<std::array<qint64, 4>>{{0, 24, 1, 10}}));
    // With a new name the same failure must not leave a type row without periods behind.
    in.name = QStringLiteral("新场");
    EXPECT_THROW(SaveBillingType(db(), true, in), DbError);
    EXPECT_EQ(count(QStringLiteral("包间计费类型")), 1);
}

TEST_F(BillingTypesTest, OptionsStayExclusiveAndTheUnitChoiceClearsTheSliceOptions)
{
    page->BitBtn32Click();
    editor->CheckBox2->setChecked(true);
    // In Qt setChecked does not emit clicked, so the click handlers are called by hand after the
    // state is set. CheckBox2 and CheckBox3 switch each other off, and the one ticked last stays.
    editor->CheckBox2Click();
    editor->CheckBox3->setChecked(true);
    editor->CheckBox3Click();
    EXPECT_FALSE(editor->CheckBox2->isChecked());
    editor->CheckBox2->setChecked(true);
    editor->CheckBox2Click();
    EXPECT_FALSE(editor->CheckBox3->isChecked());

    editor->CheckBox4->setChecked(true);
    editor->CheckBox5->setChecked(true);
    // Choosing the unit method unticks and disables CheckBox4 and CheckBox5's counterpart options
    // and locks the slice length. Going back to slices enables CheckBox4 again but does not bring
    // its tick back.
    editor->RadioButton2->setChecked(true);
    editor->MethodChange();
    EXPECT_FALSE(editor->CheckBox4->isChecked());
    EXPECT_FALSE(editor->CheckBox4->isEnabled());
    EXPECT_FALSE(editor->CheckBox5->isChecked());
    EXPECT_FALSE(editor->Edit2->isEnabled());
    editor->RadioButton1->setChecked(true);
    editor->MethodChange();
    EXPECT_TRUE(editor->CheckBox4->isEnabled());
    EXPECT_FALSE(editor->CheckBox4->isChecked());

    // unit mode with an empty slice and grace: both stored as 0
    editor->RadioButton2->setChecked(true);
    editor->MethodChange();
    // An empty slice is refused only under slice charging, so this save goes through.
    editor->Edit2->clear();
    editor->Edit1->clear();
    editor->CheckBox1->setChecked(true);
    editor->CheckBox1Click();
    EXPECT_TRUE(editor->CurrencyEdit1->isEnabled());
    editor->CurrencyEdit1->setText(QStringLiteral("300.50"));
    editor->Edit3->setText(QStringLiteral("计次"));
    setPeriod(0, QStringLiteral("2"), QStringLiteral("50"));
    editor->BitBtn1Click();
    const RowSet r = db().query(QStringLiteral("select * from [包间计费类型]"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.text(0, QStringLiteral("不足计费单位的计费方法")), QStringLiteral("按计费单位"));
    EXPECT_EQ(r.integer(0, QStringLiteral("计费时间片(分钟)")), 0);
    EXPECT_EQ(r.integer(0, QStringLiteral("进店后多久开始计费(分钟)")), 0);
    // This comes from CheckBox2, which was ticked last in the exclusive pair above and has stayed
    // on since.
    EXPECT_TRUE(r.boolean(0, QStringLiteral("费用取整")));
    EXPECT_FALSE(r.boolean(0, QStringLiteral("四舍五入")));
    EXPECT_TRUE(r.boolean(0, QStringLiteral("费用封顶")));
    // The typed 300.50 is kept to the cent, as 30050 cents.
    EXPECT_EQ(r.money(0, QStringLiteral("封顶金额")), Money::fromCents(30050));
    EXPECT_FALSE(r.boolean(0, QStringLiteral("全额收取")));

    // unticking the cap sets the amount to 0
    page->BitBtn33Click();
    EXPECT_TRUE(editor->CurrencyEdit1->isEnabled());
    EXPECT_TRUE(editor->RadioButton2->isChecked());
    EXPECT_FALSE(editor->CheckBox4->isEnabled());
    editor->CheckBox1->setChecked(false);
    editor->CheckBox1Click();
    editor->BitBtn1Click();
    EXPECT_EQ(one(QStringLiteral("select [封顶金额] from [包间计费类型]")).toLongLong(), 0);
}

TEST_F(BillingTypesTest, ATypeStillNamedIsNotDeleted)
{
    const BillingTypeInput base{QStringLiteral("x"),
                                QStringLiteral("1"),
                                true,
                                QStringLiteral("10"),
                                false,
                                {},
                                false,
                                false,
                                false,
                                false,
                                {{0, 24, QStringLiteral("1"), QStringLiteral("10")}}};
    // The types are saved in this order and the list shows them in it, so rows 0 to 2 match the
    // three refusals below and row 3 is the unused type.
    for (const QString &n :
         {QStringLiteral("场地用"), QStringLiteral("商品用"), QStringLiteral("开单用"), QStringLiteral("闲置")}) {
        BillingTypeInput in = base;
        in.name = n;
        SaveBillingType(db(), true, in);
    }
    // The name sits in 计费3 and not in the first rate column, so the check has to look beyond 计费标准.
    db().exec(QStringLiteral(
        "insert into [包间类型] ([场地类型],[计费标准],[计费2],[计费3],[计费4]) values ('标准','','','场地用','')"));
    db().exec(QStringLiteral("update [商品信息] set [计费方式]='商品用'"));
    db().exec(QStringLiteral(
        "insert into [顾客消费] ([帐单号],[场地号],[消费项目],[计费方式]) values ('KD1','1','场租费','开单用')"));
    // The types were saved without going through the page, so its list has to be read again before
    // rows can be picked.
    page->ReopenList();
    const std::vector<QString> refusals{QStringLiteral("该计费类型正被场地类型使用，不能删除！"),
                                        QStringLiteral("该计费类型正被商品项目使用，不能删除！"),
                                        QStringLiteral("该计费类型正被在场宾客的消费项目使用，不能删除！")};
    for (int i = 0; i < 3; ++i) {
        page->DBGrid11->setCurrentIndex(page->model->index(i, 0));
        page->BitBtn34Click();   // refused before any question
        EXPECT_EQ(prompts.last(), refusals[size_t(i)]);
        EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    }
    EXPECT_TRUE(prompts.questions.empty());
    // The answers are used up in order: the first question is declined and all four types stay,
    // the second is confirmed.
    prompts.answers = {false, true};
    page->DBGrid11->setCurrentIndex(page->model->index(3, 0));
    page->BitBtn34Click();
    EXPECT_EQ(count(QStringLiteral("包间计费类型")), 4);
    page->DBGrid11->setCurrentIndex(page->model->index(3, 0));
    page->BitBtn34Click();
    EXPECT_EQ(prompts.questions.back(), QStringLiteral("确定删除该类型信息吗？"));
    EXPECT_EQ(prompts.messages.back().title, QStringLiteral("删除"));
    EXPECT_EQ(count(QStringLiteral("包间计费类型")), 3);
    // The four types had one period each, so 3 left means the deleted type took its period along.
    EXPECT_EQ(count(QStringLiteral("计费时间段")), 3);
    EXPECT_EQ(page->model->rowCount(), 3);
}

TEST_F(BillingTypesTest, EmptyListAndCloseButton)
{
    // With no row to work on, edit and delete return quietly instead of showing a message.
    page->BitBtn33Click();
    page->BitBtn34Click();
    EXPECT_TRUE(prompts.messages.empty());
    auto *w = Forms::get<TxtszForm>();
    // Starting from -1 shows that the button itself set Rejected, which is 0 in Qt.
    w->setResult(-1);
    page->BitBtn35Click();
    EXPECT_EQ(w->result(), int(QDialog::Rejected));
}

TEST_F(BillingTypesTest, TheListShowsTheWholeSummaryOfEveryPeriod)
{
    page->BitBtn32Click();
    editor->Edit3->setText(QStringLiteral("四段"));
    pickEnd(0, 8);
    pickEnd(1, 18);
    pickEnd(2, 22);
    setPeriod(0, QStringLiteral("1"), QStringLiteral("20"));
    setPeriod(1, QStringLiteral("1"), QStringLiteral("30"));
    setPeriod(2, QStringLiteral("2"), QStringLiteral("100"));
    setPeriod(3, QStringLiteral("1"), QStringLiteral("0"));
    editor->BitBtn1Click();
    ASSERT_TRUE(prompts.messages.empty());
    const QString text = summary(QStringLiteral("四段"));
    ASSERT_EQ(page->model->rows().text(0, QStringLiteral("计费单位(小时)")), text);
    // Column 1 holds the summary and has to be wider than the drawn text, since a cell also needs
    // room for its margins. The other columns only have to fit their headers.
    EXPECT_GT(page->DBGrid11->columnWidth(1), page->DBGrid11->fontMetrics().horizontalAdvance(text));
    for (int c : {0, 2, 3, 4})
        EXPECT_GE(page->DBGrid11->columnWidth(c), page->DBGrid11->horizontalHeader()->sectionSizeHint(c)) << c;

    auto *w = Forms::get<TxtszForm>();
    w->PageControl1->setCurrentIndex(SettingsTabs::Billing);
    w->show();
    // Pending layout and paint events are handled before the window is grabbed. The picture is for
    // looking at, and no check depends on it.
    QApplication::processEvents();
    w->grab().save(QStringLiteral("/tmp/h6_billingtypes.png"));
    w->close();
}
