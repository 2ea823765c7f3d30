#pragma once
// The voucher register (代金券): numbered paper vouchers issued in ranges,
// edited and deleted one at a time. Nothing at checkout reads the register.
// Each change announces vouchersChanged after it commits.
#include "data/database.h"
#include "data/money.h"
#include "data/period.h"

#include <QString>

inline const QString kVoucherValid = QStringLiteral("有效");
inline const QString kVoucherVoid = QStringLiteral("无效");
// the most numbers one issue covers
inline constexpr qint64 kMaxVouchersPerIssue = 10000;

// The fields the refusals of this module name.
enum VoucherField {
    VoucherFirstNoField,
    VoucherLastNoField,
    VoucherFaceValueField,
    VoucherDateField,
    VoucherTimeField,
};

// The dialog's boxes as typed.
struct VoucherInput {
    QString firstNo;     // issuing only
    QString lastNo;      // issuing only
    QString faceValue;   // an amount; empty is 0
    QString date;        // "yyyy-MM-dd"
    QString time;        // "HH:mm:ss"
    QString valid;       // kVoucherValid or kVoucherVoid
    QString note;
};

// Every voucher, by issue time, then number: 编号 (the row's id), 代金券编号,
// 票面金额, 发放时间, 是否有效, 说明.
RowSet LoadVouchers(Database &db);
// The rows read whose issue time lies in the period, both ends included.
RowSet VouchersIssuedIn(const RowSet &vouchers, const QueryPeriod &period);

// Issues one voucher per number from first to last, rising, in one unit of
// work; returns how many. Refusals, in this order: an empty first or last
// number (error icon), a number that is no whole number of the column's range
// (the conversion message), last below first, more than kMaxVouchersPerIssue
// numbers, a face value that is no amount or 0 (error icon), a date or time
// that is not one ("发放时间不是有效的时间！"), a range holding a number already
// issued ("代金券编号" + the lowest such number + "已经存在！", nothing stored).
// An empty note is stored "*".
int IssueVouchers(Database &db, const VoucherInput &input);

// Changes face value, issue time, validity and note of the voucher with that
// id (the number stays); an empty note stays empty. The face value and time
// are refused as when issuing.
void EditVoucher(Database &db, qint64 id, const VoucherInput &input);

void DeleteVoucher(Database &db, qint64 id);
