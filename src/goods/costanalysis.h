#pragma once
// The cost analysis: per goods item, what the settled bill lines entered in a
// time range sold, its average selling price, the cost of sales at the item's
// standard unit cost now, and the gross profit; rolled up into the work table
// 成本分析 (TempCostAnalysis). Also the reading of those bill lines, which
// the goods sales statistics share.
#include "data/database.h"
#include "data/decimal.h"
#include "data/period.h"

#include <QVector>

// One line of a settled bill (结帐清单), as the analyses read it.
struct SoldLine {
    QString itemCode;
    QString itemName;
    Money unitPrice;
    Rate discountRate;
    Quantity quantity;
    Money dueAmount;
    QString consumeTime;   // 入帐时间: when it was entered on the open bill
    QString enteredBy;
};

// Every bill line whose 入帐时间 lies in the period (both ends included),
// whatever the state of its bill, in table order.
QVector<SoldLine> SoldLinesIn(Database &db, const QueryPeriod &period);
// The same lines stepped through without keeping them, in no particular
// order, their cells in the columns of SoldCol (RowId: the line's rowid, its
// place in table order); SoldLineOf reads one whole.
namespace SoldCol {
enum : int {
    Code,
    Name,
    Price,
    Rate,
    Quantity,
    Due,
    Time,
    EnteredBy,
    RowId
};
}
void StepSoldLines(Database &db, const QueryPeriod &period, const std::function<void(const StepRow &)> &visit);
SoldLine SoldLineOf(const StepRow &row);

// The catalogue side of a row: the item as the goods catalogue has it.
struct CostItem {
    QString categoryName;
    QString itemName;
    QString unit;
    Money unitCost;
    bool stockTracked = false;
};

struct CostAnalysisRow {
    QString categoryName;
    QString itemCode;
    QString itemName;
    QString unit;
    Money unitCost;
    Money avgPrice;
    Quantity soldQuantity;
    Money salesCost;
    Money salesAmount;
    Money grossProfit;
    bool stockTracked = false;
};

// The row an item's first line creates: its sums are the line's, the average
// price the line's price x rate, the cost quantity x unit cost and the profit
// amount - quantity x unit cost, each exact and rounded once to cents.
CostAnalysisRow StartCostRow(const QString &itemCode, const CostItem &item, const SoldLine &first);
// A further line of the item: the sums grow, the average is amount / quantity
// (0 while the quantity sums to exactly 0), cost and profit follow the sums.
void AddToCostRow(CostAnalysisRow &row, const SoldLine &line);
// The average, cost and profit of a row of more than one line, from its sums.
void FollowCostRowSums(CostAnalysisRow &row);

// Empties the work table (the window opens on an empty list).
void ClearCostAnalysis(Database &db);
// "核算": the lines of the period rolled up per item code into the work table,
// emptied and refilled in one transaction; lines of codes that are not in the
// catalogue (the court fee "abc123") are left out. Returns the rows by code.
QVector<CostAnalysisRow> RunCostAnalysis(Database &db, const QueryPeriod &period);
// The rows of the work table by item code.
QVector<CostAnalysisRow> CostAnalysisRows(Database &db);

// The rows of the chosen category ("所有项目": all), whose name contains the
// typed text, and with stockOnly only the stock-tracked ones.
QVector<CostAnalysisRow> FilterCostRows(const QVector<CostAnalysisRow> &rows, const QString &category,
                                        const QString &name, bool stockOnly);
// The rows as the grid and the report show them, in the table's column order.
RowSet CostRowSet(const QVector<CostAnalysisRow> &rows);

// Text keys compare as SQLite's NOCASE does: ASCII letters folded only.
QString NoCaseKey(const QString &text);
