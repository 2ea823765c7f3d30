/*
 * Keeps a pick of reserved guests in a work table, from loading through ticking to deletion.
 * Loading must come first, as it replaces the previous pick; ticks are stored in the table, so the
 * deletion needs no list from its caller.
 */
#include "frontdesk/arrival.h"
#include "data/notifier.h"
#include "frontdesk/reservations.h"

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }
}

void LoadReservedGuests(Database &db, const QString &courtTypeName, const QString &courtNo)
{
    Transaction t(db);
    db.exec(s("delete from [选择预订宾客]"));
    db.exec(s("insert into [选择预订宾客] ([选中要开单的宾客],[宾客姓名],[预抵时间],[联系电话],[编号]) "
              "select 0,[宾客姓名],[预抵时间],[联系电话],[编号] from [预订包间] "
              "where [场地类型]=:cdlx and [场地编号]=:cdbh and [预订状态]=:ydzt order by [预抵时间], rowid"),
            {{s("cdlx"), courtTypeName}, {s("cdbh"), courtNo}, {s("ydzt"), Reservation::kLive}});
    t.commit();
}

RowSet ReservedGuestPicks(Database &db)
{
    // rowid goes out as 行号 because ToggleReservedGuest finds its row by it.
    return db.query(s("select [选中要开单的宾客],[宾客姓名],[预抵时间],[联系电话],[编号],rowid as [行号] "
                      "from [选择预订宾客] order by rowid"));
}

void ToggleReservedGuest(Database &db, qint64 pickRow)
{
    db.exec(s("update [选择预订宾客] set [选中要开单的宾客]=case when [选中要开单的宾客]<>0 then 0 else 1 end "
              "where rowid=:r"),
            {{s("r"), pickRow}});
}

int DeleteArrivedReservations(Database &db)
{
    Transaction t(db);
    const int n = DeletePickedReservations(db);
    t.commit();
    // Announced after the commit, and not at all when nothing was ticked.
    if (n > 0)
        Q_EMIT Notify().reservationsChanged();
    return n;
}
