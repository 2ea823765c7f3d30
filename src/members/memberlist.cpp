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
constexpr int kNameColumn = 1;
constexpr int kLevelColumn = 6;

QStringList listColumnNames()
{
    QStringList names;
    for (const ListColumn &c : kListColumns)
        names << QString::fromUtf8(c.name);
    return names;
}

QString listSelect()
{
    QStringList cells;
    for (const ListColumn &c : kListColumns)
        cells << (c.shown ? QStringLiteral("[%1]") : QStringLiteral("null as [%1]")).arg(QString::fromUtf8(c.name));
    return QStringLiteral("select %1 from [会员信息] order by [会员编号]").arg(cells.join(QLatin1Char(',')));
}

bool levelMatches(const QString &stored, const QString &level)
{
    // levels are stored without regard to case, as the column compares them
    return stored.compare(level, Qt::CaseInsensitive) == 0;
}
}

RowSet ListedMembers(Database &db, const MemberFilter &filter)
{
    static const QStringList names = listColumnNames();
    static const QString sql = listSelect();
    const QString level = filter.level.trimmed();
    const bool anyLevel = level.isEmpty() || level == kAllLevels;
    const bool anyName = filter.name.trimmed().isEmpty();
    RowSet rows;
    rows.columns = names;
    db.forEachRow(sql, {}, [&](const StepRow &row) {
        if (!anyName && !ContainsTyped(row.text(kNameColumn), filter.name))
            return;
        if (!anyLevel && !levelMatches(row.text(kLevelColumn), level))
            return;
        QVector<QVariant> cells(int(std::size(kListColumns)));
        for (int c = 0; c < cells.size(); ++c)
            if (kListColumns[c].shown)
                cells[c] = row.value(c);
        rows.rows.append(std::move(cells));
    });
    return rows;
}

RowSet FilterMembers(const RowSet &members, const MemberFilter &filter)
{
    const QString level = filter.level.trimmed();
    const bool anyLevel = level.isEmpty() || level == kAllLevels;
    return FilterRows(members, [&](int r) {
        return ContainsTyped(members.text(r, QStringLiteral("会员姓名")), filter.name)
            && (anyLevel || levelMatches(members.text(r, QStringLiteral("会员等级")), level));
    });
}
