/*
 * Reads the stock-tracked goods in one query and turns each row into a StockLine with its stock
 * value worked out, keeping all or only the alerted ones.
 */
#include "goods/stockalert.h"

QVector<StockLine> StockAlertLines(Database &db, bool alertedOnly)
{
    const RowSet rs = db.query(QStringLiteral(
        "select [项目编码],[项目名称],[单位],[当前库存],[报警库存],[单位成本],[项目类别] from [商品信息] "
        "where [进货标记]<>0 order by [项目编码]"));
    QVector<StockLine> out;
    out.reserve(rs.size());
    for (int r = 0; r < rs.size(); ++r) {
        StockLine l;
        l.itemCode = rs.text(r, QStringLiteral("项目编码"));
        l.itemName = rs.text(r, QStringLiteral("项目名称"));
        l.unit = rs.text(r, QStringLiteral("单位"));
        l.stock = Quantity::fromStored(rs.value(r, QStringLiteral("当前库存")));
        l.alarmStock = Quantity::fromStored(rs.value(r, QStringLiteral("报警库存")));
        l.unitCost = rs.money(r, QStringLiteral("单位成本"));
        l.stockValue = StockValue(l.stock, l.unitCost);
        l.categoryName = rs.text(r, QStringLiteral("项目类别"));
        // Tested here on Quantity values, not in the query: stock 5 with alarm level 5 is kept, 6
        // is not, and 0 with 0 is.
        if (!alertedOnly || IsAlerted(l))
            out << l;
    }
    return out;
}
