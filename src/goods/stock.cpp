/*
 * Moves an item's stock within a running booking. The sale and points steps read the item once,
 * then change its total and its main-warehouse row together through moveTrackedStock;
 * ChangeItemStock and ApplyStockChange are the separate halves, total and warehouse row, that a
 * stock document combines itself. New values are computed as Quantity in code and written back, so
 * reading and writing have to stay in the same transaction.
 */
#include "goods/stock.h"
#include "data/errors.h"

#include <optional>
#include <stdexcept>

namespace {
void requireBooking(Database &db)
{
    if (!db.inTransaction())
        throw std::logic_error("a stock change runs inside the booking's transaction");
}

struct ItemStock {
    Quantity stock;
    Quantity sold;
    bool tracked = false;
};

std::optional<ItemStock> readItem(Database &db, const QString &code)
{
    const auto row =
        db.queryOne(QStringLiteral("select [当前库存],[销售总数],[进货标记] from [商品信息] where [项目编码]=:c"),
                    {{QStringLiteral("c"), code}});
    if (!row)
        return std::nullopt;
    return ItemStock{Quantity::fromStored(row->value(0)), Quantity::fromStored(row->value(1)),
                     row->boolean(QStringLiteral("进货标记"))};
}

// the tracked item's total and its main-warehouse row move by the signed change
void moveTrackedStock(Database &db, const QString &code, const ItemStock &item, Quantity change)
{
    // item.stock must be the value read in this transaction with no change of the total since,
    // because the sum overwrites the column: 10 read and a change of -3 writes 7.
    db.exec(QStringLiteral("update [商品信息] set [当前库存]=:kc where [项目编码]=:c"),
            {{QStringLiteral("kc"), (item.stock + change).stored()}, {QStringLiteral("c"), code}});
    ApplyStockChange(db, code, kMainWarehouse, change);
}
}

void ApplyStockChange(Database &db, const QString &itemCode, const QString &warehouse, Quantity change)
{
    requireBooking(db);
    const Params key{{QStringLiteral("c"), itemCode}, {QStringLiteral("w"), warehouse}};
    const auto row =
        db.queryOne(QStringLiteral("select rowid,[数量] from [商品库存] where [项目编码]=:c and [仓库名称]=:w"), key);
    if (row) {
        // The row is addressed by the rowid just read; 10 on file and a change of -12 leave -2.
        db.exec(QStringLiteral("update [商品库存] set [数量]=:q where rowid=:id"),
                {{QStringLiteral("q"), (Quantity::fromStored(row->value(1)) + change).stored()},
                 {QStringLiteral("id"), row->value(0)}});
        return;
    }
    Params p = key;
    p.insert(QStringLiteral("q"), change.stored());
    db.exec(QStringLiteral("insert into [商品库存] ([项目编码],[仓库名称],[数量]) values (:c,:w,:q)"), p);
}

Quantity WarehouseStock(Database &db, const QString &itemCode, const QString &warehouse)
{
    return Quantity::fromStored(
        db.scalar(QStringLiteral("select [数量] from [商品库存] where [项目编码]=:c and [仓库名称]=:w"),
                  {{QStringLiteral("c"), itemCode}, {QStringLiteral("w"), warehouse}}));
}

void ChangeItemStock(Database &db, const QString &itemCode, Quantity change)
{
    requireBooking(db);
    const auto item = readItem(db, itemCode);
    if (!item)
        return;
    db.exec(QStringLiteral("update [商品信息] set [当前库存]=:kc where [项目编码]=:c"),
            {{QStringLiteral("kc"), (item->stock + change).stored()}, {QStringLiteral("c"), itemCode}});
}

void TakeSoldStock(Database &db, const QString &itemCode, Quantity quantity)
{
    requireBooking(db);
    const auto item = readItem(db, itemCode);
    if (!item)
        return;
    // This touches only the sales total, so the stock read before it is still current for
    // moveTrackedStock below.
    db.exec(QStringLiteral("update [商品信息] set [销售总数]=:xs where [项目编码]=:c"),
            {{QStringLiteral("xs"), (item->sold + quantity).stored()}, {QStringLiteral("c"), itemCode}});
    if (item->tracked)
        moveTrackedStock(db, itemCode, *item, -quantity);
}

void TakeRedeemedStock(Database &db, const QString &itemCode, Quantity quantity)
{
    requireBooking(db);
    const auto item = readItem(db, itemCode);
    // With a quantity of -3, from an undone exchange, the change becomes +3 and the goods return.
    if (item && item->tracked)
        moveTrackedStock(db, itemCode, *item, -quantity);
}
