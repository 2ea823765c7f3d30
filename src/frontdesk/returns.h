#pragma once
// Returns: a negative "(退)" line beside the returned line, up to what
// remains of it.
#include "data/database.h"
#include "frontdesk/billlines.h"

// What may still be returned of a line: its quantity less what was returned
// from it. Return lines carry no link to the line they return, so the returns
// of an item on a court's bill are set against that bill's lines of the item
// together; a partner line's commission quantity (kept per line) bounds it too.
Quantity ReturnableQuantity(Database &db, const BillLine &line);

// Why a return of q cannot be made (nullopt: it can): an empty or zero
// quantity ("退单数量不能为空或零！", error icon), more than remains
// ("退单数量有误，可退数量为：" + the remainder, exclamation).
std::optional<Refusal> ReturnRefusal(Database &db, const BillLine &line, const QString &quantityText);

// "确定" of the return window. Refusals: an empty or zero quantity
// ("退单数量不能为空或零！", error icon), more than remains
// ("退单数量有误，可退数量为：" + the remainder). Writes the return line, its
// slip row, the court's new total and the commission quantity as one unit.
// A time-billed line's return is a fixed amount: it is written "停止计费" so
// that the minute timer does not price it as a fee of its own.
// Returns the new return line's id.
qint64 ReturnLine(Database &db, qint64 lineId, const QString &quantityText);
