/*
 * Turns a payment into stored value on a member's card. BookStoredValueRecharge finds the member,
 * credits the balance and has WriteRechargeRows insert the log row and the bill, with the commit
 * as the last database step. WriteRechargeRows opens no transaction of its own, so a caller must
 * hold one around it. The booking does not call RechargeRatio or CreditedFor: it takes the paid
 * and the credited amount from the request.
 */
#include "members/recharge.h"
#include "data/clock.h"
#include "data/dailynumber.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/session.h"
#include "frontdesk/billwriter.h"
#include "members/memberrecord.h"
#include "members/memberspend.h"
#include "settings/membersettings.h"

Rate RechargeRatio(Database &db)
{
    const MemberSettings s = LoadMemberSettings(db);
    return s.topUpRatioOn ? s.topUpRatio : Rate(1);
}

Money CreditedFor(Money paid, Rate ratio) { return paid * ratio; }

QString WriteRechargeRows(Database &db, const RechargeRows &rows)
{
    const QString operatorName = Session::operatorName();
    db.exec(
        QStringLiteral("insert into [会员充值] ([会员编号],[会员姓名],[充值时间],[本次充值金额],[折兑后金额],[收款人]) "
                       "values (:hybh,:hyxm,:sj,:cz,:zd,:skr)"),
        {{QStringLiteral("hybh"), rows.memberNo},
         {QStringLiteral("hyxm"), rows.memberName},
         {QStringLiteral("sj"), rows.time},
         {QStringLiteral("cz"), QVariant::fromValue(rows.paid)},
         {QStringLiteral("zd"), QVariant::fromValue(rows.credited)},
         {QStringLiteral("skr"), operatorName}});
    const QString billNo = IssueDailyNumber(db, DailySeries::Checkout, Clock::today());
    CheckoutBillRow bill;
    bill.billNo = billNo;
    bill.courtNo = kNoneText;
    bill.consumeAmount = rows.credited;
    // The value given beyond the payment is booked as discount, so consumed less discount equals
    // paid: 100 paid at ratio 1.2 gives 120 consumed, 20 discount, 100 paid. At a ratio below 1
    // the discount is negative.
    bill.discountAmount = rows.credited - rows.paid;
    bill.paidAmount = rows.paid;
    bill.payMethod = rows.byCreditCard ? QStringLiteral("信用卡") : QStringLiteral("现金");
    bill.cash = rows.byCreditCard ? Money() : rows.paid;
    bill.creditCard = rows.byCreditCard ? rows.paid : Money();
    bill.payTime = rows.time;
    bill.enterTime = rows.time;
    bill.cashier = operatorName;
    bill.settlementState = kRechargeBillState;
    bill.memberNo = rows.memberNo;
    bill.memberName = rows.memberName;
    InsertCheckoutBill(db, bill);
    return billNo;
}

RechargeResult BookStoredValueRecharge(Database &db, const RechargeRequest &request)
{
    const QString memberNo = request.memberNo.trimmed();
    RechargeResult r;
    r.time = fmtDateTime(Clock::now());

    Transaction tx(db);
    const auto member = FindMember(db, memberNo);
    if (!member)
        throw Refusal(kNoSuchMember);
    // From here on the number as stored is used, not the one typed.
    const QString storedNo = member->memberNo;
    r.memberName = member->memberName;
    r.phone = member->phone;
    r.newBalance = member->balance + request.credited;

    CreditStoredValue(db, storedNo, request.credited);
    // byCreditCard keeps its default of false, so this bill is a cash bill.
    r.billNo = WriteRechargeRows(db, {storedNo, r.memberName, r.time, request.paid, request.credited});
    tx.commit();

    Notify().membersChanged(storedNo);
    return r;
}
