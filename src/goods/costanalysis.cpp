/*
 * Rolls the settled sales lines of a period up into one row per catalogue item, with average
 * price, cost and profit, and stores the result in [成本分析]. RunCostAnalysis steps through the lines
 * without holding them, sums by item code, then replaces the table's content and returns it as
 * read back by CostAnalysisRows. FilterCostRows and CostRowSet work on those rows in memory. The
 * table holds one result at a time, so each run overwrites the one before. StartCostRow,
 * AddToCostRow and FollowCostRowSums carry the arithmetic of a row.
 */
#include "goods/costanalysis.h"
#include "data/textmatch.h"
#include "settings/goods.h"

#include <QHash>

// Folds A to Z only, as SQLite's NOCASE does. A full Unicode lower-casing would merge codes that
// the database keeps apart.
QString NoCaseKey(const QString &text)
{
    QString k = text;
    for (QChar &c : k)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return k;
}

namespace {
// unordered: an order by rowid over the time index would sort (and hold) every line
const QString kSoldLinesSql = QStringLiteral("select [项目编码],[消费项目],[项目单价],[打折比例],[消费数量],"
                                             "[应收金额],[入帐时间],[记帐人],rowid from [结帐清单] "
                                             "where [入帐时间]>=:begintime and [入帐时间]<=:endtime");
// Both ends of the period belong to it, as the statement compares with >= and <=.
Params periodParams(const QueryPeriod &period)
{
    return {{QStringLiteral("begintime"), period.from}, {QStringLiteral("endtime"), period.to}};
}
}

// Visits the lines in whatever order the database yields them, so a visitor must not depend on it;
// SoldLinesIn is the ordered variant.
void StepSoldLines(Database &db, const QueryPeriod &period, const std::function<void(const StepRow &)> &visit)
{
    db.forEachRow(kSoldLinesSql, periodParams(period), visit);
}

// Columns are read by position, so SoldCol has to follow the select list of kSoldLinesSql.
SoldLine SoldLineOf(const StepRow &r)
{
    return {r.text(SoldCol::Code),       r.text(SoldCol::Name), r.money(SoldCol::Price), r.fixed4(SoldCol::Rate),
            r.fixed4(SoldCol::Quantity), r.money(SoldCol::Due), r.text(SoldCol::Time),   r.text(SoldCol::EnteredBy)};
}

QVector<SoldLine> SoldLinesIn(Database &db, const QueryPeriod &period)
{
    QVector<SoldLine> out;
    db.forEachRow(kSoldLinesSql + QStringLiteral(" order by rowid"), periodParams(period),
                  [&out](const StepRow &r) { out.push_back(SoldLineOf(r)); });
    return out;
}

namespace {
void followSums(CostAnalysisRow &row)
{
    row.salesCost = row.unitCost.timesRoundedToCents(row.soldQuantity);
    // Profit is taken from the unit cost and quantity, not from the rounded salesCost above, so
    // the cost's rounding is not carried into it.
    row.grossProfit = DifferenceRoundedToCents(row.salesAmount, row.unitCost, row.soldQuantity);
}

CostItem itemOf(const RowSet &rs, int r)
{
    return {rs.text(r, QStringLiteral("项目类别")), rs.text(r, QStringLiteral("项目名称")),
            rs.text(r, QStringLiteral("单位")), rs.money(r, QStringLiteral("单位成本")),
            rs.integer(r, QStringLiteral("进货标记")) != 0};
}
}

CostAnalysisRow StartCostRow(const QString &itemCode, const CostItem &item, const SoldLine &first)
{
    CostAnalysisRow row;
    row.categoryName = item.categoryName;
    row.itemCode = itemCode;
    row.itemName = item.itemName;
    row.unit = item.unit;
    row.unitCost = item.unitCost;
    row.stockTracked = item.stockTracked;
    row.soldQuantity = first.quantity;
    row.salesAmount = first.dueAmount;
    // A single line shows its discounted unit price: 10.00 at a rate of 0.8 gives 8.00. Only when
    // further lines join does the average come from the sums.
    row.avgPrice = first.unitPrice.timesRoundedToCents(first.discountRate);
    followSums(row);
    return row;
}

void AddToCostRow(CostAnalysisRow &row, const SoldLine &line)
{
    row.soldQuantity += line.quantity;
    row.salesAmount += line.dueAmount;
    FollowCostRowSums(row);
}

// Must run after the sums change, as average, cost and profit are all derived from them. A row of
// quantity 2 for 16.00 joined by 1 for 10.00 averages 26.00 / 3, which is 8.67.
void FollowCostRowSums(CostAnalysisRow &row)
{
    // Sales and returns can cancel out to a quantity of zero; the average is then zero instead of
    // a division by zero.
    row.avgPrice = row.soldQuantity.isZero() ? Money() : QuotientRoundedToCents(row.salesAmount, row.soldQuantity);
    followSums(row);
}

void ClearCostAnalysis(Database &db) { db.exec(QStringLiteral("delete from [成本分析]")); }

QVector<CostAnalysisRow> RunCostAnalysis(Database &db, const QueryPeriod &period)
{
    // Holds the whole catalogue in memory, so the sales lines need no lookup query each.
    QHash<QString, CostItem> catalogue;
    {
        const RowSet rs =
            db.query(QStringLiteral("select [项目编码],[项目类别],[项目名称],[单位],[单位成本],[进货标记] "
                                    "from [商品信息] order by rowid"));
        for (int r = 0; r < rs.size(); ++r) {
            const QString key = NoCaseKey(rs.text(r, QStringLiteral("项目编码")));
            if (!catalogue.contains(key))   // the first item of a code, as a lookup finds it
                catalogue.insert(key, itemOf(rs, r));
        }
    }
    // the lines are rolled up as they are read, in no particular order: only
    // one row per item is kept, keyed by the code's stored bytes folded as
    // NOCASE folds them (-1: a code the catalogue does not know); the row
    // shows the code as its first line in table order has it
    QVector<CostAnalysisRow> rows;
    // A row with a single line must keep the discounted price from StartCostRow, so the rows to
    // recompute are marked.
    QVector<bool> moreThanOne;   // per row: its average, cost and profit follow the sums at the end
    QVector<qint64> firstLine;   // per row: the rowid of its first line
    QHash<QByteArray, int> rowOf;
    std::string buffer;
    StepSoldLines(db, period, [&](const StepRow &r) {
        // The buffer is reused for every line, which spares building a text for each code; a key
        // that is kept must therefore own its bytes.
        const QByteArray key = NoCaseBytes(r.utf8(SoldCol::Code), buffer);
        const auto at = rowOf.constFind(key);
        if (at == rowOf.constEnd()) {
            const SoldLine l = SoldLineOf(r);
            const auto item = catalogue.constFind(NoCaseKey(l.itemCode));
            if (item == catalogue.constEnd()) {
                // Remembering the unknown code lets its later lines be skipped without another
                // catalogue lookup. The explicit copy keeps the map's key independent of the
                // buffer.
                rowOf.insert(QByteArray(key.constData(), key.size()), -1);
                return;
            }
            // The index is taken before the row is appended, so it is the position the new row
            // will get. rows, moreThanOne and firstLine must grow together.
            rowOf.insert(QByteArray(key.constData(), key.size()), int(rows.size()));
            rows << StartCostRow(l.itemCode, *item, l);
            moreThanOne << false;
            firstLine << r.integer(SoldCol::RowId);
        } else if (*at >= 0) {
            CostAnalysisRow &row = rows[*at];
            if (const qint64 id = r.integer(SoldCol::RowId); id < firstLine[*at]) {
                firstLine[*at] = id;
                row.itemCode = r.text(SoldCol::Code);
            }
            // Only the sums are updated here; deriving the rest once at the end saves the
            // divisions per line and does not change the result.
            row.soldQuantity += r.fixed4(SoldCol::Quantity);
            row.salesAmount += r.money(SoldCol::Due);
            moreThanOne[*at] = true;
        }
    });
    for (int i = 0; i < rows.size(); ++i)
        if (moreThanOne[i])
            FollowCostRowSums(rows[i]);

    // Opened after the lines have been read, so the transaction spans only the replacement of the
    // old result by the new.
    Transaction tx(db);
    ClearCostAnalysis(db);
    for (const CostAnalysisRow &r : rows)
        db.exec(QStringLiteral("insert into [成本分析] ([项目类别],[项目编码],[项目名称],[单位],[单位成本],[平均售价],"
                               "[销售数量],[销售成本],[销售金额],[毛利],[进货标记]) values (:xmlb,:xmbm,:xmmc,:dw,"
                               ":dwcb,:pjsj,:xssl,:xscb,:xsje,:ml,:jhbj)"),
                {{QStringLiteral("xmlb"), r.categoryName},
                 {QStringLiteral("xmbm"), r.itemCode},
                 {QStringLiteral("xmmc"), r.itemName},
                 {QStringLiteral("dw"), r.unit},
                 {QStringLiteral("dwcb"), r.unitCost.raw()},
                 {QStringLiteral("pjsj"), r.avgPrice.raw()},
                 {QStringLiteral("xssl"), r.soldQuantity.stored()},
                 {QStringLiteral("xscb"), r.salesCost.raw()},
                 {QStringLiteral("xsje"), r.salesAmount.raw()},
                 {QStringLiteral("ml"), r.grossProfit.raw()},
                 {QStringLiteral("jhbj"), r.stockTracked ? 1 : 0}});
    tx.commit();
    // Reading back gives the rows in item code order, whereas the rows collected above stand in
    // the order the codes were met.
    return CostAnalysisRows(db);
}

QVector<CostAnalysisRow> CostAnalysisRows(Database &db)
{
    const RowSet rs = db.query(QStringLiteral("select [项目类别],[项目编码],[项目名称],[单位],[单位成本],[平均售价],"
                                              "[销售数量],[销售成本],[销售金额],[毛利],[进货标记] from [成本分析] "
                                              "order by [项目编码]"));
    QVector<CostAnalysisRow> out;
    out.reserve(rs.size());
    for (int r = 0; r < rs.size(); ++r) {
        // Values are taken by position: the select list, this list and the fields of
        // CostAnalysisRow must keep the same order. Money is stored as its raw integer, quantity
        // in its own stored form.
        const auto &v = rs.rows.at(r);
        out.push_back({v.at(0).toString(), v.at(1).toString(), v.at(2).toString(), v.at(3).toString(),
                       Money::fromRaw(v.at(4).toLongLong()), Money::fromRaw(v.at(5).toLongLong()),
                       Quantity::fromStored(v.at(6)), Money::fromRaw(v.at(7).toLongLong()),
                       Money::fromRaw(v.at(8).toLongLong()), Money::fromRaw(v.at(9).toLongLong()),
                       v.at(10).toLongLong() != 0});
    }
    return out;
}

QVector<CostAnalysisRow> FilterCostRows(const QVector<CostAnalysisRow> &rows, const QString &category,
                                        const QString &name, bool stockOnly)
{
    // An empty category and the catch-all entry both switch the category test off; the name and
    // stock tests still apply.
    const bool anyCategory = category.isEmpty() || category == Goods::kAllItems;
    QVector<CostAnalysisRow> out;
    for (const CostAnalysisRow &r : rows)
        if ((anyCategory || r.categoryName.compare(category, Qt::CaseInsensitive) == 0)
            && ContainsTyped(r.itemName, name) && (!stockOnly || r.stockTracked))
            out << r;
    return out;
}

RowSet CostRowSet(const QVector<CostAnalysisRow> &rows)
{
    RowSet rs;
    rs.columns = {QStringLiteral("项目类别"), QStringLiteral("项目编码"), QStringLiteral("项目名称"),
                  QStringLiteral("单位"),     QStringLiteral("单位成本"), QStringLiteral("平均售价"),
                  QStringLiteral("销售数量"), QStringLiteral("销售成本"), QStringLiteral("销售金额"),
                  QStringLiteral("毛利"),     QStringLiteral("进货标记")};
    rs.rows.reserve(rows.size());
    // The values follow the column names above one by one. Money goes out as raw integers but the
    // quantity as text, so a reader of the set has to convert money itself.
    for (const CostAnalysisRow &r : rows)
        rs.rows.push_back({r.categoryName, r.itemCode, r.itemName, r.unit, r.unitCost.raw(), r.avgPrice.raw(),
                           r.soldQuantity.toString(), r.salesCost.raw(), r.salesAmount.raw(), r.grossProfit.raw(),
                           r.stockTracked ? 1 : 0});
    return rs;
}
