#pragma once
// The bill query "结帐单查询": the checkout bills paid in a period, newest
// first, narrowed in SQL by a keyword or by one settlement state.
#include "data/database.h"
#include "data/keyedrows.h"
#include "data/period.h"

#include <QVector>

namespace Queries {

// The bills whose pay time lies in the period (both ends included), newest
// first, by their keys, under the names the grid shows: 帐单号, 场地号,
// 宾客姓名, 已收押金, 应收金额, 实收金额, 进场时间, 结算时间, 结算状态, 备注.
// A keyword keeps the bills whose number, court or guest name contains it
// as ContainsTyped decides (trimmed, literally, without regard to case); a
// blank keyword keeps every bill.
KeyedRows BillQueryRows(Database &db, const QueryPeriod &period, const QString &keyword = {});

// The "过滤" menu, in its order: each keeps the bills of one state.
struct StateChoice {
    QString caption;
    QString state;
};
const QVector<StateChoice> &BillQueryStateChoices();
// The bills of the period whose state is exactly the one given.
KeyedRows BillQueryRowsOfState(Database &db, const QueryPeriod &period, const QString &state);

}   // namespace Queries
