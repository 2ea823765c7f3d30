/*
 * Lists guests on site and departed guests through one interface, with or without an entry-time
 * range. GuestRows picks one of four named datasets from the tab and the presence of a period. The
 * select lists rename the columns of two different tables to common names, which lets FilterGuests
 * handle either result without knowing its tab.
 */
#include "finance/guestquery.h"
#include "data/rowfilter.h"
#include "data/textmatch.h"
#include "data/thalvexdm.h"

namespace {
// The guest name column is filled from 会员编号 here but from 会员姓名 for departed guests, so a name
// search on site matches against the member number field.
#define ON_SITE                                                                                                                                      \
    "select [场地号],[会员编号] as [宾客姓名],[押金金额],[消费金额],[进场时间],[预离时间],[当前状态],[结帐单号]," \
    "[开单员工],[备注] from [顾客开单] "
// The aliases 宾客姓名 and 开单员工 are what FilterGuests looks up; here the latter holds the person who
// took the payment.
#define DEPARTED                                                                                                                                     \
    "select [场地号],[会员姓名] as [宾客姓名],[押金] as [押金金额],[消费金额],[进场时间],[收款时间] as [离场时间]," \
    "[当前状态],[帐单号] as [结帐单号],[收款人] as [开单员工],[结帐备注] from [结帐单] "
#define RANGE "where [进场时间]>=:time1 and [进场时间]<=:time2 "
// every row on site is the shared ADODS_zdkr
const DatasetDefinition kOnSite("ADOQ_zdkr", ON_SITE RANGE "order by [进场时间], rowid");
const DatasetDefinition kDeparted("ADOQ_ldkr", DEPARTED RANGE "order by [进场时间], rowid");
const DatasetDefinition kDepartedAll("ADODS_ldkr", DEPARTED "order by [进场时间], rowid");
#undef ON_SITE
#undef DEPARTED
#undef RANGE
}

namespace Queries {

RowSet GuestRows(Database &db, GuestTab tab, const std::optional<QueryPeriod> &period)
{
    const bool onSite = tab == GuestTab::OnSite;
    // The datasets without a range take no parameters, so they are queried without time1 and
    // time2.
    if (!period)
        return queryDataset(db, onSite ? QStringLiteral("ADODS_zdkr") : QStringLiteral("ADODS_ldkr"));
    return queryDataset(db, onSite ? QStringLiteral("ADOQ_zdkr") : QStringLiteral("ADOQ_ldkr"),
                        {{QStringLiteral("time1"), period->from}, {QStringLiteral("time2"), period->to}});
}

RowSet FilterGuests(const RowSet &guests, const QString &guestName, const QString &operatorName)
{
    // Both texts must match for a row to stay.
    return FilterRows(guests, [&](int r) {
        return ContainsTyped(guests.text(r, QStringLiteral("宾客姓名")), guestName)
            && ContainsTyped(guests.text(r, QStringLiteral("开单员工")), operatorName);
    });
}

}   // namespace Queries
