/*
 * Totals sold bill lines per item name and turns the results into rows for grids and reports. The
 * summary run streams the period's lines into in-memory rows, computes the averages, replaces the
 * contents of the work table and reads the result back from it. GoodsSalesSummaryRows can
 * therefore show the latest run again without recomputing it. The single-line and average helpers
 * let a caller keep a row up to date by the same rule as the full run.
 */
#include "finance/goodssales.h"
#include "data/textmatch.h"

#include <QHash>

void AddToSalesRow(GoodsSalesRow &row, const SoldLine &line)
{
    // The average is derived again from the two sums each time, so rounding errors do not build up
    // from line to line.
    row.soldQuantity += line.quantity;
    row.salesAmount += line.dueAmount;
    FollowSalesRowAverage(row);
}

void FollowSalesRowAverage(GoodsSalesRow &row)
{
    // Guards the division: 2 sold and 2 returned under one name sum to 0, and the amount itself
    // then stands in as the price. Otherwise 10.00 over a quantity of 3 gives 3.33.
    row.avgPrice =
        row.soldQuantity.isZero() ? row.salesAmount : QuotientRoundedToCents(row.salesAmount, row.soldQuantity);
}

QVector<SoldLine> GoodsSalesLines(Database &db, const QueryPeriod &period, const QString &name)
{
    QVector<SoldLine> lines = SoldLinesIn(db, period);
    if (!name.trimmed().isEmpty())
        lines.removeIf([&](const SoldLine &l) { return !ContainsTyped(l.itemName, name); });
    return lines;
}

QVector<GoodsSalesRow> RunGoodsSalesSummary(Database &db, const QueryPeriod &period, const QString &name)
{
    // the lines are rolled up as they are read, one row per name kept; the
    // names of a row differ in ASCII case only, so whether they contain the
    // typed text is decided once per row (-1: the name does not); the row
    // shows the name as its first line in table order has it
    const bool anyName = name.trimmed().isEmpty();
    QVector<GoodsSalesRow> rows;
    // Runs parallel to rows: the smallest row id seen so far for the row at the same index.
    QVector<qint64> firstLine;
    QHash<QByteArray, int> rowOf;
    std::string buffer;
    StepSoldLines(db, period, [&](const StepRow &r) {
        const QByteArray key = NoCaseBytes(r.utf8(SoldCol::Name), buffer);
        auto at = rowOf.constFind(key);
        if (at == rowOf.constEnd()) {
            const QString itemName = r.text(SoldCol::Name);
            const bool shown = anyName || ContainsTyped(itemName, name);
            // The map gets its own deep copy of the key bytes, since the buffer is used again for
            // the next line. The stored index is the size before the push below, so the first kept
            // name gets 0. Rejected names are remembered as -1 and not tested again.
            at = rowOf.insert(QByteArray(key.constData(), key.size()), shown ? int(rows.size()) : -1);
            if (shown) {
                rows.push_back({itemName, {}, {}, {}});
                firstLine << r.integer(SoldCol::RowId);
            }
        }
        if (*at < 0)
            return;
        GoodsSalesRow &row = rows[*at];
        if (const qint64 id = r.integer(SoldCol::RowId); id < firstLine[*at]) {
            firstLine[*at] = id;
            row.itemName = r.text(SoldCol::Name);
        }
        row.soldQuantity += r.fixed4(SoldCol::Quantity);
        row.salesAmount += r.money(SoldCol::Due);
    });
    // One division per row is enough once all the sums are complete.
    for (GoodsSalesRow &row : rows)
        FollowSalesRowAverage(row);

    // The figures are finished in memory before the table is touched, which keeps the transaction
    // down to the delete and the inserts.
    Transaction tx(db);
    db.exec(QStringLiteral("delete from [商品消费汇总]"));
    for (const GoodsSalesRow &r : rows)
        db.exec(QStringLiteral("insert into [商品消费汇总] ([消费项目],[销售数量],[销售单价],[销售金额]) "
                               "values (:xfxm,:xssl,:xsdj,:xsje)"),
                {{QStringLiteral("xfxm"), r.itemName},
                 {QStringLiteral("xssl"), r.soldQuantity.stored()},
                 {QStringLiteral("xsdj"), r.avgPrice.raw()},
                 {QStringLiteral("xsje"), r.salesAmount.raw()}});
    tx.commit();
    // Reading back applies the table's filter and order: a name whose quantity sums to 0 is stored
    // but is missing from the returned rows.
    return GoodsSalesSummaryRows(db);
}

QVector<GoodsSalesRow> GoodsSalesSummaryRows(Database &db)
{
    const RowSet rs = db.query(QStringLiteral("select [消费项目],[销售数量],[销售单价],[销售金额] from [商品消费汇总] "
                                              "where [销售数量]<>0 order by [消费项目]"));
    QVector<GoodsSalesRow> out;
    out.reserve(rs.size());
    for (int r = 0; r < rs.size(); ++r) {
        const auto &v = rs.rows.at(r);
        // Values are taken by position, so this order must match the select list above.
        out.push_back({v.at(0).toString(), Quantity::fromStored(v.at(1)), Money::fromRaw(v.at(2).toLongLong()),
                       Money::fromRaw(v.at(3).toLongLong())});
    }
    return out;
}

RowSet GoodsSalesRowSet(const QVector<GoodsSalesRow> &rows)
{
    RowSet rs;
    rs.columns = {QStringLiteral("消费项目"), QStringLiteral("销售数量"), QStringLiteral("销售单价"),
                  QStringLiteral("销售金额")};
    rs.rows.reserve(rows.size());
    // Amounts go out as raw integers and quantities as text; whatever displays the set has to
    // format the amounts.
    for (const GoodsSalesRow &r : rows)
        rs.rows.push_back({r.itemName, r.soldQuantity.toString(), r.avgPrice.raw(), r.salesAmount.raw()});
    return rs;
}

RowSet SoldLineRowSet(const QVector<SoldLine> &lines)
{
    RowSet rs;
    rs.columns = {QStringLiteral("消费项目"), QStringLiteral("项目单价"), QStringLiteral("打折比例"),
                  QStringLiteral("消费数量"), QStringLiteral("应收金额"), QStringLiteral("入帐时间"),
                  QStringLiteral("记帐人")};
    rs.rows.reserve(lines.size());
    for (const SoldLine &l : lines)
        rs.rows.push_back({l.itemName, l.unitPrice.raw(), l.discountRate.toString(), l.quantity.toString(),
                           l.dueAmount.raw(), l.consumeTime, l.enteredBy});
    return rs;
}
