/*
 * Loads, saves and deletes member levels, using the level name as the key throughout. Saving turns
 * the typed text into a MemberLevel, writes that record and returns it, so the caller gets the
 * values as parsed. Lists and single lookups go through named datasets, while changes use SQL
 * written here.
 */
#include "settings/memberlevels.h"
#include "data/errors.h"
#include "data/numbers.h"
#include "data/thalvexdm.h"

std::optional<MemberLevel> FindMemberLevel(Database &db, const QString &name)
{
    const auto row = queryDatasetRow(db, QStringLiteral("ADOQ_hydjxx"), {{QStringLiteral("hydj"), name}});
    // An unknown name gives nullopt, which SaveMemberLevel relies on for its duplicate check.
    if (!row)
        return std::nullopt;
    MemberLevel l;
    l.name = row->text(QStringLiteral("会员等级"));
    l.initialPoints = row->integer(QStringLiteral("初始积分"));
    l.goodsRate = Rate::fromStored(row->value(QStringLiteral("商品打折")));
    l.courtFeeRate = Rate::fromStored(row->value(QStringLiteral("场地费打折")));
    l.dailyLimitOn = row->boolean(QStringLiteral("限制使用"));
    l.dailyLimit = int(row->integer(QStringLiteral("限制次数")));
    return l;
}

MemberLevel SaveMemberLevel(Database &db, const MemberLevelInput &in, bool isNew)
{
    MemberLevel l;
    l.name = in.name.trimmed();
    if (l.name.isEmpty())
        throw Refusal(QStringLiteral("会员等级不能为空！"), MsgIcon::Error, LevelNameField);
    // Only adding checks for an existing level. An update finds its row by this name, so a level
    // cannot be renamed here.
    if (isNew && FindMemberLevel(db, l.name))
        throw Refusal(QStringLiteral("该会员等级已存在！"), MsgIcon::Error, LevelNameField);
    // The numbers are all parsed before the first write, so a refusal from any of them leaves the
    // stored level unchanged.
    l.initialPoints = Numbers::ParseCount(in.initialPoints, 0);
    l.goodsRate = Numbers::ParseRate(in.goodsRate, 1);
    l.courtFeeRate = Numbers::ParseRate(in.courtFeeRate, 1);
    l.dailyLimit = in.dailyLimit;
    // The limit needs both the tick and a positive count: ticked with 0 is saved as off, and 5
    // without the tick keeps the 5 but stays off.
    l.dailyLimitOn = in.dailyLimitOn && in.dailyLimit > 0;
    const Params p{{QStringLiteral("n"), l.name},
                   {QStringLiteral("p"), l.initialPoints},
                   {QStringLiteral("g"), l.goodsRate.stored()},
                   {QStringLiteral("c"), l.courtFeeRate.stored()},
                   {QStringLiteral("on"), l.dailyLimitOn ? 1 : 0},
                   {QStringLiteral("k"), l.dailyLimit}};
    if (isNew)
        db.exec(QStringLiteral(
                    "insert into [会员等级] ([会员等级],[初始积分],[商品打折],[场地费打折],[限制使用],[限制次数]) "
                    "values (:n,:p,:g,:c,:on,:k)"),
                p);
    else
        db.exec(QStringLiteral("update [会员等级] set [初始积分]=:p, [商品打折]=:g, [场地费打折]=:c, [限制使用]=:on, "
                               "[限制次数]=:k where [会员等级]=:n"),
                p);
    return l;
}

void DeleteMemberLevel(Database &db, const QString &name)
{
    db.exec(QStringLiteral("delete from [会员等级] where [会员等级]=:n"), {{QStringLiteral("n"), name}});
}

RowSet MemberLevelList(Database &db) { return queryDataset(db, QStringLiteral("ADODS_hydj")); }

// The names come from the same dataset as the grid, so both share one order.
QStringList MemberLevelNames(Database &db) { return MemberLevelList(db).texts(QStringLiteral("会员等级")); }
