#pragma once
// Line transfer: one line, with its commission row, moves to the open bill
// of another occupied court.
#include "data/database.h"
#include "frontdesk/billlines.h"

// The courts a line can be moved to: every court in state "占用", by number.
QStringList OccupiedCourts(Database &db);

// Refusals before anything is written: no target ("目标场地不能为空！",
// error icon), the line's own court ("目标场地不能和当前场地相同！").
std::optional<Refusal> TransferRefusal(Database &db, const BillLine &line, const QString &targetCourt);

// Moves the line and its commission row and rewrites both courts' totals, as
// one unit of work. A target court without an open bill is refused
// ("目标场地没有开单，不能转单！"): the line is never given an empty bill number.
void TransferLine(Database &db, qint64 lineId, const QString &targetCourt);

// The transfer slip "顾客转单": texts of one line.
struct TransferSlip {
    QString itemName, quantity, amount, currentCourt, targetCourt, printTime;
};
TransferSlip BuildTransferSlip(const BillLine &line, const QString &targetCourt);
