/*
 * Reads the stock-tracked goods and narrows such a list in memory by typed text, without a new
 * query.
 */
#include "goods/pickgoods.h"
#include "data/rowfilter.h"
#include "data/textmatch.h"

RowSet PickableGoods(Database &db)
{
    return db.query(QStringLiteral("select [项目编码],[项目名称],[单位成本],[当前库存],[单位] from [商品信息] "
                                   "where [进货标记]<>0 order by [项目编码]"));
}

RowSet FilterPickableGoods(const RowSet &goods, const QString &typed)
{
    // The column positions are looked up once here rather than for each row.
    const int code = goods.column(QStringLiteral("项目编码"));
    const int name = goods.column(QStringLiteral("项目名称"));
    return FilterRows(goods, [&](int row) {
        return ContainsTyped(goods.value(row, code).toString(), typed)
            || ContainsTyped(goods.value(row, name).toString(), typed);
    });
}
