#include "settings/shifts.h"
#include "data/clock.h"
#include "data/thalvexdm.h"
#include "settings/refusal.h"

#include <QTime>

namespace Shifts {

bool IsTimeOfDay(const QString &text)
{
    return parseTypedTime(text).isValid();
}

RowSet All() { return DB().query(QStringLiteral("select * from [班次] order by rowid")); }

QStringList Names()
{
    QStringList names;
    const RowSet rs = DB().query(QStringLiteral("select [班次] from [班次] order by rowid"));
    for (int r = 0; r < rs.size(); ++r)
        names << rs.text(r, QStringLiteral("班次"));
    return names;
}

std::optional<Times> TimesOf(const QString &shiftName)
{
    const RowSet rs = DB().query(QStringLiteral("select [上班时间],[下班时间] from [班次] where [班次]=:n order by rowid limit 1"),
                                 {{QStringLiteral("n"), shiftName}});
    if (rs.isEmpty())
        return std::nullopt;
    return Times{rs.text(0, QStringLiteral("上班时间")), rs.text(0, QStringLiteral("下班时间"))};
}

void Save(bool isNew, const QString &name, const QString &start, const QString &end, bool noAutoRotation)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        throw InputRefusal(QStringLiteral("班次名称不能为空！"), Name);
    if (isNew && DB().scalar(QStringLiteral("select count(*) from [班次] where [班次]=:n"), {{QStringLiteral("n"), n}}).toLongLong() > 0)
        throw InputRefusal(QStringLiteral("该班次名称已存在！"), Name);
    if (!IsTimeOfDay(start))
        throw InputRefusal(QStringLiteral("上班时间不是有效的时间！"), Start);
    if (!IsTimeOfDay(end))
        throw InputRefusal(QStringLiteral("下班时间不是有效的时间！"), End);
    const Params p{{QStringLiteral("n"), n}, {QStringLiteral("s"), start}, {QStringLiteral("e"), end},
                   {QStringLiteral("x"), noAutoRotation ? 1 : 0}};
    if (isNew)
        DB().exec(QStringLiteral("insert into [班次] ([班次],[上班时间],[下班时间],[不自动轮班]) values (:n,:s,:e,:x)"), p);
    else
        DB().exec(QStringLiteral("update [班次] set [上班时间]=:s,[下班时间]=:e,[不自动轮班]=:x where [班次]=:n"), p);
}

void Remove(const QString &name)
{
    DB().exec(QStringLiteral("delete from [班次] where [班次]=:n"), {{QStringLiteral("n"), name}});
}
}
