#pragma once
// The business statement of a range of days (经营情况): income, expenditure
// and profit of the range and of all time, with the profit rate, written into
// the work table 经营情况 in its layout order. Every amount is taken to cents
// first (the sales costs half to even), and every row and both profit rates
// are derived from those cents, so the rows always add up.
#include "data/database.h"
#include "data/money.h"
#include "finance/financesummary.h"

#include <QVector>

inline const QString kNoProfitRate = QStringLiteral("暂时无法统计");

struct StatementRow {
    QString label;    // as stored, leading blanks included
    QString period;   // "0.00", a rate "12.34%" or kNoProfitRate
    QString cumulative;
};

// The base amounts of one column, in cents.
struct StatementAmounts {
    Money salesRevenue, salesCost, otherIncome, otherExpenses;
    Money income() const { return salesRevenue + otherIncome; }
    Money expenditure() const { return salesCost + otherExpenses; }
    Money profit() const { return income() - expenditure(); }
};

// profit x 10000 / income rounded half to even to a whole number, shown as
// that number / 100 with "%"; kNoProfitRate when income is 0.
QString ProfitRateText(Money income, Money profit);

// The amounts of the range (bills by pay time from the start day 00:00:00 to
// the end day 23:59:59, entries by their bare date) and of all time.
StatementAmounts RangeAmounts(Database &db, const DayRange &range);
StatementAmounts AllTimeAmounts(Database &db);

// Deletes and refills 经营情况 in one unit of work; the rows in their order.
QVector<StatementRow> BuildBusinessStatement(Database &db, const DayRange &range);
// The statement as stored, in insertion order.
QVector<StatementRow> StatementRows(Database &db);
RowSet StatementRowSet(Database &db);   // 项目名称, 发生金额(元), 累计金额(元)
// Empties the work table (the finance window opened afresh).
void ClearBusinessStatement(Database &db);

enum class StatementColour {
    Red,
    Navy,
    Black
};
StatementColour StatementLabelColour(const QString &label);

// The entries behind a statement row over the range: 日期, 项目名称, 金额,
// 经办人. Headings and the rate give no row; a label that names neither an
// income nor an expense type gives nothing (the detail stays as it is).
std::optional<RowSet> StatementDetail(Database &db, const DayRange &range, const QString &label);
RowSet NoStatementDetail(Database &db);
