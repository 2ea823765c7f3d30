#pragma once
// The expense/income summary of the finance window: the entries of a range
// of days rolled up per item name into the work table 费用收入汇总, and the
// entries behind one item. Entries are met by business date, newest first,
// then by table order newest first, so a name used by both kinds always
// takes the kind (and the note) of the same entry.
#include "data/database.h"

// A range of days, both included, compared with the stored bare dates.
struct DayRange {
    QString from;   // "yyyy-MM-dd"
    QString to;
};

// The range typed in two date boxes; a start that is not a date is refused
// with kBadPeriodStart (field PeriodFromDateField), an end with kBadPeriodEnd
// (PeriodToDateField).
DayRange DayRangeFromTyped(const QString &fromDate, const QString &toDate);
DayRange OneDay(const QDate &day);

// Which entries a summary takes: every kind, or only "费用" or "收入".
enum class SummaryKind {
    All,
    Expense,
    Income
};

// Deletes and refills 费用收入汇总 in one unit of work and returns its rows
// in the order the names were met: 项目名称, 总金额, 项目类型, 附加说明.
// A new row's note is that of the item type of its kind and name; empty when
// no such type exists.
RowSet BuildFinanceSummary(Database &db, const DayRange &range, SummaryKind kind);
// The summary as last built, in insertion order.
RowSet FinanceSummaryRows(Database &db);
// The entries of one item name in the range, newest first:
// 日期, 金额, 经办人, 操作员, 备注.
RowSet FinanceEntriesOf(Database &db, const DayRange &range, const QString &itemName);
// The same columns and no row (the grid opened empty).
RowSet NoFinanceEntries(Database &db);
