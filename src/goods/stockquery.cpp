/*
 * Reads present stock and document movements from the database. StockOfChoice picks one of two
 * queries, and both results pass through linesOf and lineOf, which are told which column holds the
 * stock. ItemMovements stands apart: it adds up document lines and does not look at present stock.
 */
#include "goods/stockquery.h"
#include "goods/warehouses.h"

namespace {
// Leaves alarmStock at its default, since neither stock query selects an alarm level.
StockLine lineOf(const RowSet &rs, int r, const QString &stockColumn)
{
    StockLine l;
    l.itemCode = rs.text(r, QStringLiteral("项目编码"));
    l.itemName = rs.text(r, QStringLiteral("项目名称"));
    l.unit = rs.text(r, QStringLiteral("单位"));
    l.stock = Quantity::fromStored(rs.value(r, stockColumn));
    l.unitCost = rs.money(r, QStringLiteral("单位成本"));
    // Stock 2.5 at unit cost 1.25 gives 3.125, kept as 3.12 because a tie goes to the even cent.
    l.stockValue = StockValue(l.stock, l.unitCost);
    l.categoryName = rs.text(r, QStringLiteral("项目类别"));
    return l;
}

QVector<StockLine> linesOf(const RowSet &rs, const QString &stockColumn)
{
    QVector<StockLine> out;
    out.reserve(rs.size());
    for (int r = 0; r < rs.size(); ++r)
        out << lineOf(rs, r, stockColumn);
    return out;
}
}

QStringList StockQueryWarehouseChoices(Database &db) { return QStringList{kAllWarehouses} + Warehouses::Names(db); }

QVector<StockLine> AllWarehouseStock(Database &db)
{
    // An item whose 进货标记 is 0 or NULL is left out, as NULL fails the comparison too.
    return linesOf(db.query(QStringLiteral("select [项目编码],[项目名称],[单位],[当前库存],[单位成本],[项目类别] "
                                           "from [商品信息] where [进货标记]<>0 order by [项目编码]")),
                   QStringLiteral("当前库存"));
}

QVector<StockLine> OneWarehouseStock(Database &db, const QString &warehouse)
{
    // The inner join drops stock rows whose item code is not in 商品信息. The aliases give the columns
    // the plain names lineOf looks up.
    return linesOf(db.query(QStringLiteral("select s.[项目编码] as [项目编码],g.[项目名称] as [项目名称],"
                                           "g.[单位] as [单位],s.[数量] as [数量],g.[单位成本] as [单位成本],"
                                           "g.[项目类别] as [项目类别] from [商品库存] s join [商品信息] g "
                                           "on g.[项目编码]=s.[项目编码] where s.[仓库名称]=:ckmc "
                                           "order by s.[项目编码]"),
                            {{QStringLiteral("ckmc"), warehouse}}),
                   QStringLiteral("数量"));
}

QVector<StockLine> StockOfChoice(Database &db, const QString &warehouseChoice)
{
    return warehouseChoice == kAllWarehouses ? AllWarehouseStock(db) : OneWarehouseStock(db, warehouseChoice);
}

QVector<Quantity> ItemMovements(Database &db, const QString &itemCode, const QueryPeriod &period)
{
    // the quantities are summed here, exactly, not as REALs in SQL
    const RowSet rs = db.query(QStringLiteral("select [单据类型],[数量] from [单据明细] where [项目编码]=:xmbm "
                                              "and [时间]>=:time1 and [时间]<=:time2"),
                               {{QStringLiteral("xmbm"), itemCode},
                                {QStringLiteral("time1"), period.from},
                                {QStringLiteral("time2"), period.to}});
    QVector<Quantity> sums(kMovementKinds.size());
    for (int r = 0; r < rs.size(); ++r) {
        const QString kind = rs.text(r, QStringLiteral("单据类型"));
        // The position in kMovementKinds is the position in the result, and a row of some other
        // kind adds nowhere. Lines of 进货 5, 进货 3 and 报损 1 give 8, 0, 0, 1, 0.
        for (int k = 0; k < kMovementKinds.size(); ++k)
            if (kind.compare(kMovementKinds[k], Qt::CaseInsensitive) == 0)
                sums[k] += Quantity::fromStored(rs.value(r, QStringLiteral("数量")));
    }
    return sums;
}
