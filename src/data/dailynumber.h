#pragma once
// Daily numbers of bills and documents: a two-letter prefix, the day as
// yyyymmdd and a four-digit sequence one above the day's highest. Open bills
// ("KD") count the day's open bills still on file; every other series keeps a
// counter table of the numbers it issued:
//   "ZD" checkouts and both recharges  结帐单号
//   "PK" counter sales                 销售单号
//   "JH" purchases                     进货单号
//   "TH" purchase returns              退货单号
//   "DB" stock transfers               调拨单号
//   "SY" losses and overages           损溢单号
// The sequence has four digits: a day's 10000th number is refused.
#include "data/database.h"

#include <QDate>
#include <QString>

enum class DailySeries {
    OpenBill,
    Checkout,
    Sale,
    Purchase,
    Return,
    Transfer,
    LossGain
};

inline const QString kDailyNumberExhausted = QStringLiteral("今天的单号已超过9999，不能再开单！");

QString DailyPrefix(DailySeries series);
// The counter table of a series; empty for the open bills, which have none.
QString DailyCounterTable(DailySeries series);

// The next number of the day, not issued: what a window shows before its
// booking draws the number again. Throws Refusal past 9999.
QString PeekDailyNumber(Database &db, DailySeries series, const QDate &day);

// The next number of the day, issued: its counter row (day, number) is
// written. Call it inside the booking's transaction, so that the number is
// used only when the booking is stored. An open bill's number is issued by
// the open-bill row itself, so for the open bills nothing is written here.
// Throws Refusal past 9999.
QString IssueDailyNumber(Database &db, DailySeries series, const QDate &day);
