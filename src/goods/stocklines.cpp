/*
 * Narrows stock lines to those that match a category and typed name, and lays lines out as the
 * table that grids and reports show. The functions work on lines already in memory and never touch
 * the database.
 */
#include "goods/stocklines.h"
#include "data/textmatch.h"
#include "settings/goods.h"

Money StockValue(Quantity stock, Money unitCost) { return unitCost.timesRoundedToCents(stock); }

QVector<StockLine> FilterStockLines(const QVector<StockLine> &lines, const QString &category, const QString &name)
{
    // An empty choice and the all-items entry both switch the category test off; the name test
    // still applies.
    const bool anyCategory = category.isEmpty() || category == Goods::kAllItems;
    QVector<StockLine> out;
    for (const StockLine &l : lines)
        if ((anyCategory || l.categoryName.compare(category, Qt::CaseInsensitive) == 0)
            && ContainsTyped(l.itemName, name))
            out << l;
    return out;
}

RowSet StockLineRows(const QVector<StockLine> &lines, bool withAlarmStock)
{
    RowSet rs;
    rs.columns = {QStringLiteral("项目编码"), QStringLiteral("项目名称"), QStringLiteral("单位"),
                  QStringLiteral("当前库存"), QStringLiteral("报警库存"), QStringLiteral("单位成本"),
                  QStringLiteral("库存总额"), QStringLiteral("项目类别")};
    // Index 4 is 报警库存 in the headings and in each row below, so both removals depend on the column
    // order.
    if (!withAlarmStock)
        rs.columns.removeAt(4);
    rs.rows.reserve(lines.size());
    for (const StockLine &l : lines) {
        QVector<QVariant> row{
            l.itemCode,       l.itemName,         l.unit,        l.stock.toString(), l.alarmStock.toString(),
            l.unitCost.raw(), l.stockValue.raw(), l.categoryName};
        if (!withAlarmStock)
            row.removeAt(4);
        rs.rows.push_back(row);
    }
    return rs;
}
