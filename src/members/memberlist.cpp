#include "members/memberlist.h"
#include "data/thalvexdm.h"

static const DatasetDefinition kMemberList("ADODS_hyxx", "select * from [会员信息] order by [会员编号]");
static const DatasetDefinition kLevelNames("ADODS_hydjmc", "select [会员等级] from [会员等级] order by rowid");

RowSet MemberList(Database &db) { return queryDataset(db, QStringLiteral("ADODS_hyxx")); }

bool ContainsTyped(const QString &text, const QString &typed)
{
    const QString needle = typed.trimmed();
    return needle.isEmpty() || text.contains(needle, Qt::CaseInsensitive);
}

RowSet FilterMembers(const RowSet &members, const MemberFilter &filter)
{
    const QString level = filter.level.trimmed();
    const bool anyLevel = level.isEmpty() || level == kAllLevels;
    const int nameCol = members.column(QStringLiteral("会员姓名"));
    const int levelCol = members.column(QStringLiteral("会员等级"));
    RowSet out;
    out.columns = members.columns;
    for (const auto &row : members.rows) {
        if (!ContainsTyped(row.at(nameCol).toString(), filter.name))
            continue;
        // levels are stored without regard to case, as the column compares them
        if (!anyLevel && row.at(levelCol).toString().compare(level, Qt::CaseInsensitive) != 0)
            continue;
        out.rows << row;
    }
    return out;
}

QStringList MemberLevelNames(Database &db)
{
    const RowSet rs = queryDataset(db, QStringLiteral("ADODS_hydjmc"));
    QStringList names;
    for (int i = 0; i < rs.size(); ++i)
        names << rs.text(i, QStringLiteral("会员等级"));
    return names;
}
