#pragma once
// The member list of member management (ADODS_hyxx): every member row with
// all its columns, ordered by number, and the narrowing of the rows read by
// name and level.
#include "data/database.h"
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


