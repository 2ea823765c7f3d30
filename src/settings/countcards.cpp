/*
 * Keeps count-card types and the items each one covers. Editing goes through the work table
 * [临时计次卡信息]: it is cleared or loaded from a stored type, its lines are added, changed and removed
 * one by one, and SaveCountCardType copies them to [计次卡信息] under the type's number. The work table
 * holds no card number, so it serves one type at a time and must be cleared or loaded before
 * another is edited. The lookups at the end read only the stored tables.
 */
#include "settings/countcards.h"
#include "data/errors.h"
#include "data/numbers.h"
#include "data/thalvexdm.h"

// Halves go to the even neighbour: a price of 12.50 gives 12 and 13.50 gives 14.
qint64 WholeUnitPrice(Money price) { return roundHalfEven(price.raw(), Money::Scale); }

void ClearCountCardWork(Database &db) { db.exec(QStringLiteral("delete from [临时计次卡信息]")); }

void LoadCountCardWork(Database &db, const QString &cardTypeNo)
{
    // The clear and the refill are committed together, so a failed refill does not leave the work
    // table emptied. A number without stored items ends with an empty table.
    Transaction t(db);
    ClearCountCardWork(db);
    db.exec(QStringLiteral(
                "insert into [临时计次卡信息] ([项目编号],[项目名称],[单价],[刷卡次数]) "
                "select [项目编号],[项目名称],[单价],[刷卡次数] from [计次卡信息] where [卡编号]=:k order by rowid"),
            {{QStringLiteral("k"), cardTypeNo}});
    t.commit();
}

RowSet CountCardWork(Database &db)
{
    // The rowid shown as [编号] is the lineId that SetCountCardWorkUses and RemoveCountCardWorkItem
    // expect.
    return db.query(QStringLiteral(
        "select rowid as [编号],[项目编号],[项目名称],[单价],[刷卡次数] from [临时计次卡信息] order by rowid"));
}

// AddCountCardWorkItem makes no such test itself, so a caller that wants one line per item has to
// ask here first.
bool CountCardWorkHasItem(Database &db, const QString &itemCode)
{
    return db.scalar(QStringLiteral("select count(*) from [临时计次卡信息] where [项目编号]=:c"),
                     {{QStringLiteral("c"), itemCode}})
               .toLongLong()
        > 0;
}

int ParseUsesPerUnit(const QString &text)
{
    const qint64 uses = Numbers::ParseCount(text, 0);
    // Catches negative counts as well as zero; both get the same text.
    if (uses <= 0)
        throw Refusal(QStringLiteral("可刷卡次数不能为零！"), MsgIcon::Error, UsesField);
    return int(uses);
}

void AddCountCardWorkItem(Database &db, const QString &itemCode, const QString &itemName, qint64 unitPrice, int uses)
{
    db.exec(
        QStringLiteral("insert into [临时计次卡信息] ([项目编号],[项目名称],[单价],[刷卡次数]) values (:c,:n,:p,:u)"),
        {{QStringLiteral("c"), itemCode},
         {QStringLiteral("n"), itemName},
         {QStringLiteral("p"), unitPrice},
         {QStringLiteral("u"), uses}});
}

void SetCountCardWorkUses(Database &db, qint64 lineId, int uses)
{
    db.exec(QStringLiteral("update [临时计次卡信息] set [刷卡次数]=:u where rowid=:id"),
            {{QStringLiteral("u"), uses}, {QStringLiteral("id"), lineId}});
}

void RemoveCountCardWorkItem(Database &db, qint64 lineId)
{
    db.exec(QStringLiteral("delete from [临时计次卡信息] where rowid=:id"), {{QStringLiteral("id"), lineId}});
}

// Checks in a fixed order and stops at the first failure, all before the transaction opens. The
// number is the key: an edit finds its type by it and can change only the name, the amount and the
// items.
void SaveCountCardType(Database &db, const CountCardTypeInput &in, bool isNew)
{
    const QString no = in.cardTypeNo.trimmed();
    const QString name = in.cardTypeName.trimmed();
    if (no.isEmpty())
        throw Refusal(QStringLiteral("计次卡编号不能为空！"), MsgIcon::Error, CardTypeNoField);
    if (name.isEmpty())
        throw Refusal(QStringLiteral("计次卡名称不能为空！"), MsgIcon::Error, CardTypeNameField);
    if (in.openingAmount.isZero())
        throw Refusal(QStringLiteral("充值金额不能为零！"), MsgIcon::Error, OpeningAmountField);
    // The items come from the work table and not from the input, so this is the one check that
    // depends on earlier AddCountCardWorkItem or LoadCountCardWork calls.
    if (db.scalar(QStringLiteral("select count(*) from [临时计次卡信息]")).toLongLong() == 0)
        throw Refusal(QStringLiteral("请添加计次卡所包含的项目！"), MsgIcon::Exclamation, CardTypeNameField);
    const Params key{{QStringLiteral("k"), no}};
    // Only for a new type: on an edit the type's own row would be counted and every save refused.
    if (isNew) {
        if (db.scalar(QStringLiteral("select count(*) from [计次卡类型] where [卡编号]=:k"), key).toLongLong() > 0)
            throw Refusal(QStringLiteral("重复的计次卡编号！"), MsgIcon::Exclamation, CardTypeNoField);
        if (db.scalar(QStringLiteral("select count(*) from [计次卡类型] where [卡名称]=:n"),
                      {{QStringLiteral("n"), name}})
                .toLongLong()
            > 0)
            throw Refusal(QStringLiteral("重复的计次卡名称！"), MsgIcon::Exclamation, CardTypeNameField);
    }
    const Params p{{QStringLiteral("k"), no},
                   {QStringLiteral("n"), name},
                   {QStringLiteral("m"), QVariant::fromValue(in.openingAmount)}};
    Transaction t(db);
    if (isNew) {
        db.exec(QStringLiteral("insert into [计次卡类型] ([卡编号],[卡名称],[开卡金额]) values (:k,:n,:m)"), p);
    } else {
        // The old items go first, since the insert below adds the full set again; without this an
        // edit of three items would leave the old three beside the new ones.
        db.exec(QStringLiteral("delete from [计次卡信息] where [卡编号]=:k"), key);
        db.exec(QStringLiteral("update [计次卡类型] set [卡名称]=:n, [开卡金额]=:m where [卡编号]=:k"), p);
    }
    // Shared by both branches. The card number comes from the parameter, and the rowid order
    // carries the order of the work lines over to the stored items.
    db.exec(QStringLiteral("insert into [计次卡信息] ([卡编号],[项目编号],[项目名称],[单价],[刷卡次数]) "
                           "select :k,[项目编号],[项目名称],[单价],[刷卡次数] from [临时计次卡信息] order by rowid"),
            key);
    t.commit();
}

void DeleteCountCardType(Database &db, const QString &cardTypeNo)
{
    const Params key{{QStringLiteral("k"), cardTypeNo}};
    Transaction t(db);
    // Items are tied to their type by number alone, so both deletes use the same key and are
    // committed together; otherwise items could stay behind without a type.
    db.exec(QStringLiteral("delete from [计次卡信息] where [卡编号]=:k"), key);
    db.exec(QStringLiteral("delete from [计次卡类型] where [卡编号]=:k"), key);
    t.commit();
}

RowSet CountCardTypeList(Database &db) { return queryDataset(db, QStringLiteral("ADODS_jcklx")); }

std::optional<CountCardTypeInput> FindCountCardType(Database &db, const QString &cardTypeNo)
{
    const auto r = db.queryOne(QStringLiteral("select * from [计次卡类型] where [卡编号]=:k"),
                               {{QStringLiteral("k"), cardTypeNo}});
    if (!r)
        return std::nullopt;
    return CountCardTypeInput{r->text(QStringLiteral("卡编号")), r->text(QStringLiteral("卡名称")),
                              r->money(QStringLiteral("开卡金额"))};
}

std::vector<CountCardTypeItem> CountCardItemsOfTypeName(Database &db, const QString &cardTypeName)
{
    // The inner select turns the name into a number. An edit does not check names, so two types
    // may share one; limit 1 then takes the one stored first. An unknown name gives null there,
    // which equals no number, and the list comes back empty.
    const RowSet rs =
        db.query(QStringLiteral("select [项目编号],[项目名称] from [计次卡信息] where [卡编号]="
                                "(select [卡编号] from [计次卡类型] where [卡名称]=:n order by rowid limit 1) "
                                "order by rowid"),
                 {{QStringLiteral("n"), cardTypeName}});
    std::vector<CountCardTypeItem> items;
    items.reserve(size_t(rs.size()));
    for (int i = 0; i < rs.size(); ++i)
        items.push_back({rs.text(i, QStringLiteral("项目编号")), rs.text(i, QStringLiteral("项目名称"))});
    return items;
}

QStringList CountCardTypeNames(Database &db)
{
    return db.query(QStringLiteral("select [卡名称] from [计次卡类型] order by rowid")).texts(QStringLiteral("卡名称"));
}
