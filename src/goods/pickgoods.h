#pragma once
// The goods list of the goods picker "增加商品": the stock-tracked goods that
// documents move, with their total stock over every warehouse.
#include "data/database.h"
#include "data/rowset.h"

// 项目编码, 项目名称, 单位成本, 当前库存, 单位 of every stock-tracked item, by code.
RowSet PickableGoods(Database &db);
// The items whose code or name contains the typed text (trimmed, literal,
// without regard to case); an empty text keeps every item.
RowSet FilterPickableGoods(const RowSet &goods, const QString &typed);
