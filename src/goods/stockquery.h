#pragma once
// The stock query: the present stock of goods, summed over all warehouses or
// held in one, and for one item the quantities that went through stock
// documents of each kind in a time range.
#include "data/period.h"
#include "goods/stocklines.h"

#include <QStringList>

inline const QString kAllWarehouses = QStringLiteral("所有仓库");

// "所有仓库" followed by every warehouse name, table order.
QStringList StockQueryWarehouseChoices(Database &db);

// Every stock-tracked item by item code, its stock the total over all
// warehouses (商品信息.当前库存).
QVector<StockLine> AllWarehouseStock(Database &db);
// Every stock row of the warehouse joined to its item, by item code, its
// stock that warehouse's quantity; items that are not stock-tracked are
// listed too when they have a row there.
QVector<StockLine> OneWarehouseStock(Database &db, const QString &warehouse);
// The list of the chosen warehouse ("所有仓库": all of them).
QVector<StockLine> StockOfChoice(Database &db, const QString &warehouseChoice);

// The kinds of stock documents the movement strip sums, in its order.
inline const QStringList kMovementKinds{QStringLiteral("进货"), QStringLiteral("退货"), QStringLiteral("调拨"),
                                        QStringLiteral("报损"), QStringLiteral("报溢")};

// The sums of the item's document lines of each kind entered within the
// period (both ends included), over every warehouse, in the order of
// kMovementKinds; a kind without lines is 0. Checkout sales are no documents
// and never count.
QVector<Quantity> ItemMovements(Database &db, const QString &itemCode, const QueryPeriod &period);
