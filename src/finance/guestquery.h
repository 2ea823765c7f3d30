#pragma once
// The guest query "来宾信息查询": guests on site (one row per open-bill row)
// and guests who have left (one row per checkout bill), both selected by
// their time of entry.
#include "data/database.h"
#include "data/period.h"

#include <optional>

namespace Queries {

enum class GuestTab {
    OnSite,
    Departed
};

// The rows of a tab whose entry time lies in the period (both ends
// included), or every row of its table without a period, ordered by the
// time of entry. Columns as the grids show them: 场地号, 宾客姓名, 押金金额,
// 消费金额, 进场时间, 预离时间 (on site) or 离场时间 (departed), 当前状态,
// 结帐单号, 开单员工, 备注 (on site) or 结帐备注 (departed).
RowSet GuestRows(Database &db, GuestTab tab, const std::optional<QueryPeriod> &period);

// The rows whose guest name and operator contain the trimmed texts (an empty
// text keeps every row), literally and without regard to case.
RowSet FilterGuests(const RowSet &guests, const QString &guestName, const QString &operatorName);

}   // namespace Queries
