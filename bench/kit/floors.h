// The floors the report benchmarks compare against: one SQL query over the
// rows a report reads (an aggregate or a filtered count over the same range),
// the least any report pays to read them at all. Each returns the rows the
// query gave.
#pragma once

#include "data/database.h"
#include "data/period.h"

#include <QString>

namespace Bench::Floors {

// the lines entered in the period that are in the catalogue, summed per code
// (the cost analysis)
int CostAggregate(Database &db, const QueryPeriod &period);
// the lines entered in the period summed per name (the goods sales statistics)
int SalesAggregate(Database &db, const QueryPeriod &period);
// count and sums of the lines entered in the period, ungrouped: what reading
// them costs without the sort a GROUP BY of an unindexed key needs
int LineSums(Database &db, const QueryPeriod &period);

// What narrows the bills paid in a period; empty keeps every bill. Cashier,
// means and state compare exactly, the keyword is a part of the number, the
// court or the guest's name.
struct BillFilter {
    QString cashier, payMethod, state, keyword;
};
// count and money sums of the bills paid in the period, narrowed by filter
int BillSums(Database &db, const QueryPeriod &period, const BillFilter &filter = {});
// the bills paid in the period summed per pay day (the monthly roll-up)
int DailyRevenueAggregate(Database &db, const QueryPeriod &period);
// the statement's amounts of the days fromDay .. toDay ("yyyy-MM-dd"), bills
// by pay time and entries by date, and of all time
int StatementAggregate(Database &db, const QString &fromDay, const QString &toDay);
// the statement's all-time amounts alone
int AllTimeAggregate(Database &db);

// the commissions of the period summed per partner, or one partner's alone
int CommissionAggregate(Database &db, const QueryPeriod &period, const QString &partnerNo = {});
// one partner's commission rows of the period copied into the detail work
// table by one INSERT … SELECT in one unit of work (no exact terms), and the
// keys of the table read back in the order shown: the floor of a report that
// must write its rows
int CommissionDetailCopy(Database &db, const QueryPeriod &period, const QString &partnerNo);

}   // namespace Bench::Floors
