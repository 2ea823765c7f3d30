#pragma once
// The count-card recharge: money paid for card units of the member's
// count-card type, each unit adding every item's uses per unit to the
// member's count balances and to the card's total of uses. Logged in 会员充值
// and 会员计次充值 and booked as a recharge bill with a "ZD" number. One unit
// of work; it announces membersChanged after it commits.
// The receipt and the SMS notice follow the booking and are the window's.
#include "data/database.h"
#include "data/money.h"

inline const QString kCountRechargeTooLow = QStringLiteral("充值金额不能低于单次最低充值金额！");
inline const QString kCountRechargeZero = QStringLiteral("充值金额不能为零！");
inline const QString kCountPayCash = QStringLiteral("现金");
inline const QString kCountPayCard = QStringLiteral("银行卡");

// The fields the refusals name.
enum CountRechargeField {
    CountRechargeAmountField
};

// The count-card type a card type name stands for: its number and opening
// amount; no number and the opening amount 10 when no type has that name.
struct CountCardOpening {
    QString cardTypeNo;
    Money openingAmount = Money::fromYuan(10);
    bool exists() const { return !cardTypeNo.isEmpty(); }
};
CountCardOpening CountCardOpeningOf(Database &db, const QString &cardTypeName);

// Whole card units a payment buys (the fraction dropped); 0 when the opening
// amount is not above 0.
qint64 CountCardUnits(Money paid, Money openingAmount);

// The member's count balances (会员计次信息), all columns, in table order.
RowSet CountBalanceRows(Database &db, const QString &memberNo);

struct CountRechargeRequest {
    QString memberNo;
    Money paid;
    QString payMethod = kCountPayCash;   // "现金" or "银行卡"
};

struct CountRechargeResult {
    QString billNo;       // the recharge bill's "ZD" number
    QString memberName;   // as stored, for the receipt and the notice
    QString cardType;     // the member's card type name, for the receipt
    QString phone;        // for the notice
    QString time;         // "yyyy-MM-dd HH:mm:ss", the logs' and the bill's time
    qint64 units = 0;
    qint64 usesAdded = 0;   // over all the member's items
};

// Books the recharge. Refused, writing nothing: an amount of 0
// (kCountRechargeZero), a number that matches no member (kNoSuchMember), a
// payment that buys no unit — below the opening amount, an opening amount of
// 0, a card type no count-card type has (kCountRechargeTooLow) — and a day
// past its 9999th "ZD" number. Type, items and balances are read inside the
// booking. Paid "银行卡", the bill names "信用卡" and holds the amount as
// credit card money.
// Stores the uses left of one item of a member's count card (its first row);
// a step of the caller's booking (the checkout taking uses).
void SetCountUsesLeft(Database &db, const QString &memberNo, const QString &itemCode, qint64 left);

CountRechargeResult BookCountCardRecharge(Database &db, const CountRechargeRequest &request);

// A new count balance of one item of a member's card, no uses yet; a step of
// the caller's booking (a count-card member added).
void InsertCountBalance(Database &db, const QString &memberNo, const QString &itemCode, const QString &itemName);
