/*
 * Checks how weekday sets and special dates are stored in the 节日 table and how they decide which
 * billing type a day gets. The page tests fill the form, call its click handlers directly and read
 * the table back through rows(), so form, save and stored text are covered together. The other
 * tests call the storage functions without the form and then ask for the stored rows or the chosen
 * type. Answers to questions are queued in prompts before a click, and the messages shown are read
 * from it afterwards.
 */
#include "data/rowsetmodel.h"
#include "fixture.h"
#include "frontdesk/opencourt.h"
#include "settings/forms/holidayspart.h"
#include "settings/forms/txtszform.h"
#include "settings/holidays.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>

using namespace Holidays;

class HolidaysTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        auto *w = Forms::get<TxtszForm>();
        w->loadAll(SettingsTabs::Billing);
        page = w->part<HolidaysPart>();
    }
    // Gives the rows of one kind as "date/name" in rowid order, so a comparison checks the order
    // of insertion as well as the content. A kind without rows gives an empty list.
    QStringList rows(const QString &kind)
    {
        const RowSet r =
            db().query(QStringLiteral("select [日期],[节日名称] from [节日] where [节日类型]=:k order by rowid"),
                       {{QStringLiteral("k"), kind}});
        QStringList out;
        for (int i = 0; i < r.size(); ++i)
            out << r.text(i, QStringLiteral("日期")) + QLatin1Char('/') + r.text(i, QStringLiteral("节日名称"));
        return out;
    }
    HolidaysPart *page = nullptr;
};

TEST_F(HolidaysTest, SavingRewritesBothWeekdaySetsAndLeavesTheSpecialDates)
{
    AddSpecialDate(db(), QDate(2026, 10, 1), QStringLiteral("国庆"));
    // The numbers in the object names have a gap: index 0 is CheckBox16 but index 2 is CheckBox19.
    // The day must come from the position in the array, not from the name.
    EXPECT_TRUE(page->set1[0]->objectName() == QStringLiteral("CheckBox16")
                && page->set1[2]->objectName() == QStringLiteral("CheckBox19"));
    // The stored key is the index plus one, with Monday as 1: index 5 becomes '6' and index 6
    // becomes '7'.
    page->set1[5]->setChecked(true);   // Saturday
    page->set1[6]->setChecked(true);   // Sunday
    page->set2[6]->setChecked(true);
    page->BitBtn36Click();
    page->BitBtn36Click();   // twice: the same rows, no duplicates
    EXPECT_EQ(prompts.last(), QStringLiteral("设置保存成功！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(rows(kWeekdaySet1), (QStringList{QStringLiteral("6/*"), QStringLiteral("7/*")}));
    EXPECT_EQ(rows(kWeekdaySet2), QStringList{QStringLiteral("7/*")});
    EXPECT_EQ(rows(kSpecial), QStringList{QStringLiteral("2026-10-01/国庆")});

    // reopening ticks the stored days only; a stray day key ticks nothing
    db().exec(
        QStringLiteral("insert into [节日] ([节日类型],[日期],[节日名称]) values ('pt2','8','*'),('pt2','01','*')"));
    // '01' would tick Monday if keys were compared as numbers, and '8' lies past the seven boxes,
    // so keys have to match as exact text.
    page->load();
    EXPECT_TRUE(page->set1[5]->isChecked());
    EXPECT_FALSE(page->set1[0]->isChecked());
    EXPECT_TRUE(page->set2[6]->isChecked());
    EXPECT_FALSE(page->set2[0]->isChecked());

    for (int d = 0; d < 7; ++d) {
        page->set1[size_t(d)]->setChecked(false);
        page->set2[size_t(d)]->setChecked(false);
    }
    // With every box clear there is nothing to insert, yet the old weekday rows still have to be
    // deleted.
    page->BitBtn36Click();
    EXPECT_TRUE(rows(kWeekdaySet1).isEmpty());
    EXPECT_TRUE(rows(kWeekdaySet2).isEmpty());
    EXPECT_EQ(rows(kSpecial).size(), 1);
}

TEST_F(HolidaysTest, AFailedSaveKeepsTheEarlierSets)
{
    // Monday alone is in set 1; the empty braces leave all of set 2 false.
    SaveWeekdaySets(db(), {{true, false, false, false, false, false, false}, {}});
    db().exec(QStringLiteral(
        "create trigger refuse_sunday before insert on [节日] when new.[日期]='7' begin select raise(abort, 'refused'); end"));
    WeekdaySets sets;
    sets.set1[2] = true;
    sets.set2[6] = true;
    // The trigger refuses key '7' from set 2. The Wednesday row and the removal of Monday must be
    // undone with it, so both sets are saved as one unit.
    EXPECT_THROW(SaveWeekdaySets(db(), sets), DbError);
    EXPECT_EQ(rows(kWeekdaySet1), QStringList{QStringLiteral("1/*")});
    EXPECT_TRUE(rows(kWeekdaySet2).isEmpty());
}

TEST_F(HolidaysTest, SpecialDatesAreAddedAndDeletedOneAtATime)
{
    EXPECT_EQ(page->DateEdit1->date(), QDate(2026, 12, 21));
    page->DateEdit1->setDate(QDate(2027, 1, 1));
    // Two spaces count as an empty name, so nothing is stored.
    page->Edit1->setText(QStringLiteral("  "));
    page->SpeedButton1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("节日名称不能为空！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Error);
    EXPECT_EQ(count(QStringLiteral("节日")), 0);
    page->Edit1->setText(QStringLiteral(" 元旦 "));
    page->SpeedButton1Click();
    // One date may carry several names. After a save the name box is emptied but the date stays,
    // ready for another entry on the same day.
    page->Edit1->setText(QStringLiteral("新年"));
    page->SpeedButton1Click();
    EXPECT_TRUE(page->Edit1->text().isEmpty());
    EXPECT_EQ(page->DateEdit1->date(), QDate(2027, 1, 1));
    EXPECT_EQ(rows(kSpecial), (QStringList{QStringLiteral("2027-01-01/元旦"), QStringLiteral("2027-01-01/新年")}));
    EXPECT_EQ(page->model->rowCount(), 2);

    // The answers are used in turn: the first click is declined and keeps both rows, the second is
    // confirmed.
    prompts.answers = {false, true};
    page->DBGrid12->setCurrentIndex(page->model->index(0, 1));
    page->SpeedButton2Click();
    EXPECT_EQ(rows(kSpecial).size(), 2);
    page->DBGrid12->setCurrentIndex(page->model->index(0, 1));
    page->SpeedButton2Click();
    EXPECT_EQ(prompts.questions.back(), QStringLiteral("确定删除该节日信息吗？"));
    EXPECT_EQ(prompts.messages.back().title, QStringLiteral("删除"));
    // Both rows share the date, so a delete by date alone would have removed 新年 too.
    EXPECT_EQ(rows(kSpecial), QStringList{QStringLiteral("2027-01-01/新年")});
    // the one left still makes the day a special date
    db().exec(QStringLiteral(
        "insert into [包间类型] ([场地类型],[计费标准],[计费2],[计费3],[计费4]) values ('标准','平日','','','节日')"));
    EXPECT_EQ(ChooseBillingType(db(), QStringLiteral("标准"), QDate(2027, 1, 1)), QStringLiteral("节日"));
    // 2 January 2027 is a Saturday, but no weekday set is stored here, so the normal slot applies.
    EXPECT_EQ(ChooseBillingType(db(), QStringLiteral("标准"), QDate(2027, 1, 2)), QStringLiteral("平日"));
}

TEST_F(HolidaysTest, TheDayPicksTheSpecialSlotThenTheNextNonEmptyOne)
{
    // 2026-12-26 is a Saturday: a special date and in both weekday sets
    AddSpecialDate(db(), QDate(2026, 12, 26), QStringLiteral("活动日"));
    WeekdaySets sets;
    sets.set1[5] = true;
    sets.set2[5] = true;
    SaveWeekdaySets(db(), sets);
    struct Case {
        const char *normal, *set1, *set2, *special, *expected;
    };
    // Each case empties one more slot from the top: 计费4, then 计费3, 计费2 and 计费标准. With all four
    // empty the result is an empty string, not an error.
    const Case cases[] = {
        {"平日", "周末1", "周末2", "特价", "特价"},
        {"平日", "周末1", "周末2", "", "周末2"},
        {"平日", "周末1", "", "", "周末1"},
        {"平日", "", "", "", "平日"},
        {"", "", "", "", ""},
    };
    for (const Case &c : cases) {
        db().exec(QStringLiteral("delete from [包间类型]"));
        db().exec(
            QStringLiteral(
                "insert into [包间类型] ([场地类型],[计费标准],[计费2],[计费3],[计费4]) values ('标准',:a,:b,:c,:d)"),
            {{QStringLiteral("a"), QString::fromUtf8(c.normal)},
             {QStringLiteral("b"), QString::fromUtf8(c.set1)},
             {QStringLiteral("c"), QString::fromUtf8(c.set2)},
             {QStringLiteral("d"), QString::fromUtf8(c.special)}});
        EXPECT_EQ(ChooseBillingType(db(), QStringLiteral("标准"), QDate(2026, 12, 26)), QString::fromUtf8(c.expected))
            << c.expected;
    }
    // the next Saturday is no special date: weekday set 2 wins over set 1
    db().exec(QStringLiteral("update [包间类型] set [计费2]='周末1',[计费3]='周末2',[计费4]='特价'"));
    EXPECT_EQ(ChooseBillingType(db(), QStringLiteral("标准"), QDate(2027, 1, 2)), QStringLiteral("周末2"));
    // A Monday in neither set may use only the normal slot, which is still empty from the last
    // case. The filled slots must not stand in for it.
    EXPECT_EQ(ChooseBillingType(db(), QStringLiteral("标准"), QDate(2027, 1, 4)), QString());
    EXPECT_EQ(ChooseBillingType(db(), QStringLiteral("无此类型"), QDate(2026, 12, 26)), QString());
}
