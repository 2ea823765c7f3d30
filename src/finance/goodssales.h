#pragma once
// The goods sales statistics: per item name, what the bill lines entered in a
// time range sold (quantity, amount, average price), rolled up into the work
// table 商品消费汇总 (TempGoodsSalesSummary), and the lines themselves. Every
// line counts, services and the court fee included; a return line "(退)" or
// a gift line "(赠)" carries its own name and so forms its own row.
#include "goods/costanalysis.h"

struct GoodsSalesRow {
    QString itemName;
    Quantity soldQuantity;
    Money avgPrice;
    Money salesAmount;
};

// A line added to its name's row (a new row starts from zero sums): quantity
// and amount summed, the average amount / quantity rounded half to even to
// cents, or the amount itself while the quantity sums to exactly 0.
void AddToSalesRow(GoodsSalesRow &row, const SoldLine &line);
// The average of a row from its sums, as AddToSalesRow leaves it.
void FollowSalesRowAverage(GoodsSalesRow &row);

// The lines of the period whose name contains the typed text (ContainsTyped).
QVector<SoldLine> GoodsSalesLines(Database &db, const QueryPeriod &period, const QString &name);
// "统计": the lines of the period and name rolled up per item name (names
// compared as the table's key, ASCII letters without regard to case) into the
// work table, emptied and refilled in one transaction. Returns the shown
// rows: those whose quantity is not 0, by name.
QVector<GoodsSalesRow> RunGoodsSalesSummary(Database &db, const QueryPeriod &period, const QString &name);
// The shown rows of the work table.
QVector<GoodsSalesRow> GoodsSalesSummaryRows(Database &db);

// Grid and report rows: 消费项目, 销售数量, 销售单价, 销售金额.
RowSet GoodsSalesRowSet(const QVector<GoodsSalesRow> &rows);
// 消费项目, 项目单价, 打折比例, 消费数量, 应收金额, 入帐时间, 记帐人.
RowSet SoldLineRowSet(const QVector<SoldLine> &lines);
