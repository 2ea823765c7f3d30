#pragma once
// The till receipt of a court checkout as the cashier window ("打印清单" and
// after 直接结帐) and the combined payment fill it: the venue, the time, the
// operator, the checkout's member caption and totals, the lines of the work
// table; the callers differ only in the number, the amount collected and the
// card line.
#include "checkout/checkoutbooking.h"
#include "checkout/preparedcheckout.h"
#include "data/database.h"
#include "data/money.h"

#include <QVector>

struct TillReceiptLine {
    QString courtNo;
    QString itemName;
    Money amount;      // the discounted line amount
    QString partner;   // "*" when none
};

struct TillReceipt {
    QString companyName;
    QString phone;
    QString address;
    QString time;   // "yy-MM-dd HH:mm"
    QString checkoutNo;
    QString cashier;
    QString memberCaption;   // "普通宾客" for a walk-in guest
    Money gross;
    Money deposit;
    Money totalDiscount;
    Money collected;    // 实收
    QString cardLine;   // TillReceiptCardLine; empty when none
    QVector<TillReceiptLine> lines;
};

// The card line of a member's receipt: "卡内余额：" + balance for a
// stored-value card, "剩余次数：" + the uses left (its shortest decimal text)
// for a count card, nothing for a discount card.
QString TillReceiptCardLine(const QString &cardType, Money balance);

TillReceipt CheckoutTillReceipt(Database &db, const PreparedCheckout &checkout, const QString &checkoutNo,
                                Money collected, const QString &cardLine);

// The card line after a booking: the member's card as the booking left it;
// empty for a walk-in guest.
QString BookedCardLine(const PreparedCheckout &checkout, const CheckoutResult &booked);
