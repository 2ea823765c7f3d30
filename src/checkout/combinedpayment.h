#pragma once
// The combined payment of a court checkout: the amount due split over cash,
// vouchers (by amount only), a credit card and the member's stored value,
// next to the count-card part the count-card lines fixed. It is booked by the
// checkout booking (CashierChoice::combined) with its own columns: the bill
// is always "已结帐", the means of payment is the one box ticked or "联合",
// and the change handed back comes off the cash.
#include "data/errors.h"
#include "data/money.h"

#include <optional>

class Database;
struct PreparedCheckout;
struct CashierChoice;
struct CheckoutResult;
struct CheckoutBillRow;

inline const QString kCombinedShort = QStringLiteral("付款金额不足，不能结帐！");
inline const QString kCreditCardNoMissing = QStringLiteral("请填写信用卡卡号！");
inline const QString kNonCashAboveSettlement = QStringLiteral("非现金支付金额不能超过结算金额！");
inline const QString kCombinedUnion = QStringLiteral("联合");
inline const QString kDepositCoversLines = QStringLiteral("押金已足够支付消费金额，不用采取联合结帐！");
inline const QString kAddDepositBack =
    QStringLiteral("采用储值卡联合结帐时，押金必须被加回到结算金额中！\r是否将押金加回到结算金额中？");

// The fields the refusals name, for the window to focus.
enum CombinedField {
    CombinedCashField = 1,
    CombinedCreditCardNoField
};

// The four payment boxes.
enum class CombinedMeans {
    Cash,
    Voucher,
    CreditCard,
    StoredValue
};

struct CombinedTender {
    Money countCard;   // fixed by the count-card lines; 0 without them
    Money cash;
    Money voucher;
    Money creditCard;
    Money storedValue;
    bool cashTicked = false;
    bool voucherTicked = false;
    bool creditCardTicked = false;
    bool storedValueTicked = false;
    QString creditCardNo;
    // the count-card lines window was confirmed for this checkout: its ticked
    // rows of 临时计次结帐单 take their uses at the booking
    bool countCardLines = false;

    Money amount(CombinedMeans m) const;
    Money &amount(CombinedMeans m);
    bool ticked(CombinedMeans m) const;
    // every means and the count-card part together
    Money sum() const;
};

// What the amount boxes leave: still owed (never below 0) and the change.
struct CombinedFigures {
    Money owed;
    Money change;
};
CombinedFigures CombinedFiguresOf(Money settlement, const CombinedTender &t);

// Ticking a payment box: its amount is what the count card and the other
// three leave of the settlement (0 when they leave nothing). Unticking: 0. Returns the amount owed as the
// window shows it then (0 after ticking; after unticking it may be negative).
Money TickCombinedMeans(Money settlement, CombinedTender &t, CombinedMeans m, bool ticked);

// "付款金额不足，不能结帐！" while anything is owed, "请填写信用卡卡号！" for a
// credit-card amount without a number (CombinedCreditCardNoField),
// "非现金支付金额不能超过结算金额！" for a change larger than the cash
// (CombinedCashField). Figures are taken from the amounts as they are now.
std::optional<Refusal> CombinedRefusal(Money settlement, const CombinedTender &t);

// "押金已足够支付消费金额，不用采取联合结帐！" when the deposit covers the line
// amounts: nothing is left for a combined payment to split.
std::optional<Refusal> CombinedOfferRefusal(const PreparedCheckout &p);

// A combined payment in stored-value mode with a deposit adds the deposit back
// to the settlement; the cashier is asked first (kAddDepositBack).
bool CombinedAddsDepositBack(const PreparedCheckout &p);

// "现金", "代金券", "信用卡" or "储值卡" when exactly one box is ticked, else "联合".
QString CombinedPayMethod(const CombinedTender &t);

// The columns of the combined payment on a new bill's row (deposit booked as
// cash, and 0 in stored-value mode) or a settled bill's (no deposit).
void ApplyCombinedColumns(CheckoutBillRow &row, const PreparedCheckout &p, const CombinedTender &t);

// Books the checkout through the checkout booking with this tender; the
// remark and the receipt box as the window has them.
CheckoutResult BookCombinedPayment(Database &db, const PreparedCheckout &p, const CombinedTender &t,
                                   const QString &remark);
