/*
 * Works out the base amounts of a range and of all time, derives the totals and rates from them,
 * stores the finished rows as text, and finds the entries behind a row by its label. Sales revenue
 * comes from the bills and sales cost from quantities times unit costs, while one pass over 费用收入
 * serves the other amounts and the item types in both columns. The labels tie the two halves
 * together: they are stored, read back, coloured and looked up as text, so a label constant must
 * keep matching the rows already in the table.
 */
#include "finance/businessstatement.h"
#include "data/decimal.h"
#include "data/moneysum.h"
#include "data/textmatch.h"
#include "finance/incomeexpense.h"

#include <QHash>
#include <string>
#include <utility>

namespace {
const QString kIncomeHeading = QStringLiteral("[收入类]");
const QString kSalesRevenue = QStringLiteral("  销售收入");
const QString kOtherIncome = QStringLiteral("  其它收入");
const QString kExpenseHeading = QStringLiteral("[支出类]");
const QString kSalesCost = QStringLiteral("  销售成本");
const QString kOtherExpenses = QStringLiteral("  其它支出");
const QString kProfitHeading = QStringLiteral("[总利润]");
const QString kProfitRate = QStringLiteral("  利润率");
// Set before an item type's name in the statement; StatementDetail trims it off again to look the
// type up.
const QString kTypeIndent = QStringLiteral("    ");

QString billRange() { return QStringLiteral("[收款时间]>=:time1 and [收款时间]<=:time2"); }
Params billParams(const DayRange &r)
{
    // Times are compared as text, so the end day needs its last second: "2024-03-05 18:20:00"
    // sorts after the bare "2024-03-05" and would drop out of a range ending that day.
    return {{QStringLiteral("time1"), r.from + QStringLiteral(" 00:00:00")},
            {QStringLiteral("time2"), r.to + QStringLiteral(" 23:59:59")}};
}
// Entries carry a bare date, so no time is added: "2024-03-05" sorts before "2024-03-05 00:00:00",
// and the first day's entries would be lost.
Params entryParams(const DayRange &r) { return {{QStringLiteral("time1"), r.from}, {QStringLiteral("time2"), r.to}}; }

// quantity x unit cost over the rows read (quantity, unit cost), the exact
// products summed and the sum rounded once to cents
Money costOf(Database &db, const QString &sql, const Params &p = {})
{
    ProductSum sum;
    db.forEachRow(sql, p, [&sum](const StepRow &r) { sum.add(r.money(1), r.fixed4(0)); });
    // Rounding the sum and not the products matters for small amounts: three products of 0.004
    // make 0.012 and so 0.01, where rounding each first would give 0.00.
    return sum.roundedToCents();
}

Money paidOf(Database &db, const QString &where = {}, const Params &p = {})
{
    return SumMoneyColumnsBySqlite(db, QStringLiteral("结帐单"), {QStringLiteral("实收金额")}, where, p)
        .value(0)
        .roundedToCents();
}

// The entries of 费用收入 summed in one pass, by kind and by item name (each
// matched as its NOCASE column matches it), of all time and of the range
// when one is given; each sum is taken to cents when it is asked for.
class EntryTotals {
public:
    EntryTotals(Database &db, const DayRange *range)
    {
        // Without a range the fourth column is the constant 0, so rows count towards the all-time
        // sums alone, and no parameters are bound because the SQL names none.
        const QString sql = QStringLiteral("select [项目类型],[项目名称],[金额],%1 from [费用收入]")
                                .arg(range ? QStringLiteral("[日期]>=:time1 and [日期]<=:time2") : QStringLiteral("0"));
        std::string buffer;
        db.forEachRow(sql, range ? entryParams(*range) : Params(), [&](const StepRow &r) {
            const Money amount = r.money(2);
            const bool inRange = r.integer(3) != 0;
            // Each amount is added once under its kind and once under its name. The numbers 0 and
            // 1 are positions in the select list above and must move with it. A NULL in one column
            // leaves the other sum unaffected.
            for (auto [col, sums] : {std::pair{0, &m_kinds}, std::pair{1, &m_names}}) {
                if (r.isNull(col))
                    continue;
                const QByteArray key = NoCaseBytes(r.utf8(col), buffer);
                auto it = sums->find(key);
                // The key only points into buffer, which the next column overwrites, so a key that
                // enters the hash is copied; finding a known key needs no copy.
                if (it == sums->end())
                    it = sums->insert(QByteArray(key.constData(), key.size()), {});
                it->all += amount;
                if (inRange)
                    it->range += amount;
            }
        });
    }
    Money ofKind(const QString &kind, bool inRange) const { return of(m_kinds, kind, inRange); }
    Money ofName(const QString &name, bool inRange) const { return of(m_names, name, inRange); }

private:
    struct Sums {
        Money all, range;
    };
    static Money of(const QHash<QByteArray, Sums> &sums, const QString &key, bool inRange)
    {
        std::string buffer;
        // The name asked for is folded as the stored keys were, otherwise a name with capital
        // ASCII letters would never be found. A name without entries gives zero.
        const auto it = sums.constFind(NoCaseBytes(key.toUtf8(), buffer));
        return it == sums.cend() ? Money() : (inRange ? it->range : it->all).roundedToCents();
    }
    QHash<QByteArray, Sums> m_kinds, m_names;
};

// The entries must have been totalled with this same range: their range sums are used as they
// stand, and would all be zero if none had been given.
StatementAmounts rangeAmounts(Database &db, const DayRange &range, const EntryTotals &entries)
{
    StatementAmounts a;
    a.salesRevenue = paidOf(db, billRange(), billParams(range));
    // The inner join leaves out lines whose item code has no goods record, and the unit cost is
    // the one the goods record holds now.
    a.salesCost = costOf(db,
                         QStringLiteral("select l.[消费数量], g.[单位成本] from [结帐清单] l "
                                        "join [商品信息] g on g.[项目编码]=l.[项目编码] "
                                        "where l.[入帐时间]>=:time1 and l.[入帐时间]<=:time2"),
                         billParams(range));
    a.otherIncome = entries.ofKind(kIncomeKindText, true);
    // The minus turns the stored sign round: expense entries summing to -30.00 become 30.00 of
    // expenditure, which profit() then subtracts.
    a.otherExpenses = -entries.ofKind(kExpenseKindText, true);
    return a;
}

// the paid amounts from the index of 实收金额 alone, the sold totals from the goods
StatementAmounts allTimeAmounts(Database &db, const EntryTotals &entries)
{
    StatementAmounts a;
    a.salesRevenue = paidOf(db);
    a.salesCost = costOf(db, QStringLiteral("select [销售总数], [单位成本] from [商品信息]"));
    a.otherIncome = entries.ofKind(kIncomeKindText, false);
    a.otherExpenses = -entries.ofKind(kExpenseKindText, false);
    return a;
}

QString text(Money m) { return fmtMoney(m); }
}

QString ProfitRateText(Money income, Money profit)
{
    const qint64 in = roundHalfEven(income.raw(), Money::Cent);
    // Tested after rounding, so an income of less than half a cent also counts as none and never
    // becomes the divisor.
    if (in == 0)
        return kNoProfitRate;
    qint64 num = Money::mul(roundHalfEven(profit.raw(), Money::Cent), 10000);
    qint64 den = in;
    // Turning both signs keeps the quotient and makes the divisor positive: income -200.00 with
    // profit -50.00 still gives 25.00%.
    if (den < 0) {
        den = -den;
        num = Money::sub(0, num);
    }
    // Income 300.00 and profit 100.00 are 30000 and 10000 cents; 10000 x 10000 / 30000 rounds to
    // 3333, which printed as cents reads 33.33.
    const qint64 basisPoints = roundHalfEven(num, den);
    return fmtMoney(Money::fromCents(basisPoints)) + QLatin1Char('%');
}

StatementAmounts RangeAmounts(Database &db, const DayRange &range)
{
    return rangeAmounts(db, range, EntryTotals(db, &range));
}

StatementAmounts AllTimeAmounts(Database &db) { return allTimeAmounts(db, EntryTotals(db, nullptr)); }

QVector<StatementRow> BuildBusinessStatement(Database &db, const DayRange &range)
{
    const EntryTotals entries(db, &range);
    const StatementAmounts all = allTimeAmounts(db, entries);
    const StatementAmounts r = rangeAmounts(db, range, entries);

    QVector<StatementRow> rows;
    auto add = [&rows](const QString &label, Money inRange, Money allTime) {
        rows.push_back({label, text(inRange), text(allTime)});
    };
    auto types = [&](FinanceKind kind) {
        for (const QString &name : ItemTypeNames(db, kind)) {
            const int sign = kind == FinanceKind::Income ? 1 : -1;
            const Money allTime = entries.ofName(name, false) * sign;
            // The all-time sum alone decides whether a type gets a row: 50.00 in the range
            // cancelled by -50.00 outside it leaves the type out.
            if (allTime.isZero())
                continue;
            add(kTypeIndent + name, entries.ofName(name, true) * sign, allTime);
        }
    };
    add(kIncomeHeading, r.income(), all.income());
    add(kSalesRevenue, r.salesRevenue, all.salesRevenue);
    add(kOtherIncome, r.otherIncome, all.otherIncome);
    // The type rows break down the line above them and enter no total.
    types(FinanceKind::Income);
    add(kExpenseHeading, r.expenditure(), all.expenditure());
    add(kSalesCost, r.salesCost, all.salesCost);
    add(kOtherExpenses, r.otherExpenses, all.otherExpenses);
    types(FinanceKind::Expense);
    add(kProfitHeading, r.profit(), all.profit());
    // The rate is already text, perhaps kNoProfitRate, so it bypasses add, which formats money.
    rows.push_back({kProfitRate, ProfitRateText(r.income(), r.profit()), ProfitRateText(all.income(), all.profit())});

    // All amounts are read and formatted before this point, so the transaction covers only the
    // emptying and refilling of the table.
    Transaction tx(db);
    ClearBusinessStatement(db);
    // The insertion order is the layout: the statement is read back by rowid and has no other
    // order column.
    for (const StatementRow &row : rows)
        db.exec(QStringLiteral(
                    "insert into [经营情况] ([项目名称],[发生金额(元)],[累计金额(元)]) values (:kmmc,:fsje,:ljje)"),
                {{QStringLiteral("kmmc"), row.label},
                 {QStringLiteral("fsje"), row.period},
                 {QStringLiteral("ljje"), row.cumulative}});
    tx.commit();
    return rows;
}

RowSet StatementRowSet(Database &db)
{
    return db.query(QStringLiteral("select [项目名称],[发生金额(元)],[累计金额(元)] from [经营情况] order by rowid"));
}

QVector<StatementRow> StatementRows(Database &db)
{
    const RowSet s = StatementRowSet(db);
    QVector<StatementRow> rows;
    for (int i = 0; i < s.size(); ++i)
        rows.push_back({s.value(i, 0).toString(), s.value(i, 1).toString(), s.value(i, 2).toString()});
    return rows;
}

void ClearBusinessStatement(Database &db) { db.exec(QStringLiteral("delete from [经营情况]")); }

// The labels are compared with their leading blanks, so a trimmed one falls through to Black like
// an item type.
StatementColour StatementLabelColour(const QString &label)
{
    if (label == kIncomeHeading || label == kExpenseHeading || label == kProfitHeading)
        return StatementColour::Red;
    if (label == kProfitRate || label == kSalesRevenue || label == kOtherIncome || label == kSalesCost
        || label == kOtherExpenses)
        return StatementColour::Navy;
    return StatementColour::Black;
}

namespace {
RowSet revenueDetail(Database &db, const Params &p)
{
    return db.query(QStringLiteral("select [收款时间] as [日期],[帐单号] as [项目名称],[实收金额] as [金额],"
                                   "[收款人] as [经办人] from [结帐单] where %1 order by [收款时间], rowid")
                        .arg(billRange()),
                    p);
}

// The condition in where is SQL text whose values are bound through p, which must also hold time1
// and time2. With negate the expenses show with the same sign as in the statement.
RowSet entryDetail(Database &db, const QString &where, const Params &p, bool negate)
{
    return db.query(QStringLiteral("select [日期],[项目名称],%1 as [金额],[经办人] from [费用收入] "
                                   "where [日期]>=:time1 and [日期]<=:time2 and %2 order by [日期], rowid")
                        .arg(negate ? QStringLiteral("-[金额]") : QStringLiteral("[金额]"), where),
                    p);
}
}

RowSet NoStatementDetail(Database &db)
{
    // No text is both at least "9" and at most "0", so the query finds nothing yet still supplies
    // the detail's columns.
    return revenueDetail(
        db, {{QStringLiteral("time1"), QStringLiteral("9")}, {QStringLiteral("time2"), QStringLiteral("0")}});
}

std::optional<RowSet> StatementDetail(Database &db, const DayRange &range, const QString &label)
{
    if (label == kIncomeHeading || label == kExpenseHeading || label == kProfitHeading || label == kProfitRate)
        return NoStatementDetail(db);
    if (label == kSalesRevenue)
        return revenueDetail(db, billParams(range));
    if (label == kSalesCost) {
        const RowSet lines =
            db.query(QStringLiteral("select l.[入帐时间] as [日期],l.[消费项目] as [项目名称],"
                                    "l.[消费数量],g.[单位成本],l.[记帐人] as [经办人] from [结帐清单] l "
                                    "join [商品信息] g on g.[项目编码]=l.[项目编码] "
                                    "where l.[入帐时间]>=:time1 and l.[入帐时间]<=:time2 "
                                    "order by l.[入帐时间], l.rowid"),
                     billParams(range));
        RowSet out;
        out.columns = {QStringLiteral("日期"), QStringLiteral("项目名称"), QStringLiteral("金额"),
                       QStringLiteral("经办人")};
        for (int i = 0; i < lines.size(); ++i) {
            // Each line is rounded by itself here, whereas the statement rounds the whole sum
            // once, so the lines may add up to a few cents more or less than the sales cost row.
            const Money cost =
                lines.money(i, QStringLiteral("单位成本")).timesRoundedToCents(Quantity::fromStored(lines.value(i, 2)));
            // The cells must follow the order of the columns set above.
            out.rows.push_back(
                {lines.value(i, 0), lines.value(i, 1), QVariant::fromValue(cost.raw()), lines.value(i, 4)});
        }
        return out;
    }
    Params p = entryParams(range);
    if (label == kOtherIncome || label == kOtherExpenses) {
        p.insert(QStringLiteral("xmlx"), label == kOtherIncome ? kIncomeKindText : kExpenseKindText);
        return entryDetail(db, QStringLiteral("[项目类型]=:xmlx"), p, label == kOtherExpenses);
    }
    const QString name = label.trimmed();
    // A name that is both an income and an expense type is taken as income, so its amounts keep
    // their stored sign.
    const bool isIncome = HasItemType(db, FinanceKind::Income, name);
    if (!isIncome && !HasItemType(db, FinanceKind::Expense, name))
        return std::nullopt;
    p.insert(QStringLiteral("xmmc"), name);
    return entryDetail(db, QStringLiteral("[项目名称]=:xmmc"), p, !isIncome);
}
