/*
 * Checks which members BuildBirthdayList puts in the reminder table for a given day. Each test
 * adds members, sets the switch and the number of days, builds the list for a fixed date and reads
 * the table back. The return value is the number of members listed, or -1 when the reminder is
 * off.
 */
#include "fixture.h"
#include "memberfixture.h"
#include "members/birthdays.h"

class BirthdaysTest : public DbTest {
protected:
    void member(const QString &no, const QString &birthday)
    {
        MemberInput in = TestMembers::bare(no, QStringLiteral("会员") + no);
        in.phone = QStringLiteral("139");
        in.levelName = QStringLiteral("金卡");
        in.birthday = birthday;
        TestMembers::add(db(), in);
    }
    void settings(bool on, int days)
    {
        db().exec(QStringLiteral("update [会员设置] set [启用提醒]=:a, [生日提醒]=:d"),
                  {{QStringLiteral("a"), on ? 1 : 0}, {QStringLiteral("d"), days}});
    }
    // Reads the rows in the order they were inserted, so the order of the list is checked too.
    QStringList listed()
    {
        const RowSet rs = db().query(QStringLiteral("select [会员编号] from [生日提醒] order by rowid"));
        QStringList l;
        for (int i = 0; i < rs.size(); ++i)
            l << rs.text(i, QStringLiteral("会员编号"));
        return l;
    }
};

TEST_F(BirthdaysTest, WindowFromTodayToDaysAheadWithinTheYear)
{
    member(QStringLiteral("001"), QStringLiteral("1990-12-21"));   // today
    member(QStringLiteral("002"), QStringLiteral("1985-12-24"));   // 3 days ahead
    member(QStringLiteral("003"), QStringLiteral("1985-12-25"));   // 4 days ahead
    member(QStringLiteral("004"), QStringLiteral("1985-12-20"));   // yesterday
    // older files store a birthday with a time of day; the editor stores the date alone
    db().exec(QStringLiteral("update [会员信息] set [生日]='1985-12-20 00:00:00' where [会员编号]='004'"));
    member(QStringLiteral("005"), QString());   // no birthday
    settings(true, 3);
    // The window includes both ends: 21 December plus 3 days takes in the 24th but not the 25th.
    EXPECT_EQ(BuildBirthdayList(db(), QDate(2026, 12, 21)), 2);
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("001"), QStringLiteral("002")}));
    EXPECT_EQ(one(QStringLiteral("select [会员生日] from [生日提醒] where [会员编号]='002'")).toString(),
              QStringLiteral("1985-12-24"));

    // Zero days ahead leaves today alone, so 001 is the one match.
    settings(true, 0);
    EXPECT_EQ(BuildBirthdayList(db(), QDate(2026, 12, 21)), 1);
}

TEST_F(BirthdaysTest, DoesNotRunIntoTheNextYearAndOffKeepsTheOldRows)
{
    member(QStringLiteral("001"), QStringLiteral("1990-01-01"));
    member(QStringLiteral("002"), QStringLiteral("1990-12-31"));
    member(QStringLiteral("003"), QStringLiteral("2000-02-29"));
    settings(true, 7);
    // Seven days from 30 December would reach 6 January, but the window stops at the year's end,
    // so 001 on 1 January is left out.
    EXPECT_EQ(BuildBirthdayList(db(), QDate(2026, 12, 30)), 1);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("002")});
    // 29 February falls on 28 February in a common year
    EXPECT_EQ(BuildBirthdayList(db(), QDate(2027, 2, 27)), 1);
    // The new list replaced the old one: 002 is gone.
    EXPECT_EQ(listed(), QStringList{QStringLiteral("003")});
    settings(false, 7);
    // Switched off, the call returns -1 and leaves the rows of the last build in place.
    EXPECT_EQ(BuildBirthdayList(db(), QDate(2026, 12, 30)), -1);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("003")});
}
