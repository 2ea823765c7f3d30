/*
 * Stores the weekday sets and the special dates together in 节日, told apart by 节日类型. A weekday is
 * kept as a digit in 日期 and a special date as date text in the same column. Saving the sets
 * replaces their rows completely, while special dates are added and deleted one at a time.
 */
#include "settings/holidays.h"
#include "data/clock.h"
#include "data/thalvexdm.h"

namespace Holidays {
namespace {
Weekdays loadSet(Database &db, const QString &kind)
{
    Weekdays days{};
    const RowSet r = db.query(QStringLiteral("select [日期] from [节日] where [节日类型]=:lx order by rowid"),
                              {{QStringLiteral("lx"), kind}});
    for (int i = 0; i < r.size(); ++i) {
        const QString key = r.text(i, QStringLiteral("日期"));
        bool ok = false;
        const int d = key.toInt(&ok);
        // The length test rejects text that toInt would accept, such as "03". A stored "3" passes
        // and sets index 2, Wednesday; duplicates just set the same flag again.
        if (ok && key.size() == 1 && d >= 1 && d <= 7)
            days[std::size_t(d - 1)] = true;
    }
    return days;
}

void insertSet(Database &db, const QString &kind, const Weekdays &days)
{
    // Only ticked days get a row, with the index shifted by one: index 0 is stored as "1". The
    // name column receives a plain '*'.
    for (int d = 0; d < 7; ++d)
        if (days[std::size_t(d)])
            db.exec(QStringLiteral("insert into [节日] ([节日类型],[日期],[节日名称]) values (:lx,:rq,'*')"),
                    {{QStringLiteral("lx"), kind}, {QStringLiteral("rq"), QString::number(d + 1)}});
}
}

WeekdaySets LoadWeekdaySets(Database &db) { return {loadSet(db, kWeekdaySet1), loadSet(db, kWeekdaySet2)}; }

void SaveWeekdaySets(Database &db, const WeekdaySets &sets)
{
    // Old rows are deleted before the new ones go in, so cleared days disappear. The transaction
    // keeps a failure midway from committing half a set.
    Transaction t(db);
    db.exec(QStringLiteral("delete from [节日] where [节日类型]=:lx"), {{QStringLiteral("lx"), kWeekdaySet1}});
    db.exec(QStringLiteral("delete from [节日] where [节日类型]=:lx"), {{QStringLiteral("lx"), kWeekdaySet2}});
    insertSet(db, kWeekdaySet1, sets.set1);
    insertSet(db, kWeekdaySet2, sets.set2);
    t.commit();
}

void AddSpecialDate(Database &db, const QDate &date, const QString &name)
{
    // The name is checked first, so when both inputs are wrong the refusal concerns the name.
    const QString n = name.trimmed();
    if (n.isEmpty())
        throw Refusal(QStringLiteral("节日名称不能为空！"), MsgIcon::Error, NameField);
    if (!date.isValid())
        throw Refusal(QStringLiteral("请选择正确的节日日期！"), MsgIcon::Error, DateField);
    db.exec(QStringLiteral("insert into [节日] ([节日类型],[日期],[节日名称]) values (:lx,:rq,:mc)"),
            {{QStringLiteral("lx"), kSpecial}, {QStringLiteral("rq"), fmtDate(date)}, {QStringLiteral("mc"), n}});
}

void DeleteSpecialDate(Database &db, qint64 rowId)
{
    // The type condition means that the id of a weekday row deletes nothing.
    db.exec(QStringLiteral("delete from [节日] where [编号]=:id and [节日类型]=:lx"),
            {{QStringLiteral("id"), rowId}, {QStringLiteral("lx"), kSpecial}});
}
RowSet SpecialDates(Database &db) { return queryDataset(db, QStringLiteral("ADODS_tsjr")); }
}
