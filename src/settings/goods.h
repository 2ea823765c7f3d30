#pragma once
// Goods categories and goods items of the settings window's goods page.
#include "data/database.h"
#include "data/money.h"
#include "data/rowset.h"

#include <QStringList>
#include <optional>

namespace Goods {
inline const QString kCourtFeeCode = QStringLiteral("000");
inline const QString kPresetPrice = QStringLiteral("预设单价");
inline const QString kNeeded = QStringLiteral("需要");
inline const QString kNotNeeded = QStringLiteral("不需要");
inline const QString kAllItems = QStringLiteral("所有项目");

// the categories the program never deletes
bool IsSystemCategory(const QString &name);

// ---- categories
RowSet Categories(Database &db);           // every row, table order (编号, 商品类别, 是否需要提成)
QStringList CategoryNames(Database &db);   // table order
// the commission flag of a category; empty when no category of that name exists
QString CategoryFlag(Database &db, const QString &name);
// the same, none when no category of that name exists
std::optional<QString> FindCategoryFlag(Database &db, const QString &name);

enum CategoryField {
    CategoryName
};
// Adds (isNew) or updates the flag of the row rowId. Refusals throw a Refusal.
void SaveCategory(Database &db, bool isNew, qint64 rowId, const QString &name, bool commissioned);
// Refuses a system category with a Refusal (before the confirmation).
void CheckCategoryDeletable(const QString &name);
// Deletes the category, every item of exactly that category and those items'
// commission rules, as one unit of work.
void DeleteCategory(Database &db, const QString &name);

// ---- items
RowSet Items(Database &db);   // every row by item code
// the grid filter: items whose category contains the name; "所有项目" or empty: all
RowSet FilterItems(const RowSet &items, const QString &category);
std::optional<Row> Item(Database &db, const QString &code);   // every column; none when no such item
// The open-bill editor's pick list (ADODS_xmqd): code, category, name, price as
// [单价] and stock of every item but the court fee, by item code.
RowSet PickList(Database &db);
// The items of a category but the court fee, table order: code, name, preset price.
RowSet ItemsOfCategory(Database &db, const QString &category);
QStringList BillingModes(Database &db);   // "预设单价", then every billing type

struct ItemInput {
    QString code, name, unit;
    Money unitCost;
    QString billingMode;
    Money unitPrice;
    QString category;
    QString alarmStock;   // as typed; empty is 0
    bool redeemable = false;
    QString points;   // as typed; empty is 0
    bool stockTracked = false;
    bool noDiscount = false;
};
enum ItemField {
    ItemCode,
    ItemName,
    ItemCategory,
    ItemAlarm,
    ItemPoints
};
// Refuses the reserved item "000" with a Refusal ("场租费是系统保留名称，不能被修改！").
void CheckItemEditable(const QString &code);
// Adds or updates an item. Refusals throw a Refusal in the dialog's order.
void SaveItem(Database &db, bool isNew, const ItemInput &in);
// Refuses "000"; otherwise checks nothing (the caller confirms first).
void CheckItemDeletable(const QString &code);
// Deletes the item and its commission rules as one unit of work.
void DeleteItem(Database &db, const QString &code);
}
