#pragma once
// Receivables and payables: the stock documents of a range of days with
// what is owed on them, and the lines of one document. A document is open
// while its payable differs from what was paid or its receivable from what
// was received, compared as stored.
#include "data/database.h"
#include "finance/financesummary.h"

// 单号, 日期, 单位名称, 类型, 应付帐款, 已付帐款, 应收帐款, 已收帐款, 备注 of
// the documents dated in the range (both ends included), latest date first,
// then latest stored first.
RowSet StockDocumentsOwed(Database &db, const DayRange &range);
RowSet NoStockDocuments(Database &db);
bool IsOpenDocument(const RowSet &documents, int row);
// 货单编号, 项目编码, 项目名称, 单位, 单价, 数量, 金额 of one document, by item code.
RowSet StockDocumentLines(Database &db, const QString &docNo);
