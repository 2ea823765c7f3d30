#pragma once
// The checkout booking: a prepared court checkout and what the cashier chose
// become stored history in one unit of work. A new bill draws its "ZD"
// number, stores the bill and its lines from 临时结帐单, takes the goods from
// stock, frees the lines' sparring partners and the courts, deletes the open
// bill (or the one court's part of it) and moves the member's stored value,
// cumulative spend and points. A settlement of a bill left on account updates
// that bill's row only (and the member). Announced after the commit; the
// member's SMS notice follows and never undoes the booking.
#include "checkout/preparedcheckout.h"
#include "data/database.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "frontdesk/billwriter.h"
#include "sms/membernotice.h"

#include <optional>

inline const QString kOnAccountNeedsMember = QStringLiteral("请输入要挂帐的会员编号后再选择挂帐！");
inline const QString kNotEnoughTendered = QStringLiteral("付款金额不足，不能结帐！");
inline const QString kConfirmCheckout = QStringLiteral("确定要结帐吗？");
inline const QString kNoLongerOnAccount = QStringLiteral("该帐单已不是挂帐状态，不能结帐！");

// The fields the refusals name, for the cashier window to focus.
enum CheckoutField {
    CheckoutMemberNoField,
    CheckoutTenderedField
};

// The refusal of the choice before anything is booked: "挂帐离开" for a
// walk-in guest (CheckoutMemberNoField), cash below the amount due
// (CheckoutTenderedField); none otherwise. An amount equal to the due is paid.
std::optional<Refusal> CheckoutRefusal(const PreparedCheckout &prepared, const CashierChoice &choice);

struct CheckoutResult {
    bool booked = false;
    // the card's stored balance, read inside the booking, no longer covers the
    // deduction: nothing was stored; the window asks the recharge question
    bool rechargeAsked = false;
    Money balanceFound;               // the balance read then (also after a booking)
    QString billNo;                   // the bill booked (a new bill's own "ZD" number)
    CheckoutBillRow bill;             // the bill row as stored
    QList<CourtStateChange> courts;   // courts freed or reserved again
    qint64 pointsAdded = 0;
    qint64 countUsesTaken = 0;   // the combined payment's count-card uses
    // the member as stored after the booking, for the till receipt's card line
    // and the notice; empty for a walk-in guest or a member no longer on file
    QString memberCardType;
    Money memberBalance;
    QString memberPhone;
};

// Books the checkout. Throws the refusals of CheckoutRefusal first; a member
// number without a member row in stored-value mode throws too; in every case
// nothing is written. The stored balance is never taken from what was shown.
// A settlement changes the bill only while it is still "挂帐" (else
// kNoLongerOnAccount, nothing written). With choice.combined the refusals,
// columns and stored value are the combined payment's and its confirmed
// count-card lines take their uses.
CheckoutResult BookCheckout(Database &db, const PreparedCheckout &prepared, const CashierChoice &choice);

// The member's notice of a booked checkout, sent after the booking by the
// window that booked it: a member's new bill while the consumption notice is
// wanted (never a settled on-account bill); nullopt when none is sent. Shows
// nothing and undoes nothing: the window shows its text once.
std::optional<SmsNoticeOutcome> SendCheckoutNotice(const PreparedCheckout &prepared, const CheckoutResult &booked);
