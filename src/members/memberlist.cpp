/*
 * Reads the member table for the lists, whole or narrowed by name and level. MemberList returns
 * every column; ListedMembers filters while reading and leaves some columns empty; FilterMembers
 * applies the same conditions to rows already in memory. A change to the matching rule has to be
 * made in both filters.
 */
#include "members/memberlist.h"
#include "data/rowfilter.h"
#include "data/thalvexdm.h"

#include <iterator>

static const DatasetDefinition kMemberList("ADODS_hyxx", "select * from [会员信息] order by [会员编号]");

RowSet MemberList(Database &db) { return queryDataset(db, QStringLiteral("ADODS_hyxx")); }

namespace {
struct ListColumn {
    const char *name;
    bool shown;
};
// the member table's columns in table order and whether the list shows them
constexpr ListColumn kListColumns[] = {
    {"会员编号", true},    {"会员姓名", true},  {"性别", true},      {"会员卡类型", true}, {"储值卡余额", true},
    {"储值卡打折", false}, {"会员等级", true},  {"当前积分", true},  {"消费积分", false},  {"累计消费金额", true},
    {"密码", false},       {"生日", true},      {"生日格式", false}, {"电话", true},       {"登记日期", true},
    {"当前状态", true},    {"永久会员", false}, {"有效日期", false}, {"备注", true},       {"照片", false},
};
// the cells of a listed row: the hidden columns empty
QString listCells()
{
    QStringList cells;
    for (const ListColumn &c : kListColumns)
        cells << (c.shown ? QStringLiteral("[%1]") : QStringLiteral("null as [%1]")).arg(QString::fromUtf8(c.name));
    return cells.join(QLatin1Char(','));
}

bool levelMatches(const QString &stored, const QString &level)
{
    // levels are stored without regard to case, as the column compares them
    return stored.compare(level, Qt::CaseInsensitive) == 0;
}
}

KeyedRows ListedMembers(Database &db, const MemberFilter &filter)
{
    // Built once, as the column table is constant.
    static const QString cells = listCells();
    static const QString order = QStringLiteral("order by [会员编号]");
    const QString level = filter.level.trimmed();
    // A blank level and the kAllLevels entry both mean no restriction.
    const bool anyLevel = level.isEmpty() || level == kAllLevels;
    const bool anyName = filter.name.trimmed().isEmpty();
    // With nothing to filter by, name and level need not be fetched and tested for each row.
    if (anyName && anyLevel)
        return KeyedRows(db, QStringLiteral("[会员信息]"), cells, order, {});
    // the key query's cells: 1 the name, 2 the level
    return KeyedRows(db, QStringLiteral("[会员信息]"), cells, QStringLiteral("[会员姓名],[会员等级]"), order, {},
                     [&](const StepRow &row) {
                         // Name and level must both match; a condition left blank counts as met.
                         return (anyName || ContainsTyped(row.text(1), filter.name))
                             && (anyLevel || levelMatches(row.text(2), level));
                     });
}

RowSet FilterMembers(const RowSet &members, const MemberFilter &filter)
{
    const QString level = filter.level.trimmed();
    const bool anyLevel = level.isEmpty() || level == kAllLevels;
    // Cells are found by column name here, not by position as in ListedMembers, so the rows passed
    // in must carry both columns.
    return FilterRows(members, [&](int r) {
        return ContainsTyped(members.text(r, QStringLiteral("会员姓名")), filter.name)
            && (anyLevel || levelMatches(members.text(r, QStringLiteral("会员等级")), level));
    });
}
