#pragma once
// The receipt of a counter sale "POS结账单": a 58 mm roll, margins 5 mm,
// 72 mm plus 6 mm per sale line long; the venue, the time, the sale number,
// the cashier and the member, one line per sale line (item, quantity,
// amount), then the total, the card balance after the sale and the venue's
// phone and address.
#include "data/decimal.h"
#include "data/money.h"
#include "reports/report.h"

#include <QVector>

struct PosReceiptLine {
    QString itemName;
    Quantity quantity;
    Money amount;
};

struct PosReceipt {
    QString companyName;
    QString phone;
    QString address;
    QString time;   // "yy-MM-dd HH:mm"
    QString saleNo;
    QString cashier;
    QString memberName;   // "*" or empty for a walk-in guest
    QString memberNo;     // "*" or empty for a walk-in guest
    Money total;
    Money balance;   // the card balance after the sale; 0 for a walk-in guest
    QVector<PosReceiptLine> lines;
};

// "会员姓名：普通宾客", or for a member "会员姓名：" + name + "\" + number.
QString PosReceiptMemberLine(const PosReceipt &receipt);
// The length of the roll: 72 mm and 6 mm per line.
double PosReceiptLengthMm(int lines);

class TposjzreportForm {
public:
    static Report::Layout layout(const PosReceipt &receipt);
};
