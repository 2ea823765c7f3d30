#pragma once
// The stock alert: the stock-tracked goods with their total stock over all
// warehouses, their alarm level and stock value. An item is alerted when its
// stock is at or below its alarm level, compared exactly.
#include "goods/stocklines.h"

// Every stock-tracked item (进货标记 <> 0) by item code, or only the alerted
// ones; an empty alarm level or stock counts as 0.
QVector<StockLine> StockAlertLines(Database &db, bool alertedOnly);

inline bool IsAlerted(const StockLine &line) { return line.stock <= line.alarmStock; }
