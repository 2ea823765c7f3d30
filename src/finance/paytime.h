#pragma once
// The condition the lists and roll-ups of checkout bills share: paid in the
// period, both ends included.
#include "data/database.h"
#include "data/period.h"

// "where" over [收款时间] from :time1 to :time2, the period's two ends put into p.
inline QString PaidInPeriod(const QueryPeriod &period, Params &p)
{
    p.insert(QStringLiteral("time1"), period.from);
    p.insert(QStringLiteral("time2"), period.to);
    return QStringLiteral("where [收款时间]>=:time1 and [收款时间]<=:time2");
}
