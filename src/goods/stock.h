#pragma once
// Goods stock (商品库存): an item's stock per warehouse, by warehouse name,
// beside each item's total over all warehouses (商品信息.当前库存). Every
// change of stock goes through the steps here, so the two stay together.
//
// The steps are parts of a booking: they run inside the caller's transaction
// (a stock step outside one is a programming fault and throws), write no
// transaction of their own and emit nothing. The caller emits
// Notify().stockChanged(code) after its commit, once per item or with an
// empty code for several.
// No step checks that enough stock is there: stock may go below zero.
#include "data/database.h"
#include "data/decimal.h"

#include <QString>

// The warehouse numbered "000", the one that sales and points exchanges use.
inline const QString kMainWarehouse = QStringLiteral("主仓库");

// Adds the signed change to the item's row of that warehouse; a missing row is
// inserted with the signed change (also a negative one).
void ApplyStockChange(Database &db, const QString &itemCode, const QString &warehouse, Quantity change);

// The stock an item has in a warehouse; 0 without a row.
Quantity WarehouseStock(Database &db, const QString &itemCode, const QString &warehouse);

// The item's total stock (当前库存) moves by the signed change; nothing
// happens when the item is no longer on file. The stock documents move the
// total this way beside their warehouse rows.
void ChangeItemStock(Database &db, const QString &itemCode, Quantity change);

// A sold line of a checkout or counter sale: the item's sales total rises by
// the quantity and, when the item is stock-tracked (进货标记), its total stock
// and its "主仓库" row fall by it. A missing item counts as not tracked and
// has no sales total to raise.
void TakeSoldStock(Database &db, const QString &itemCode, Quantity quantity);

// Goods given for points (a positive change takes them, a negative one gives
// an undone exchange back): a stock-tracked item's total stock and its
// "主仓库" row move by the negated change; the sales total stays. An item
// that is not tracked or no longer on file moves nothing.
void TakeRedeemedStock(Database &db, const QString &itemCode, Quantity quantity);
