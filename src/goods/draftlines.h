#pragma once
// The work tables of a document being entered: the draft lines (临时货单) of
// the one document in an entry window, and the picks (临时新增货单) of the
// goods picker, which its "保存" appends to the draft. Both hold the columns
// of a document line; the save reads the draft as typed lines.
#include "data/database.h"
#include "goods/stockdocument.h"

#include <vector>

// A line of a work table with the row it is stored in.
struct DraftLine {
    qint64 rowId = 0;
    StockDocLine line;
};

// ---- the draft of the entry window
void ClearDraftLines(Database &db);
void AddDraftLine(Database &db, const StockDocLine &line);
// in table order
std::vector<DraftLine> ReadDraftLines(Database &db);
std::vector<StockDocLine> DraftDocumentLines(Database &db);
// A stored document's lines into the draft, replacing it (re-opening a document)
void LoadDraftFromDocument(Database &db, const QString &docNo);
// A draft line's unit cost and quantity changed, its amount computed again;
// returns the amount it had before (the window's total follows the difference).
Money ChangeDraftLine(Database &db, qint64 rowId, Money unitPrice, Quantity quantity);
void DeleteDraftLine(Database &db, qint64 rowId);
Money DraftTotal(Database &db);

// ---- the picks of the goods picker
void ClearPickLines(Database &db);
void AddPickLine(Database &db, const StockDocLine &line);
std::vector<DraftLine> ReadPickLines(Database &db);
void DeletePickLine(Database &db, qint64 rowId);
// Appends copies of every pick to the draft, in the picks' order, in one unit
// of work; returns the sum of their amounts.
Money MovePicksToDraft(Database &db);
