#pragma once
// The booking of a counter sale (the POS checkout): the day's next "PK"
// number, the bill with the court "possp" and one bill line per sale line,
// the goods' sales totals and stock, the member's spend, points and stored
// value, all in one unit of work. It announces stockChanged and, for a
// member, membersChanged after it commits. The receipt, the SMS
// notice and the reset of the counter sale follow it and are the windows'.
#include "data/database.h"
#include "data/money.h"

#include <QString>

inline const QString kCounterSaleCourt = QStringLiteral("possp");
inline const QString kTenderShort = QStringLiteral("支付金额不足！");
inline const QString kCardBalanceShort = QStringLiteral("储值卡余额不足！");

enum PosField {
    PosTenderedField
};

struct CounterSaleRequest {
    bool payByCard = false;   // paid from the member's stored-value card
    QString memberNo;         // empty or "普通宾客": a walk-in guest
    QString memberName;       // "普通宾客" for a walk-in guest
    Money tendered;
};

struct CounterSaleResult {
    QString billNo;   // the "PK" number booked
    QString time;     // the booking's "yyyy-MM-dd HH:mm:ss"
    Money total;      // the sum of the lines
    bool hasMember = false;
    QString memberNo;   // as stored on the bill ("*" for a walk-in)
    QString memberName;
    QString phone;   // the member's, for the notice
    Money balance;   // the member's stored balance after the sale (0 for a walk-in)
    RowSet lines;    // the sale lines booked (临时销售单, table order)
};

// Books the lines of 临时销售单. Refusals, before anything is written: a
// tender below the total (kTenderShort, PosTenderedField), the day past its
// 9999th "PK" number. Inside the booking, a sale paid by card whose stored
// balance, read again there, does not cover the total is refused with
// kCardBalanceShort and rolled back; the card is charged the total, not the
// tender. A sale paid by card stores 实收金额 0 and the total under 储值卡,
// as a court checkout paid from the card does: the cash was taken at the
// recharge. A sale without lines books nothing (SilentAbort). The work table is
// left as it was: the counter sale empties it for the next sale.
CounterSaleResult BookCounterSale(Database &db, const CounterSaleRequest &request);
