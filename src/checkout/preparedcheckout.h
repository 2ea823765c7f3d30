#pragma once
// A prepared court checkout: what the pre-bill (or the on-account settlement)
// leaves for the cashier window to show and for the booking to store, with
// the lines themselves in the work table 临时结帐单. Every figure is typed;
// the window shows these values and never hands label text back.
#include "checkout/combinedpayment.h"
#include "checkout/norate.h"
#include "data/decimal.h"
#include "data/money.h"

#include <QString>

inline const QString kManyCourts = QStringLiteral("多个场地");

// Which lines the checkout takes: every court of the open bill (宾客结帐) or
// only the chosen one (分拆结帐).
enum class CheckoutVariant {
    WholeBill,
    OneCourt
};

// How the guest pays on the direct path: in cash ("宾客支付：") or from an
// accepted stored-value card ("扣除储值：").
enum class PaymentMode {
    Cash,
    StoredValue
};

// The cashier's state boxes; at most one is ticked.
enum class CheckoutState {
    Paid,        // none ticked: "已结帐"
    OnAccount,   // 挂帐离开: "挂帐"
    Free,        // 免费招待: "免费"
    Cancelled,   // 客户退单: "退单"
};

struct PreparedCheckout {
    // ---- the bill ----
    QString checkoutNo;   // number shown (结帐单号); for a settlement the stored bill's number
    QString openBillNo;   // the open bill being settled (empty for a settlement)
    QString courtNo;      // the court chosen at checkout
    CheckoutVariant variant = CheckoutVariant::WholeBill;
    int courtCount = 1;             // courts of the bill the checkout covers
    QString enterTime;              // the open bill's start, "yyyy-MM-dd HH:mm:ss"
    bool settleOnAccount = false;   // settles the stored bill checkoutNo left on account

    // ---- the figures (invariants of the cashier window) ----
    Money gross;                  // 消费金额: consumption before discounts
    Money deposit;                // 已收押金
    Money dueLinesTotal;          // 应收金额: the sum of the work-table line amounts
    Money amountOff;              // mode 3's amount plus the signed amount carried in
    Money totalDiscount;          // 优惠金额: gross − due lines + amount off
    Money amountDueUnrounded;     // gross − deposit − total discount
    Money amountDue;              // 实收金额: the above after the whole-yuan setting
    Rate shownRate = 1;           // 1: none
    QString rateText = kNoRate;   // 打折比率 as shown: "无", "0.9", "0.875"

    // ---- the guest ----
    bool member = false;         // an accepted member; false: 普通宾客
    QString memberNo;            // the member number box: the number, or "普通宾客"
    bool memberBoxOpen = true;   // a member may still be entered at the cashier
    QString memberName;
    QString bookedMemberCaption;   // a settlement: the caption the bill was left on account with
    QString cardType;              // "折扣卡", "储值卡" or a count-card type name
    QString levelName;             // empty: none ("无")
    bool levelDiscountOn = false;
    Money balance;   // stored value; for a count card its remaining uses
    qint64 points = 0;
    QString photoPath;   // empty: none
    // the bill's member was found on file, accepted or not: the photo panel shows
    bool memberOnFile = false;
    PaymentMode payment = PaymentMode::Cash;
    Rate goodsRate = 1;   // level rates of the member pass (kept for the window)
    Rate courtFeeRate = 1;
    // a count-card member: 临时计次结帐单 holds the lines the card can pay and
    // the window offers them (the count-card lines, then the combined payment)
    bool countCardOffered = false;

    // ---- signing (签单优惠), once per checkout ----
    QString signerName;     // empty: nobody signed
    Money signedOff;        // amount signed off
    bool signable = true;   // the 优惠 button is still available

    // "多个场地" for a whole bill over several courts, else the court
    QString courtCaption() const
    {
        return variant == CheckoutVariant::WholeBill && courtCount > 1 ? kManyCourts : courtNo;
    }
    bool manyCourts() const { return courtCaption() == kManyCourts; }
    // "普通宾客", or name + "(" + card type + ")"
    QString memberCaption() const;
    // The amount box beside the payment label as the openers fill it: the
    // deduction (equal to the amount due) for a stored-value card, else 0.
    Money initialTendered() const { return payment == PaymentMode::StoredValue ? amountDue : Money(); }
};

// What the operator chose at the cashier. A ticked state box shows the amount
// due and tendered as 0 but changes nothing of the prepared checkout, so
// unticking it shows the figures held when it was ticked (amount off,
// signing and rounding included); the booking of a state box stores no
// payment whatever the figures.
struct CashierChoice {
    // the amount beside the payment label: cash tendered, or in stored-value
    // mode the amount taken from the card (locked to the amount due)
    Money tendered;
    QString remark;   // 结帐备注 as typed
    CheckoutState state = CheckoutState::Paid;
    bool printReceipt = true;   // 打印帐单
    // set: the combined payment books this checkout with its own amounts
    std::optional<CombinedTender> combined;
};

// The stored settlement state of a chosen state: "已结帐", "挂帐", "免费", "退单".
QString SettlementStateText(CheckoutState state);
