#include "members/memberlist.h"
#include "data/thalvexdm.h"
#include "data/rowfilter.h"

static const DatasetDefinition kMemberList("ADODS_hyxx", "select * from [会员信息] order by [会员编号]");

RowSet MemberList(Database &db) { return queryDataset(db, QStringLiteral("ADODS_hyxx")); }

RowSet FilterMembers(const RowSet &members, const MemberFilter &filter)
{
    const QString level = filter.level.trimmed();
    const bool anyLevel = level.isEmpty() || level == kAllLevels;
    return FilterRows(members, [&](int r) {
        // levels are stored without regard to case, as the column compares them
        return ContainsTyped(members.text(r, QStringLiteral("会员姓名")), filter.name)
            && (anyLevel || members.text(r, QStringLiteral("会员等级")).compare(level, Qt::CaseInsensitive) == 0);
    });
}

