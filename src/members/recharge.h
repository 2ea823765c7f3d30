#pragma once
// The stored-value recharge: cash paid onto a card, credited at the hall's
// recharge ratio, logged in 会员充值 and booked as a recharge bill with a
// "ZD" number so that the takings count the cash. One unit of work; it
// announces membersChanged after it commits. The SMS
// notice and the receipt follow the booking and are the window's business.
#include "data/database.h"
#include "data/decimal.h"
#include "data/money.h"

inline const QString kRechargeBillState = QStringLiteral("充值卡充值");
inline const QString kNoSuchMember = QStringLiteral("没有此会员，请查看会员输入是否有误！");

// 1, or the ratio of the member settings when it is switched on.
Rate RechargeRatio(Database &db);
// The value credited for a payment at that ratio, to the nearest 1/10000 yuan.
Money CreditedFor(Money paid, Rate ratio);

struct RechargeRequest {
    QString memberNo;
    Money paid;       // cash taken; 0 and negative amounts are booked as they are
    Money credited;   // value put on the card (the operator may overwrite the ratio's)
};

struct RechargeResult {
    QString billNo;       // the recharge bill's "ZD" number
    QString memberName;   // as stored, for the receipt and the notice
    QString phone;        // read in the booking, for the notice
    QString time;         // "yyyy-MM-dd HH:mm:ss", the log's and the bill's time
    Money newBalance;
};

// The two rows every recharge writes inside its booking: the 会员充值 log row
// and the recharge bill with the day's next "ZD" number, which is returned.
// Paid by credit card, the bill holds the amount there and no cash.
struct RechargeRows {
    QString memberNo, memberName;   // as stored
    QString time;                   // "yyyy-MM-dd HH:mm:ss"
    Money paid, credited;
    bool byCreditCard = false;
};
QString WriteRechargeRows(Database &db, const RechargeRows &rows);

// Books the recharge. A number that matches no member is refused with
// kNoSuchMember and writes nothing; so is a day past its 9999th "ZD" number.
// The balance is read and moved inside the booking, never taken from a label.
RechargeResult BookStoredValueRecharge(Database &db, const RechargeRequest &request);
