/*
 * A prepared checkout and the cashier's choice are written as stored rows inside one transaction,
 * either as a new bill or as an update of a bill left on account. Stored value is charged first,
 * then the bill is written, and a new bill also moves stock, partners and courts. Member spend and
 * count-card uses follow, and the member is read last so that the result carries the final
 * figures. A short stored balance comes back as a question in the result, while other failures are
 * thrown. The SMS notice is a separate call that needs the returned result.
 */
#include "checkout/checkoutbooking.h"
#include "checkout/countcardlines.h"
#include "checkout/prebill.h"
#include "checkout/worktables.h"
#include "data/clock.h"
#include "data/dailynumber.h"
#include "data/session.h"
#include "data/utf8.h"
#include "frontdesk/billlines.h"
#include "frontdesk/courtstate.h"
#include "frontdesk/openbill.h"
#include "frontdesk/reservations.h"
#include "goods/stock.h"
#include "members/memberrecord.h"
#include "members/memberspend.h"
#include "settings/partners.h"
#include "sms/membernotice.h"

#include <stdexcept>

namespace {
const QString kCash = QStringLiteral("现金");
const QString kStoredValue = QStringLiteral("储值卡");

bool StoredValueMode(const PreparedCheckout &p) { return p.payment == PaymentMode::StoredValue; }

// the deduction of a stored-value payment follows the amount due
Money Deduction(const PreparedCheckout &p) { return p.amountDue; }

CheckoutBillRow NewBillRow(const PreparedCheckout &p, const CashierChoice &c, const QString &billNo, const QString &now)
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
        // With 70.00 due and a deposit of 30.00, a cash checkout stores 100.00 as paid and as
        // cash. In stored-value mode the deposit of 30.00 is the paid and cash figure, and the
        // card column takes the 70.00. A bill left on account skips this block and keeps the row's
        // initial amounts.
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
    // This must come last, because the combined payment overwrites the deposit, payment and state
    // columns filled above.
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
    // The update is given the on-account state it expects, and the count of changed rows shows
    // whether the bill was still in it. The refusal leaves the transaction uncommitted, so a
    // stored-value charge made just before is not kept.
    const int changed = SettleOnAccountBill(db, r, SettlementStateText(CheckoutState::OnAccount));
    if (changed != 1)
        throw Refusal(kNoLongerOnAccount, MsgIcon::Exclamation);
}

void FreePartnerOfLine(Database &db, qint64 lineId)
{
    // The first commission row of the line decides the partner; a line without such a row has
    // nobody to free.
    const auto c =
        db.queryOne(S("select [陪练编号] from [员工提成] where [标记编号]=:id order by rowid"), {{S("id"), lineId}});
    if (!c)
        return;
    Partners::FreePartner(db, c->text(S("陪练编号")));
}

// the courts the checkout ends, their new state written; a bill no longer
// open (booked already) is refused
QList<CourtStateChange> FreeCourts(Database &db, const PreparedCheckout &p)
{
    Params key{{S("b"), p.openBillNo}};
    QString where = S("[帐单号]=:b");
    // A checkout of one court limits the query and both deletes to that court, so the other courts
    // on the same open bill stay open. A checkout of many courts takes the whole bill.
    if (!p.manyCourts()) {
        where += S(" and [场地号]=:c");
        key.insert(S("c"), p.courtNo);
    }
    QList<CourtStateChange> changes;
    // The courts are read from the open bill rows, so this has to run before those rows are
    // deleted at the end.
    const RowSet courts = db.query(S("select [场地号] from [顾客开单] where ") + where + S(" order by rowid"), key);
    // By now the new bill, its lines and the stock movements are already written in the caller's
    // transaction; throwing here drops them all.
    if (courts.isEmpty())
        throw Refusal(kCourtNotOccupied);
    for (const QString &court : courts.texts(S("场地号"))) {
        const QString state = CourtStateAfterCheckout(db, court);
        SetCourtState(db, court, state);
        changes.push_back({court, Reservation::kOccupied, state});
    }
    DeleteBillLines(db, p.openBillNo, p.manyCourts() ? std::nullopt : std::optional<QString>(p.courtNo));
    DeleteOpenBillRows(db, p.openBillNo, p.manyCourts() ? std::nullopt : std::optional<QString>(p.courtNo));
    return changes;
}
}

std::optional<Refusal> CheckoutRefusal(const PreparedCheckout &p, const CashierChoice &c)
{
    if (c.state == CheckoutState::OnAccount && !p.member)
        return Refusal(kOnAccountNeedsMember, MsgIcon::Exclamation, CheckoutMemberNoField);
    // Tendered cash is compared only for a paid cash checkout. A stored-value payment is checked
    // against the card's balance during the booking instead.
    if (c.state == CheckoutState::Paid && !StoredValueMode(p) && c.tendered < p.amountDue)
        return Refusal(kNotEnoughTendered, MsgIcon::Exclamation, CheckoutTenderedField);
    return std::nullopt;
}

CheckoutResult BookCheckout(Database &db, const PreparedCheckout &p, const CashierChoice &c)
{
    // The combined checks replace the ordinary ones, so the tendered amount in the choice plays no
    // part in a combined payment.
    if (const auto refusal = c.combined ? CombinedRefusal(p.amountDue, *c.combined) : CheckoutRefusal(p, c))
        throw *refusal;
    // This is a mistake in the calling code and not something the cashier can correct, hence a
    // logic error and not a Refusal.
    if (p.settleOnAccount && c.state == CheckoutState::OnAccount)
        throw std::logic_error("a bill left on account is not left on account again");

    CheckoutResult r;
    // One time is taken for the whole booking, so the bill and its lines carry the same settlement
    // time.
    const QString now = fmtDateTime(Clock::now());
    const bool paid = c.state == CheckoutState::Paid;
    const QString memberNo = p.memberNo.trimmed();
    bool stockMoved = false;
    try {
        Transaction tx(db);
        if (c.combined) {
            // An amount in an unticked box is not charged, which matches the stored-value column
            // that ApplyCombinedColumns writes.
            if (c.combined->storedValueTicked && !c.combined->storedValue.isZero())
                r.balanceFound = ChargeStoredValue(db, memberNo, c.combined->storedValue);
        } else if (paid && p.member && StoredValueMode(p)) {
            r.balanceFound = ChargeStoredValue(db, memberNo, Deduction(p));
        }

        Money spend = p.dueLinesTotal;
        if (p.settleOnAccount) {
            // The stored row is loaded first so that the columns a settlement does not touch keep
            // their values in the returned bill.
            r.bill = ReadCheckoutBill(db, p.checkoutNo).value_or(CheckoutBillRow{});
            r.bill.billNo = p.checkoutNo;
            UpdateSettledBill(db, p, c, now, r.bill);
        } else {
            const QList<CheckoutWorkLine> lines = CheckoutWorkLines(db);
            const QString billNo = IssueDailyNumber(db, DailySeries::Checkout, Clock::today());
            r.bill = NewBillRow(p, c, billNo, now);
            InsertCheckoutBill(db, r.bill);
            // A new bill counts the line amounts themselves. Lines of 60.00 and 40.00 give a spend
            // of 100.00, even when signing has lowered the prepared total to 90.00.
            spend = Money();
            for (const CheckoutWorkLine &l : lines) {
                spend += l.amount;
                FreePartnerOfLine(db, l.lineId);
                TakeSoldStock(db, l.itemCode, l.quantity);
                stockMoved = true;
                InsertCheckoutBillLine(db,
                                       {billNo, l.courtNo, l.itemCode, l.itemName, l.unitPrice, l.discountRate,
                                        l.quantity, l.amount, l.consumeTime, now, l.enteredBy, l.partnerName});
            }
            r.courts = FreeCourts(db, p);
        }
        // A bill left on account adds no spend or points yet; they are added when it is settled as
        // paid, which passes through here too.
        if (paid && p.member)
            r.pointsAdded = AddMemberSpend(db, memberNo, spend).pointsAdded;
        if (c.combined && c.combined->countCardLines && p.member)
            r.countUsesTaken = TakeCountCardUses(db, memberNo);
        // The member is read after the charge and the added spend, so the balance reported is the
        // one left by this booking.
        if (p.member)
            if (const auto m = FindMember(db, memberNo)) {
                r.memberPhone = m->phone;
                r.memberCardType = m->cardType;
                r.memberBalance = m->balance;
            }
        tx.commit();
    } catch (const StoredValueShort &e) {
        // A fresh result is returned because r may already be partly filled. The transaction went
        // out of scope without a commit before this handler ran.
        CheckoutResult asked;
        asked.rechargeAsked = true;
        asked.balanceFound = e.balance;
        return asked;
    }
    r.booked = true;
    r.billNo = r.bill.billNo;

    // Listeners are told only after the commit, so they can read the new state. A settlement moves
    // no courts, open lines or stock and announces only the member.
    if (!p.settleOnAccount) {
        // An empty court number stands for the whole open bill.
        Q_EMIT Notify().billChanged(p.openBillNo, p.manyCourts() ? QString() : p.courtNo);
        if (!r.courts.isEmpty())
            Q_EMIT Notify().courtStatesChanged(r.courts);
        if (stockMoved)
            Q_EMIT Notify().stockChanged(QString());
    }
    if (p.member)
        Q_EMIT Notify().membersChanged(memberNo);
    return r;
}

std::optional<SmsNoticeOutcome> SendCheckoutNotice(const PreparedCheckout &p, const CheckoutResult &r)
{
    // The phone number and the booked flag come from the booking's result, so this can only follow
    // BookCheckout.
    if (!r.booked || p.settleOnAccount || !p.member || !ConsumptionNoticeWanted())
        return std::nullopt;
    return NotifyMemberBySms(SmsNoticeKind::Consumption, r.memberPhone, p.memberCaption(), p.memberNo.trimmed(),
                             fmtMoney(p.gross));
}
