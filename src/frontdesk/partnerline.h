#pragma once
// A sparring partner put on a bill line: the service line, the optional
// partner reminder ("技师提醒"), the commission row ("员工提成") and the
// partner's state, linked by the new line's id.
#include "data/database.h"
#include "data/decimal.h"

#include <QTime>

// Partners whose working window holds the time of day (shift bounds compared
// as "HH:mm:ss" texts); every state is listed.
RowSet PartnersOnShift(Database &db, const QTime &timeOfDay);

struct PartnerLineRequest {
    QString billNo, courtNo;
    QString itemCategory, itemCode, itemName, billingMode;
    Money unitPrice;
    Quantity quantity;
    QString partnerNo;
    bool picked = false;       // "点单" (picked by the guest); else "轮单"
    bool remind = false;       // the reminder box
    QString reminderMinutes;   // as typed; empty is 0
};

struct PartnerLineResult {
    qint64 lineId = 0;
    bool reminderWritten = false;
};

// Refuses a partner who is not "闲" ("此陪练处于非服务状态，不能选择此陪练！")
// and writes the line, the reminder, the commission row, the partner's state,
// the consumption-slip row and the court's new total as one unit of work.
PartnerLineResult PutPartnerOnLine(Database &db, const PartnerLineRequest &request);

// Marks a partner reminder raised (the minute tick, inside its unit of work).
void MarkPartnerReminderRaised(Database &db, qint64 rowId);

// The commission rows follow their lines, each a step of the caller's unit of
// work, run before the lines themselves move. The rows of the bill's lines on
// the old court go to the new court (a court change).
void MoveCourtCommissions(Database &db, const QString &billNo, const QString &oldCourt, const QString &newCourt);
// The rows of the lines of one court of a bill go to the main bill (a merge).
void MoveBillCommissions(Database &db, const QString &mainBill, const QString &billNo, const QString &courtNo);
// The row of one line goes to another bill and court (a transfer).
void MoveLineCommission(Database &db, qint64 lineId, const QString &billNo, const QString &courtNo);
// The commission amount of a line given away is 0.
void ZeroLineCommission(Database &db, qint64 lineId);
// The quantity of a line's commission after a return: what is left on it.
void SetLineCommissionQuantity(Database &db, qint64 lineId, Quantity quantity);
