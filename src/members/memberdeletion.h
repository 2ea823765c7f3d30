#pragma once
// Deleting a member.
#include "data/database.h"

// The question asked before a member is deleted.
inline const QString kDeleteMemberQuestion = QStringLiteral("删除后将不能恢复，真的要删除？");

// Deletes the member row and the member's own logs (points exchanges,
// recharges, count-card recharges, count balances, transfers) in one unit of
// work. Its checkout bills and their lines stay: they are the hall's takings,
// and the reports of past days must not change. Emits membersChanged after
// the commit; a failure leaves every row in place.
void DeleteMember(Database &db, const QString &memberNo);
