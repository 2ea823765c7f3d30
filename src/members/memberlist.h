#pragma once
// The member list of member management (ADODS_hyxx): every member row with
// all its columns, ordered by number, and the narrowing of the rows read by
// name and level.
#include "data/database.h"
#include "data/keyedrows.h"
#include "data/textmatch.h"
#include "settings/memberlevels.h"

#include <QStringList>

// The level filter's first entry: no level restriction.
inline const QString kAllLevels = QStringLiteral("所有等级");

// All members, all columns, ordered by member number.
RowSet MemberList(Database &db);

// The typed search of the list: members whose name contains the trimmed
// name (literally, without regard to case) and, unless the level is empty or
// kAllLevels, whose level equals the trimmed level.
struct MemberFilter {
    QString name;
    QString level;
};
RowSet FilterMembers(const RowSet &members, const MemberFilter &filter);

// The member list as member management shows it: every column in table order,
// ordered by member number, narrowed by the filter as FilterMembers narrows.
// The rows are held by their keys and a row's cells read when it is shown;
// only the columns the list shows are read, the ones it hides (discount flag,
// earned points, password, birthday key, permanence, expiry, photo) come back
// empty. The keys are narrowed while they are read, on the name and level
// alone.
KeyedRows ListedMembers(Database &db, const MemberFilter &filter = {});
