#pragma once
// The reads of the document query "单据查询": the headers of a range of
// document dates with the lines of one header, and the document lines of a
// range of entry times with the header each belongs to. The rows are read
// once per query and narrowed on the rows read: a kind chosen from the list
// and a typed part of a number or name, matched literally.
#include "data/database.h"
#include "data/period.h"
#include "data/rowset.h"

#include <QString>
#include <QStringList>

namespace DocumentQuery {
// The first entry of both kind lists: no kind filter.
inline const QString kAllKinds = QStringLiteral("全部");
// "全部", "进货", "退货", "调拨", "报损", "报溢"
QStringList KindChoices();

// The document dates of the first page, "yyyy-MM-dd" both, both included.
struct DateRange {
    QString from;
    QString to;
};
// The two typed dates; a start that is not a date is refused with
// "起始时间不是有效的日期时间！" (PeriodFromDateField), an end likewise with
// "终止时间不是有效的日期时间！" (PeriodToDateField), before anything is read.
DateRange DateRangeFromTyped(const QString &fromDate, const QString &toDate);

// Every column of the document headers (单据汇总) dated in the range, by date
// and number.
RowSet ReadHeaders(Database &db, const DateRange &range);
// The headers of `read` (a read of the range) as stored now, after a payment
// or a deletion: the same documents in the same order, with their amounts
// read again; a document no longer stored drops out, none is added.
RowSet RereadHeaders(Database &db, const DateRange &range, const RowSet &read);
// The headers of the kind (kAllKinds or empty: every kind) whose number
// contains the typed text.
RowSet FilterHeaders(const RowSet &headers, const QString &kind, const QString &typedNo);
// One header row as the second page shows it (every column); no row when
// docNo is empty or names no document.
RowSet ReadHeader(Database &db, const QString &docNo);
// The lines pane: 货单编号, 项目编码, 项目名称, 单位, 单价, 数量, 金额, 时间 of
// one document, by item code; no row when docNo is empty.
RowSet ReadLinesOf(Database &db, const QString &docNo);

// Every column of the document lines (单据明细) entered in the period, by
// document number and item code.
RowSet ReadLines(Database &db, const QueryPeriod &period);
// The lines of the kind (kAllKinds or empty: every kind) whose item name
// contains the typed text.
RowSet FilterLines(const RowSet &lines, const QString &kind, const QString &typedName);

// A header row of `headers` is open while its payable differs from its paid
// amount or its receivable from its received amount.
bool IsOpenHeader(const RowSet &headers, int row);
}
