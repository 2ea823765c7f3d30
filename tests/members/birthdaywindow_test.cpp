/*
 * Opens the birthday window on a list built beforehand and closes it through its button, once with
 * the box ticked and once cleared. After each closing the settings are read afresh from the
 * database, to see that the reminder switch follows the box and the other checked settings stay.
 */
#include "data/rowsetmodel.h"
#include "fixture.h"
#include "memberfixture.h"
#include "members/birthdays.h"
#include "members/forms/tmrtxform.h"
#include "settings/membersettings.h"
#include "ui/formregistry.h"

#include <QCheckBox>

class BirthdayWindowTest : public DbTest {
protected:
    void member(const QString &no, const QString &birthday)
    {
        MemberInput in = TestMembers::bare(no, QStringLiteral("会员") + no);
        in.phone = QStringLiteral("139");
        in.levelName = QStringLiteral("金卡");
        in.birthday = birthday;
        TestMembers::add(db(), in);
    }
};

// The window shows the list as built at login; closing it with the box
// cleared switches the reminder off and keeps every other member setting,
// closing it ticked keeps the reminder on.
TEST_F(BirthdayWindowTest, ShowsTheBuiltListAndTheBoxSwitchesTheReminder)
{
    SaveMemberSettings(db(), {true, QStringLiteral("10"), true, QStringLiteral("1.2"), true, QStringLiteral("3")});
    // One day after the test clock's 21 December and so within the three days set above; the June
    // birthday is outside.
    member(QStringLiteral("001"), QStringLiteral("1990-12-22"));
    member(QStringLiteral("002"), QStringLiteral("1990-06-01"));
    ASSERT_EQ(BuildBirthdayList(db(), Clock::today()), 1);

    auto *w = Forms::get<TmrtxForm>();
    // Ticked comes first: once the reminder is saved as off, the box would no longer start ticked
    // on the next showing.
    for (const bool keepOn : {true, false}) {
        w->PrepareShow();
        ASSERT_EQ(w->model->rowCount(), 1);
        EXPECT_EQ(w->model->rows().text(0, QStringLiteral("会员编号")), QStringLiteral("001"));
        EXPECT_TRUE(w->CheckBox1->isChecked());
        w->CheckBox1->setChecked(keepOn);
        w->BitBtn1Click();
        const MemberSettings s = LoadMemberSettings(db());
        EXPECT_EQ(s.birthdayReminderOn, keepOn);
        EXPECT_TRUE(s.pointsOn);
        EXPECT_EQ(s.amountPerPoint, Fixed4(10));
        EXPECT_EQ(s.topUpRatio, *Rate::parse(QStringLiteral("1.2")));
        EXPECT_EQ(s.birthdayDaysAhead, 3);
    }
}
