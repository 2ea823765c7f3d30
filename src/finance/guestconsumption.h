#pragma once
// Guest consumption details "宾客消费明细": the lines of every open bill, and
// the lines of the checkout bills settled in a period.
#include "data/database.h"
#include "data/period.h"

#include <QStringList>

namespace Queries {

// Every column of every open-bill line, ordered by court and item.
RowSet OnSiteLines(Database &db);
// The checkout lines whose end time (the checkout that settled them) lies in
// the period, both ends included, with their bill's settlement state:
// 帐单号, 场地号, 结帐状态, 消费项目, 项目单价, 打折比例, 消费数量, 应收金额,
// 入帐时间, 消费结束时间, 记帐人, 陪练; ordered by end time.
RowSet DepartedLines(Database &db, const QueryPeriod &period);

// The choice lists, in their order.
const QStringList &OnSiteKeyChoices();   // 按场地号, 按消费项目
const QStringList &DepartedStateChoices();   // 离场宾客 (every state), 结帐宾客, 挂帐宾客, 免费宾客, 退单宾客
const QStringList &DepartedKeyChoices();   // 按结帐单号, 按消费项目

// The open lines whose court (key 0) or item (key 1) contains the trimmed keyword.
RowSet FilterOnSiteLines(const RowSet &lines, int key, const QString &keyword);
// The settled lines of the chosen state whose bill number (key 0) or item
// (key 1) contains the trimmed keyword.
RowSet FilterDepartedLines(const RowSet &lines, int state, int key, const QString &keyword);

}   // namespace Queries
