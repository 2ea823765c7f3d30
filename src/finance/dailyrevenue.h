#pragma once
// The daily and monthly business reports: the checkout bills paid in a range
// (日营业报表) and their plain sums per payment day (月营业报表, the work
// table 月营业报表). A bill belongs to the day of its pay time; a bill left
// on account and settled later counts on its settlement day.
#include "data/database.h"
#include "data/keyedrows.h"
#include "data/period.h"

// Which settlement states a report takes: every state (cancelled and
// recharge bills included), or one of "已结帐", "挂帐", "免费".
enum class BillStates {
    All,
    Settled,
    OnAccount,
    Free
};

// The stored state a choice keeps; empty for All.
QString BillStateText(BillStates states);

// The bills paid in the period, both ends included, in the state chosen, by
// pay time (then table order), by their keys: 帐单号, 场地号, 进场时间,
// 消费金额, 优惠金额, 实收金额, 签单/抹零, 结帐状态, 现金, 储值卡, 代金券,
// 信用卡, 计次卡, 收款人, 收款时间. The state narrows in SQL as BillsInState
// narrows the rows read.
KeyedRows PaidBills(Database &db, const QueryPeriod &period, BillStates states = BillStates::All);
// The rows of bills read in the state chosen.
RowSet BillsInState(const RowSet &bills, BillStates states);

// The days from `from` 00:00:00 to `to` 23:59:59, as typed in two date boxes;
// refused like QueryPeriodFromTyped.
QueryPeriod DaysFromTyped(const QString &fromDate, const QString &toDate);

// Deletes and refills 月营业报表 in one unit of work from the bills of the
// period in the state chosen; its rows by day: 结算日期 and the nine sums.
RowSet BuildDailyRevenue(Database &db, const QueryPeriod &period, BillStates states);
RowSet DailyRevenueRows(Database &db);
// The nine money columns of both reports, in table order.
const QStringList &RevenueMoneyColumns();
