/*
 * Keeps the goods categories and goods items in 商品类别 and 商品信息 and enforces the rules for changing
 * them. Reads return rows directly, while saves trim and check their input first and throw a
 * Refusal before anything is written. Items refer to their category by name and commission rules
 * are removed by item code, so deletions work from the dependent rows towards the parent inside
 * one transaction. Two built-in categories cannot be deleted, and the court fee item can be
 * neither updated nor deleted.
 */
#include "settings/goods.h"
#include "data/errors.h"
#include "data/numbers.h"
#include "data/rowfilter.h"
#include "data/thalvexdm.h"
#include "settings/billingtypes.h"
#include "settings/commission.h"

namespace Goods {

bool IsSystemCategory(const QString &name)
{
    return name == QStringLiteral("基础类") || name == QStringLiteral("服务类");
}

RowSet Categories(Database &db) { return db.query(QStringLiteral("select * from [商品类别] order by rowid")); }

QStringList CategoryNames(Database &db)
{
    QStringList names;
    const RowSet rs = db.query(QStringLiteral("select [商品类别] from [商品类别] order by rowid"));
    for (int r = 0; r < rs.size(); ++r)
        names << rs.text(r, QStringLiteral("商品类别"));
    return names;
}

std::optional<QString> FindCategoryFlag(Database &db, const QString &name)
{
    // With several rows of one name the lowest rowid decides. A missing category gives nullopt,
    // which differs from a category whose flag is empty; CategoryFlag turns both into an empty
    // string.
    const auto r =
        db.queryOne(QStringLiteral("select [是否需要提成] from [商品类别] where [商品类别]=:n order by rowid"),
                    {{QStringLiteral("n"), name}});
    if (!r)
        return std::nullopt;
    return r->text(QStringLiteral("是否需要提成"));
}

QString CategoryFlag(Database &db, const QString &name) { return FindCategoryFlag(db, name).value_or(QString()); }

void SaveCategory(Database &db, bool isNew, qint64 rowId, const QString &name, bool commissioned)
{
    // The trimmed name is used for the duplicate check as well as the insert, so a name differing
    // only in outer spaces counts as the same. An empty name is refused for updates too, although
    // they do not write it.
    const QString n = name.trimmed();
    if (n.isEmpty())
        throw Refusal(QStringLiteral("商品类别名称不能为空！"), MsgIcon::Error, CategoryName);
    const QString flag = commissioned ? kNeeded : kNotNeeded;
    if (isNew) {
        if (db.scalar(QStringLiteral("select count(*) from [商品类别] where [商品类别]=:n"), {{QStringLiteral("n"), n}})
                .toLongLong()
            > 0)
            throw Refusal(QStringLiteral("该商品类别名称已存在！"), MsgIcon::Error, CategoryName);
        db.exec(QStringLiteral("insert into [商品类别] ([商品类别],[是否需要提成]) values (:n,:f)"),
                {{QStringLiteral("n"), n}, {QStringLiteral("f"), flag}});
    } else {
        // a category keeps its name: only the flag changes
        db.exec(QStringLiteral("update [商品类别] set [是否需要提成]=:f where [编号]=:id"),
                {{QStringLiteral("f"), flag}, {QStringLiteral("id"), rowId}});
    }
}

void CheckCategoryDeletable(const QString &name)
{
    if (IsSystemCategory(name))
        throw Refusal(QStringLiteral("此项目为系统项目类型，不能被删除！"));
}

void DeleteCategory(Database &db, const QString &name)
{
    // The check is repeated here even though callers can make it before asking for confirmation,
    // so no path through this function removes a system category.
    CheckCategoryDeletable(name);
    Transaction t(db);
    const Params p{{QStringLiteral("n"), name}};
    // the items' rules go with them, so that a later item of the same code
    // does not inherit them
    const RowSet items = db.query(QStringLiteral("select [项目编码] from [商品信息] where [项目类别]=:n"), p);
    for (int i = 0; i < items.size(); ++i)
        Commission::DeleteRulesOfItem(db, items.text(i, QStringLiteral("项目编码")));
    // The match is exact, unlike FilterItems: deleting 酒 leaves items of 酒水 alone, though
    // filtering by 酒 lists both.
    db.exec(QStringLiteral("delete from [商品信息] where [项目类别]=:n"), p);
    db.exec(QStringLiteral("delete from [商品类别] where [商品类别]=:n"), p);
    t.commit();
}

RowSet Items(Database &db) { return db.query(QStringLiteral("select * from [商品信息] order by [项目编码]")); }

RowSet FilterItems(const RowSet &items, const QString &category)
{
    // The "all items" entry is a label and not a stored category, so it has to be caught before
    // the text match.
    if (category.isEmpty() || category == kAllItems)
        return items;
    return RowsContaining(items, QStringLiteral("项目类别"), category);
}

std::optional<Row> Item(Database &db, const QString &code)
{
    return queryDatasetRow(db, QStringLiteral("ADOQ_xmbmxx"), {{QStringLiteral("xmbm"), code}});
}

QStringList BillingModes(Database &db) { return QStringList{kPresetPrice} + BillingTypes::BillingTypeNames(db); }

void CheckItemEditable(const QString &code)
{
    if (code == kCourtFeeCode)
        throw Refusal(QStringLiteral("场租费是系统保留名称，不能被修改！"));
}

void SaveItem(Database &db, bool isNew, const ItemInput &in)
{
    const QString code = in.code.trimmed();
    const QString name = in.name.trimmed();
    const QString category = in.category.trimmed();
    if (code.isEmpty())
        throw Refusal(QStringLiteral("项目编码不能为空！"), MsgIcon::Error, ItemCode);
    if (name.isEmpty())
        throw Refusal(QStringLiteral("项目名称不能为空！"), MsgIcon::Error, ItemName);
    if (category.isEmpty())
        throw Refusal(QStringLiteral("项目类别不能为空！"), MsgIcon::Error, ItemCategory);
    // Only an added code is checked for duplicates. On an update the code is the key that finds
    // the row, so this function cannot rename a code.
    if (isNew
        && db.scalar(QStringLiteral("select count(*) from [商品信息] where [项目编码]=:c"),
                     {{QStringLiteral("c"), code}})
                .toLongLong()
            > 0)
        throw Refusal(QStringLiteral("重复的项目编码！"), MsgIcon::Error, ItemCode);
    if (!isNew)
        CheckItemEditable(code);
    Quantity alarm;
    qint64 points = 0;
    // The parser's message is kept, but the refusal is raised again with the item field, so the
    // dialog can tell which input it belongs to.
    try {
        alarm = Numbers::ParseNumber(in.alarmStock);
    } catch (const Refusal &e) {
        throw Refusal(e.message(), MsgIcon::Error, ItemAlarm);
    }
    // Points are read only for a redeemable item. With the option off, "abc" in the box causes no
    // refusal and 0 is stored.
    if (in.redeemable) {
        try {
            points = Numbers::ParseCount(in.points.trimmed());
        } catch (const Refusal &e) {
            throw Refusal(e.message(), MsgIcon::Error, ItemPoints);
        }
    }
    // Both statements below bind this same set, so a parameter added for one has to be considered
    // for the other.
    Params p{{QStringLiteral("code"), code},
             {QStringLiteral("cat"), category},
             {QStringLiteral("name"), name},
             {QStringLiteral("unit"), in.unit.trimmed()},
             {QStringLiteral("cost"), QVariant::fromValue(in.unitCost)},
             {QStringLiteral("mode"), in.billingMode},
             {QStringLiteral("price"), QVariant::fromValue(in.unitPrice)},
             {QStringLiteral("stock"), in.stockTracked ? 1 : 0},
             {QStringLiteral("redeem"), in.redeemable ? 1 : 0},
             {QStringLiteral("points"), points},
             {QStringLiteral("alarm"), alarm.stored()},
             {QStringLiteral("nodisc"), in.noDiscount ? 1 : 0}};
    if (isNew) {
        // A new item starts with a current stock and a sales total of 0. The update names neither
        // column, so editing an item keeps its running counts.
        db.exec(QStringLiteral(
                    "insert into [商品信息] ([项目编码],[项目类别],[项目名称],[单位],[单位成本],[计费方式],[预设单价],"
                    "[进货标记],[允许兑换],[兑换积分],[报警库存],[当前库存],[销售总数],[不打折]) "
                    "values (:code,:cat,:name,:unit,:cost,:mode,:price,:stock,:redeem,:points,:alarm,0,0,:nodisc)"),
                p);
    } else {
        db.exec(
            QStringLiteral("update [商品信息] set [项目类别]=:cat,[项目名称]=:name,[单位]=:unit,[单位成本]=:cost,"
                           "[计费方式]=:mode,[预设单价]=:price,[进货标记]=:stock,[允许兑换]=:redeem,[兑换积分]=:points,"
                           "[报警库存]=:alarm,[不打折]=:nodisc where [项目编码]=:code"),
            p);
    }
}

void CheckItemDeletable(const QString &code)
{
    if (code == kCourtFeeCode)
        throw Refusal(QStringLiteral("场租费是系统保留名称，不能被删除！"));
}

void DeleteItem(Database &db, const QString &code)
{
    CheckItemDeletable(code);
    Transaction t(db);
    const Params p{{QStringLiteral("c"), code}};
    // The rules go in the same transaction as the item, so neither deletion is committed without
    // the other.
    Commission::DeleteRulesOfItem(db, code);
    db.exec(QStringLiteral("delete from [商品信息] where [项目编码]=:c"), p);
    t.commit();
}
RowSet PickList(Database &db) { return queryDataset(db, QStringLiteral("ADODS_xmqd")); }

RowSet ItemsOfCategory(Database &db, const QString &category)
{
    // The court fee is left out by its name here, while the edit and delete checks recognise it by
    // code.
    return db.query(QStringLiteral("select [项目编码],[项目名称],[预设单价] from [商品信息] "
                                   "where [项目类别]=:lb and [项目名称]<>'场租费' order by rowid"),
                    {{QStringLiteral("lb"), category}});
}
}
