/*
 * Rebuilds the reminder table from the member table for the day passed in, and reads it back
 * through a named dataset. The emptying and the inserts are committed together, so the new list
 * replaces the old one in one step.
 */
#include "members/birthdays.h"
#include "data/clock.h"
#include "data/thalvexdm.h"
#include "settings/membersettings.h"

int BuildBirthdayList(Database &db, const QDate &today)
{
    const MemberSettings settings = LoadMemberSettings(db);
    // Leaves before the transaction; -1 differs from 0, which means the list was rebuilt and
    // nobody is due.
    if (!settings.birthdayReminderOn)
        return -1;
    const qint64 daysAhead = settings.birthdayDaysAhead;

    Transaction tx(db);
    db.exec(QStringLiteral("delete from [生日提醒]"));
    const RowSet members = db.query(
        QStringLiteral("select [会员编号],[会员姓名],[电话],[会员等级],[生日] from [会员信息] order by [会员编号]"));
    int listed = 0;
    for (int i = 0; i < members.size(); ++i) {
        const QDateTime born = members.dateTime(i, QStringLiteral("生日"));
        if (!born.isValid())
            continue;
        int month = born.date().month(), day = born.date().day();
        // In a common year 29 February makes an invalid QDate, for which daysTo returns 0, so the
        // member would be listed as due today on every run.
        if (month == 2 && day == 29 && !QDate::isLeapYear(today.year()))
            day = 28;
        const QDate b(today.year(), month, day);
        const qint64 diff = today.daysTo(b);
        // Both ends count. With 3 days ahead on 10 May, 10 May (0) and 13 May (3) are listed,
        // while 9 May (-1) and 14 May (4) are not.
        if (diff < 0 || diff > daysAhead)
            continue;
        db.exec(QStringLiteral("insert into [生日提醒] ([会员生日],[会员编号],[会员姓名],[会员电话],[会员等级]) "
                               "values (:sr,:hybh,:hyxm,:dh,:hydj)"),
                {{QStringLiteral("sr"), members.value(i, QStringLiteral("生日"))},
                 {QStringLiteral("hybh"), members.value(i, QStringLiteral("会员编号"))},
                 {QStringLiteral("hyxm"), members.value(i, QStringLiteral("会员姓名"))},
                 {QStringLiteral("dh"), members.value(i, QStringLiteral("电话"))},
                 {QStringLiteral("hydj"), members.value(i, QStringLiteral("会员等级"))}});
        ++listed;
    }
    tx.commit();
    return listed;
}

RowSet BirthdayList(Database &db) { return queryDataset(db, QStringLiteral("ADODS_srtx")); }
