#pragma once
// The stock lines the stock query and the stock alert list: one goods item
// with its stock, its unit cost and the stock value (stock x unit cost,
// rounded half to even to cents, so a list's sum is the sum of what it shows).
#include "data/database.h"
#include "data/decimal.h"

#include <QVector>

struct StockLine {
    QString itemCode;
    QString itemName;
    QString unit;
    Quantity stock;
    Quantity alarmStock;   // the stock alert's level; 0 where the list has none
    Money unitCost;
    Money stockValue;
    QString categoryName;
};

// stock x unit cost, rounded half to even to cents
Money StockValue(Quantity stock, Money unitCost);

// The lines whose category is the chosen one ("所有项目" or empty: every
// category) and whose name contains the typed text (ContainsTyped).
QVector<StockLine> FilterStockLines(const QVector<StockLine> &lines, const QString &category, const QString &name);

// The lines as the grids and reports show them: 项目编码, 项目名称, 单位,
// 当前库存 (the exact decimal), 报警库存 (with withAlarmStock only), 单位成本
// (money), 库存总额 (money), 项目类别.
RowSet StockLineRows(const QVector<StockLine> &lines, bool withAlarmStock = true);
