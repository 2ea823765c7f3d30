#pragma once
// The one writer of stored bills (结帐单) and their lines (结帐清单). Every
// booking that stores a bill — court checkouts, the combined payment, counter
// sales and both recharges — fills these rows and lets this step write them,
// inside its own transaction. The signer, credit-card number, member number
// and name, remark and partner are stored as "*" when empty; the signer, card
// number, remark and partner are trimmed first.
#include "data/database.h"
#include "data/decimal.h"
#include "data/money.h"

#include <QList>

inline const QString kNoneText = QStringLiteral("*");
inline const QString kGuestLeft = QStringLiteral("已离场");

// One row of 结帐单, in table order.
struct CheckoutBillRow {
    QString billNo;
    QString courtNo;   // "possp" for a counter sale, "*" for a recharge
    Money deposit;
    Money consumeAmount;   // gross before discounts (a recharge: value credited)
    Money discountAmount;
    Money paidAmount;
    Money signedOff;
    QString signer;   // empty: "*"
    QString payMethod = QStringLiteral("现金");
    Money cash;
    Money storedValue;
    Money voucher;
    Money creditCard;
    Money countCard;
    QString payTime;   // "yyyy-MM-dd HH:mm:ss"
    QString enterTime;
    QString cashier;
    QString settlementState = QStringLiteral("已结帐");
    QString guestState = kGuestLeft;
    QString creditCardNo;             // empty: "*", unless typed at the combined payment
    bool creditCardNoTyped = false;   // the combined payment's number, stored as typed (trimmed, may be empty)
    QString memberNo;                 // empty: "*" (a walk-in guest)
    QString memberName;               // empty: "*"
    QString remark;                   // trimmed; empty: "*"
};

// One row of 结帐清单, in table order.
struct CheckoutBillLineRow {
    QString billNo;
    QString courtNo;
    QString itemCode;
    QString itemName;
    Money unitPrice;
    Rate discountRate = 1;
    Quantity quantity;
    Money dueAmount;
    QString consumeTime;
    QString endTime;
    QString enteredBy;
    QString partnerName;   // empty: "*"
};

void InsertCheckoutBill(Database &db, const CheckoutBillRow &row);
void InsertCheckoutBillLine(Database &db, const CheckoutBillLineRow &line);
void InsertCheckoutBillLines(Database &db, const QList<CheckoutBillLineRow> &lines);

// The stored bill and its lines, as read back (queries, receipts, tests).
std::optional<CheckoutBillRow> ReadCheckoutBill(Database &db, const QString &billNo);
QList<CheckoutBillLineRow> ReadCheckoutBillLines(Database &db, const QString &billNo);

// Settles an on-account bill (结帐状态 `onAccountState`) with the settlement's
// columns of `row` (discount, paid, signed off, signer, method, the payments,
// time, cashier, state, remark, card number); the rest stays as left. Returns
// the rows changed: 0 when the bill is no longer on account.
int SettleOnAccountBill(Database &db, const CheckoutBillRow &row, const QString &onAccountState);
