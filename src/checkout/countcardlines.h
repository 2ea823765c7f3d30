#pragma once
// The count-card lines of a checkout: the rows of 临时计次结帐单 still ticked
// are paid with the member's count card. The check at "确定" groups them by
// item, takes each item's quantity as whole uses (halves to even) and needs
// that many uses left on the card; the booking of the combined payment later
// takes exactly those uses, per item and from the card's total, inside its
// own transaction.
#include "data/database.h"
#include "data/errors.h"
#include "data/money.h"

#include <QList>

inline const QString kCountCardShort = QStringLiteral("此卡余额不足，刷卡失败！");

// The uses the ticked lines take from one item.
struct CountCardUse {
    QString itemCode;
    qint64 uses = 0;
};

// The ticked lines grouped by item, in the order each item first appears.
QList<CountCardUse> TickedCountCardUses(Database &db);

// The uses the member has left of an item; 0 without a row for it.
qint64 CountUsesLeft(Database &db, const QString &memberNo, const QString &itemCode);

// The check of "确定": throws Refusal(kCountCardShort) when an item's uses
// exceed what the member has left; else the count-card amount, the sum of the
// ticked lines' amounts (0 when none is ticked).
Money ConfirmCountCardLines(Database &db, const QString &memberNo);

// A booking step (inside the caller's transaction): takes the ticked lines'
// uses from the member's items and their sum from the card's total of uses
// (会员信息.储值卡余额). The uses left are read again here: an item short of
// them now throws Refusal(kCountCardShort) and the caller's booking rolls
// back. Returns the uses taken.
qint64 TakeCountCardUses(Database &db, const QString &memberNo);
