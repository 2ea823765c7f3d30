/*
 * Stores discount schemes and their rates per item. A new scheme is collected in the work table
 * [临时优惠明细], which is cleared first and filled item by item; SaveDiscountScheme then writes the
 * scheme row and copies the work lines under its name. The name is the only link between [优惠方案]
 * and [优惠明细]. A stored scheme can be listed or deleted but not changed.
 */
#include "settings/discountschemes.h"
#include "data/errors.h"
#include "data/numbers.h"
#include "data/thalvexdm.h"

RowSet DiscountSchemes(Database &db) { return queryDataset(db, QStringLiteral("ADODS_yhfa")); }

RowSet DiscountSchemeItems(Database &db, const QString &schemeName)
{
    return queryDataset(db, QStringLiteral("ADOQ_yhmx"), {{QStringLiteral("famc"), schemeName}});
}

void ClearSchemeWork(Database &db) { db.exec(QStringLiteral("delete from [临时优惠明细]")); }

RowSet SchemeWork(Database &db)
{
    return db.query(QStringLiteral("select [项目编码],[项目名称],[打折比例] from [临时优惠明细] order by rowid"));
}

// Nothing is written until the rate and the item have passed. The rate must be above zero and at
// most 1: "0.85" is accepted, "0.0" and "1.2" are refused.
void AddSchemeWorkItem(Database &db, const QString &itemCode, const QString &itemName, const QString &rateText)
{
    const QString t = rateText.trimmed();
    // a rate of zero in any spelling ("0", "0.0") would give the item away
    if (t.isEmpty() || Numbers::ParseRate(t) == 0)
        throw Refusal(QStringLiteral("打折比例不能为空或零！"), MsgIcon::Exclamation, SchemeRateField);
    const Rate rate = Numbers::ParseRate(t);
    if (Numbers::RateAboveOne(rate))
        throw Refusal(Numbers::kRateAboveOne, MsgIcon::Exclamation, SchemeRateField);
    // One line per item, so a scheme cannot hold two rates for the same item.
    if (db.scalar(QStringLiteral("select count(*) from [临时优惠明细] where [项目编码]=:c"),
                  {{QStringLiteral("c"), itemCode}})
            .toLongLong()
        > 0)
        throw Refusal(QStringLiteral("此商品项目已添加！"), MsgIcon::Exclamation);
    db.exec(QStringLiteral("insert into [临时优惠明细] ([项目编码],[项目名称],[打折比例]) values (:c,:n,:r)"),
            {{QStringLiteral("c"), itemCode}, {QStringLiteral("n"), itemName}, {QStringLiteral("r"), rate.stored()}});
}

void SaveDiscountScheme(Database &db, const DiscountSchemeInput &in)
{
    const QString name = in.name.trimmed();
    if (name.isEmpty())
        throw Refusal(QStringLiteral("方案名称不能为空！"), MsgIcon::Error, SchemeNameField);
    const Params key{{QStringLiteral("n"), name}};
    // Items are found by scheme name alone, so a second scheme of the same name would mix its
    // items with the first one's.
    if (db.scalar(QStringLiteral("select count(*) from [优惠方案] where [方案名称]=:n"), key).toLongLong() > 0)
        throw Refusal(QStringLiteral("此方案名称已存在！"), MsgIcon::Error, SchemeNameField);
    if (db.scalar(QStringLiteral("select count(*) from [临时优惠明细]")).toLongLong() == 0)
        throw Refusal(QStringLiteral("请添加相应优惠项目！"), MsgIcon::Exclamation);
    Transaction t(db);
    db.exec(
        QStringLiteral("insert into [优惠方案] ([方案名称],[消费金额],[会员方案],[非会员方案]) values (:n,:m,:a,:b)"),
        {{QStringLiteral("n"), name},
         {QStringLiteral("m"), QVariant::fromValue(in.consumeAmount)},
         {QStringLiteral("a"), in.forMembers ? 1 : 0},
         {QStringLiteral("b"), in.forNonMembers ? 1 : 0}});
    // The work lines carry no scheme name; the parameter puts it on each copied row. The work
    // table itself is not cleared here.
    db.exec(QStringLiteral("insert into [优惠明细] ([方案名称],[项目编码],[项目名称],[打折比例]) "
                           "select :n,[项目编码],[项目名称],[打折比例] from [临时优惠明细] order by rowid"),
            key);
    t.commit();
}

void DeleteDiscountScheme(Database &db, const QString &schemeName)
{
    const Params key{{QStringLiteral("n"), schemeName}};
    // Both deletes are committed together, so no items stay under a name that a later scheme could
    // take.
    Transaction t(db);
    db.exec(QStringLiteral("delete from [优惠明细] where [方案名称]=:n"), key);
    db.exec(QStringLiteral("delete from [优惠方案] where [方案名称]=:n"), key);
    t.commit();
}
