#include "checkout/checkoutbooking.h"
#include "checkout/countcardlines.h"
#include "checkout/prebill.h"
#include "checkout/worktables.h"
#include "data/clock.h"
#include "data/dailynumber.h"
#include "data/session.h"
#include "data/utf8.h"
#include "frontdesk/courtstate.h"
#include "frontdesk/reservations.h"
#include "goods/stock.h"
#include "members/memberrecord.h"
#include "members/memberspend.h"
#include "sms/membernotice.h"

#include <stdexcept>

namespace {
const QString kCash = QStringLiteral("现金");
const QString kStoredValue = QStringLiteral("储值卡");

bool StoredValueMode(const PreparedCheckout &p) { return p.payment == PaymentMode::StoredValue; }

// the deduction of a stored-value payment follows the amount due
Money Deduction(const PreparedCheckout &p) { return p.amountDue; }

CheckoutBillRow NewBillRow(const PreparedCheckout &p, const CashierChoice &c, const QString &billNo,
                           const QString &now)
{
    const bool paid = c.state == CheckoutState::Paid;
    CheckoutBillRow r;
    r.billNo = billNo;
    r.courtNo = p.courtNo;
    r.deposit = paid ? p.deposit : Money();
    r.consumeAmount = p.gross;
    r.discountAmount = p.totalDiscount;
    r.signedOff = p.signedOff;
    r.signer = p.signerName;
    r.payMethod = StoredValueMode(p) ? kStoredValue : kCash;
    if (paid) {
        r.paidAmount = StoredValueMode(p) ? p.deposit : p.amountDue + p.deposit;
        r.cash = r.paidAmount;
        r.storedValue = StoredValueMode(p) ? Deduction(p) : Money();
    }
    r.payTime = now;
    r.enterTime = p.enterTime;
    r.cashier = Session::operatorName();
    r.settlementState = SettlementStateText(c.state);
    r.memberNo = p.member ? p.memberNo.trimmed() : kNoneText;
    r.memberName = p.member ? p.memberCaption() : kNoneText;
    r.remark = c.remark;
    if (c.combined)
        ApplyCombinedColumns(r, p, *c.combined);
    return r;
}

// the settlement's columns on the stored bill; the rest stays as it was left
void UpdateSettledBill(Database &db, const PreparedCheckout &p, const CashierChoice &c, const QString &now,
                       CheckoutBillRow &r)
{
    const bool paid = c.state == CheckoutState::Paid;
    r.discountAmount = p.totalDiscount;
    r.paidAmount = paid && !StoredValueMode(p) ? p.amountDue + p.deposit : Money();
    r.signedOff = p.signedOff;
    r.signer = p.signerName.trimmed().isEmpty() ? kNoneText : p.signerName.trimmed();
    r.payMethod = StoredValueMode(p) ? kStoredValue : kCash;
    r.cash = paid && !StoredValueMode(p) ? p.amountDue : Money();
    r.storedValue = paid && StoredValueMode(p) ? Deduction(p) : Money();
    r.payTime = now;
    r.cashier = Session::operatorName();
    r.settlementState = SettlementStateText(c.state);
    r.remark = c.remark.trimmed().isEmpty() ? kNoneText : c.remark.trimmed();
    if (c.combined)
        ApplyCombinedColumns(r, p, *c.combined);   // the typed card number, empty when none
    const int changed = db.exec(S("update [结帐单] set [优惠金额]=:yh,[实收金额]=:ss,[签单/抹零]=:qd,[签单人]=:qdr,"
                                  "[收款方式]=:fs,[现金]=:xj,[储值卡]=:cz,[收款时间]=:sj,[收款人]=:skr,[结帐状态]=:zt,"
                                  "[结帐备注]=:bz,[代金券]=:djq,[信用卡]=:xyk,[计次卡]=:jck,[信用卡号]=:kh "
                                  "where [帐单号]=:zdh and [结帐状态]=:gz"),
                                {{S("yh"), QVariant::fromValue(r.discountAmount)},
                                 {S("ss"), QVariant::fromValue(r.paidAmount)},
                                 {S("qd"), QVariant::fromValue(r.signedOff)},
                                 {S("qdr"), r.signer},
                                 {S("fs"), r.payMethod},
                                 {S("xj"), QVariant::fromValue(r.cash)},
                                 {S("cz"), QVariant::fromValue(r.storedValue)},
                                 {S("sj"), r.payTime},
                                 {S("skr"), r.cashier},
                                 {S("zt"), r.settlementState},
                                 {S("bz"), r.remark},
                                 {S("djq"), QVariant::fromValue(r.voucher)},
                                 {S("xyk"), QVariant::fromValue(r.creditCard)},
                                 {S("jck"), QVariant::fromValue(r.countCard)},
                                 {S("kh"), r.creditCardNo},
                                 {S("zdh"), r.billNo},
                                 {S("gz"), SettlementStateText(CheckoutState::OnAccount)}});
    if (changed != 1)
        throw Refusal(kNoLongerOnAccount, MsgIcon::Exclamation);
}

void FreePartnerOfLine(Database &db, qint64 lineId)
{
    const auto c = db.queryOne(S("select [陪练编号] from [员工提成] where [标记编号]=:id order by rowid"),
                               {{S("id"), lineId}});
    if (!c)
        return;
    db.exec(S("update [技师] set [当前状态]='闲',[当前服务对象]='' where [编号]=:bh"),
            {{S("bh"), c->text(S("陪练编号"))}});
}

// the courts the checkout ends, their new state written; a bill no longer
// open (booked already) is refused
QList<CourtStateChange> FreeCourts(Database &db, const PreparedCheckout &p)
{
    Params key{{S("b"), p.openBillNo}};
    QString where = S("[帐单号]=:b");
    if (!p.manyCourts()) {
        where += S(" and [场地号]=:c");
        key.insert(S("c"), p.courtNo);
    }
    QList<CourtStateChange> changes;
    const RowSet courts = db.query(S("select [场地号] from [顾客开单] where ") + where + S(" order by rowid"), key);
    if (courts.isEmpty())
        throw Refusal(kCourtNotOccupied);
    for (const QString &court : courts.texts(S("场地号"))) {
        const QString state = CourtStateAfterCheckout(db, court);
        SetCourtState(db, court, state);
        changes.push_back({court, Reservation::kOccupied, state});
    }
    db.exec(S("delete from [顾客消费] where ") + where, key);
    db.exec(S("delete from [顾客开单] where ") + where, key);
    return changes;
}
}

std::optional<Refusal> CheckoutRefusal(const PreparedCheckout &p, const CashierChoice &c)
{
    if (c.state == CheckoutState::OnAccount && !p.member)
        return Refusal(kOnAccountNeedsMember, MsgIcon::Exclamation, CheckoutMemberNoField);
    if (c.state == CheckoutState::Paid && !StoredValueMode(p) && c.tendered < p.amountDue)
        return Refusal(kNotEnoughTendered, MsgIcon::Exclamation, CheckoutTenderedField);
    return std::nullopt;
}

CheckoutResult BookCheckout(Database &db, const PreparedCheckout &p, const CashierChoice &c)
{
    if (const auto refusal = c.combined ? CombinedRefusal(p.amountDue, *c.combined) : CheckoutRefusal(p, c))
        throw *refusal;
    if (p.settleOnAccount && c.state == CheckoutState::OnAccount)
        throw std::logic_error("a bill left on account is not left on account again");

    CheckoutResult r;
    const QString now = fmtDateTime(Clock::now());
    const bool paid = c.state == CheckoutState::Paid;
    const QString memberNo = p.memberNo.trimmed();
    bool stockMoved = false;
    try {
        Transaction tx(db);
        if (c.combined) {
            if (c.combined->storedValueTicked && !c.combined->storedValue.isZero())
                r.balanceFound = ChargeStoredValue(db, memberNo, c.combined->storedValue);
        } else if (paid && p.member && StoredValueMode(p)) {
            r.balanceFound = ChargeStoredValue(db, memberNo, Deduction(p));
        }

        Money spend = p.dueLinesTotal;
        if (p.settleOnAccount) {
            r.bill = ReadCheckoutBill(db, p.checkoutNo).value_or(CheckoutBillRow{});
            r.bill.billNo = p.checkoutNo;
            UpdateSettledBill(db, p, c, now, r.bill);
        } else {
            const QList<CheckoutWorkLine> lines = CheckoutWorkLines(db);
            const QString billNo = IssueDailyNumber(db, DailySeries::Checkout, Clock::today());
            r.bill = NewBillRow(p, c, billNo, now);
            InsertCheckoutBill(db, r.bill);
            spend = Money();
            for (const CheckoutWorkLine &l : lines) {
                spend += l.amount;
                FreePartnerOfLine(db, l.lineId);
                TakeSoldStock(db, l.itemCode, l.quantity);
                stockMoved = true;
                InsertCheckoutBillLine(db, {billNo, l.courtNo, l.itemCode, l.itemName, l.unitPrice, l.discountRate,
                                            l.quantity, l.amount, l.consumeTime, now, l.enteredBy, l.partnerName});
            }
            r.courts = FreeCourts(db, p);
        }
        if (paid && p.member)
            r.pointsAdded = AddMemberSpend(db, memberNo, spend).pointsAdded;
        if (c.combined && c.combined->countCardLines && p.member)
            r.countUsesTaken = TakeCountCardUses(db, memberNo);
        if (p.member)
            if (const auto m = FindMember(db, memberNo)) {
                r.memberPhone = m->phone;
                r.memberCardType = m->cardType;
                r.memberBalance = m->balance;
            }
        tx.commit();
    } catch (const StoredValueShort &e) {
        CheckoutResult asked;
        asked.rechargeAsked = true;
        asked.balanceFound = e.balance;
        return asked;
    }
    r.booked = true;
    r.billNo = r.bill.billNo;

    if (!p.settleOnAccount) {
        Q_EMIT Notify().billChanged(p.openBillNo, p.manyCourts() ? QString() : p.courtNo);
        if (!r.courts.isEmpty())
            Q_EMIT Notify().courtStatesChanged(r.courts);
        if (stockMoved)
            Q_EMIT Notify().stockChanged(QString());
    }
    if (p.member)
        Q_EMIT Notify().membersChanged(memberNo);
    Q_EMIT Notify().takingsChanged();

    if (!p.settleOnAccount && p.member && ConsumptionNoticeWanted()) {
        try {
            NotifyMemberBySms(SmsNoticeKind::Consumption, r.memberPhone, p.memberCaption(), memberNo,
                              fmtMoney(p.gross));
        } catch (const std::exception &e) {
            r.smsFailure = QString::fromUtf8(e.what());
        }
    }
    return r;
}
