#pragma once
// The till receipt of a court checkout "结帐单": a 58 mm roll, margins 5 mm,
// 76 mm plus 6 mm per bill line long; the venue, the time, the checkout
// number, the cashier and the guest, one line per bill line (court, item,
// amount, partner), then the totals, the card line and the venue's phone and
// address. The cashier window fills it before a booking ("打印清单") and after
// one.
#include "data/money.h"
#include "reports/report.h"

#include <QVector>

struct TillReceiptLine {
    QString courtNo;
    QString itemName;
    Money amount;       // the discounted line amount
    QString partner;    // "*" when none
};

struct TillReceipt {
    QString companyName;
    QString phone;
    QString address;
    QString time;            // "yy-MM-dd HH:mm"
    QString checkoutNo;
    QString cashier;
    QString memberCaption;   // "普通宾客" for a walk-in guest
    Money gross;
    Money deposit;
    Money totalDiscount;
    Money collected;         // 实收
    QString cardLine;        // TillReceiptCardLine; empty when none
    QVector<TillReceiptLine> lines;
};

// The card line of a member's receipt: "卡内余额：" + balance for a
// stored-value card, "剩余次数：" + the uses left (its shortest decimal text)
// for a count card, nothing for a discount card.
QString TillReceiptCardLine(const QString &cardType, Money balance);

// The length of the roll: 76 mm and 6 mm per line.
double TillReceiptLengthMm(int lines);

class TjzdreportForm {
public:
    static Report::Layout layout(const TillReceipt &receipt);
};
