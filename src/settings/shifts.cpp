/*
 * Keeps the shifts in [班次], keyed by name, and tests typed times of day. Save checks the name,
 * then for a new shift the duplicate, then start and end; the first failure throws a Refusal
 * naming the field, before anything is written.
 */
#include "settings/shifts.h"
#include "data/clock.h"
#include "data/errors.h"
#include "data/thalvexdm.h"

#include <QTime>

namespace Shifts {

bool IsTimeOfDay(const QString &text) { return parseTypedTime(text).isValid(); }

RowSet All(Database &db) { return db.query(QStringLiteral("select * from [班次] order by rowid")); }

QStringList Names(Database &db)
{
    QStringList names;
    const RowSet rs = db.query(QStringLiteral("select [班次] from [班次] order by rowid"));
    for (int r = 0; r < rs.size(); ++r)
        names << rs.text(r, QStringLiteral("班次"));
    return names;
}

std::optional<Times> TimesOf(Database &db, const QString &shiftName)
{
    const auto row =
        db.queryOne(QStringLiteral("select [上班时间],[下班时间] from [班次] where [班次]=:n order by rowid limit 1"),
                    {{QStringLiteral("n"), shiftName}});
    // No value tells an unknown shift apart from one whose times are stored empty.
    if (!row)
        return std::nullopt;
    return Times{row->text(QStringLiteral("上班时间")), row->text(QStringLiteral("下班时间"))};
}

void Save(Database &db, bool isNew, const QString &name, const QString &start, const QString &end, bool noAutoRotation)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        throw Refusal(QStringLiteral("班次名称不能为空！"), MsgIcon::Error, Name);
    // Only for a new shift; an edited one would find itself.
    if (isNew
        && db.scalar(QStringLiteral("select count(*) from [班次] where [班次]=:n"), {{QStringLiteral("n"), n}})
                .toLongLong()
            > 0)
        throw Refusal(QStringLiteral("该班次名称已存在！"), MsgIcon::Error, Name);
    if (!IsTimeOfDay(start))
        throw Refusal(QStringLiteral("上班时间不是有效的时间！"), MsgIcon::Error, Start);
    if (!IsTimeOfDay(end))
        throw Refusal(QStringLiteral("下班时间不是有效的时间！"), MsgIcon::Error, End);
    // The times go in as typed, not in a normalised form.
    const Params p{{QStringLiteral("n"), n},
                   {QStringLiteral("s"), start},
                   {QStringLiteral("e"), end},
                   {QStringLiteral("x"), noAutoRotation ? 1 : 0}};
    // The name is the key, so an edit cannot rename a shift, and an unknown name updates no row.
    if (isNew)
        db.exec(QStringLiteral("insert into [班次] ([班次],[上班时间],[下班时间],[不自动轮班]) values (:n,:s,:e,:x)"),
                p);
    else
        db.exec(QStringLiteral("update [班次] set [上班时间]=:s,[下班时间]=:e,[不自动轮班]=:x where [班次]=:n"), p);
}

void Remove(Database &db, const QString &name)
{
    // Partners keep working with their own copy of the shift name and times, which this leaves
    // untouched.
    db.exec(QStringLiteral("delete from [班次] where [班次]=:n"), {{QStringLiteral("n"), name}});
}
}
