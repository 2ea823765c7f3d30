#pragma once
// The recharge receipt "会员充值报表": 58 x 69 mm, margins 5 mm (8 mm at the
// left), one title band with the venue's name and the lines of the recharge
// just booked.
#include "data/money.h"
#include "reports/report.h"

#include <QStringList>

struct RechargeReceipt {
    QString companyName;
    QString memberNo;
    QString memberName;
    QString time;   // "yyyy-MM-dd HH:mm"
    Money paid;
    Money credited;
    Money newBalance;
    QString cashier;
};

// The name, then "会员卡号：…" to "收款人：…", top to bottom.
QStringList RechargeReceiptLines(const RechargeReceipt &receipt);

// The same receipt after a count-card recharge.
struct CountRechargeReceipt {
    QString companyName;
    QString memberNo;
    QString memberName;
    QString time;        // "yyyy-MM-dd HH:mm"
    QString payMethod;   // as the window names it: "现金" or "银行卡"
    Money paid;
    qint64 usesAdded = 0;
    QString cardType;
    QString cashier;
};

// The name, then "会员卡号：…" to "充值员工：…", top to bottom.
QStringList CountRechargeReceiptLines(const CountRechargeReceipt &receipt);

class ThyczreportForm {
public:
    static Report::Layout layout(const RechargeReceipt &receipt);
    static Report::Layout layout(const CountRechargeReceipt &receipt);
};
