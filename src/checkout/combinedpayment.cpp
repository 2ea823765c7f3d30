/*
 * A settlement amount is split over four payment means beside a fixed count-card part, then
 * checked and written to the bill's columns. The check and the columns both take the change from
 * CombinedFiguresOf, so the change that was accepted is the change taken off the cash. Booking
 * passes the tender to BookCheckout, which calls back into CombinedRefusal and
 * ApplyCombinedColumns.
 */
#include "checkout/combinedpayment.h"
#include "checkout/checkoutbooking.h"
#include "checkout/preparedcheckout.h"
#include "frontdesk/billwriter.h"

namespace {
// The order must match the names in CombinedPayMethod, which are looked up by the same index.
constexpr CombinedMeans kAllMeans[] = {CombinedMeans::Cash, CombinedMeans::Voucher, CombinedMeans::CreditCard,
                                       CombinedMeans::StoredValue};
}

// The cast only reuses the switch of the other overload; the amount is returned by value, so the
// tender stays unchanged.
Money CombinedTender::amount(CombinedMeans m) const { return const_cast<CombinedTender *>(this)->amount(m); }

Money &CombinedTender::amount(CombinedMeans m)
{
    switch (m) {
        case CombinedMeans::Cash:
            return cash;
        case CombinedMeans::Voucher:
            return voucher;
        case CombinedMeans::CreditCard:
            return creditCard;
        case CombinedMeans::StoredValue:
            break;
    }
    return storedValue;
}

bool CombinedTender::ticked(CombinedMeans m) const
{
    switch (m) {
        case CombinedMeans::Cash:
            return cashTicked;
        case CombinedMeans::Voucher:
            return voucherTicked;
        case CombinedMeans::CreditCard:
            return creditCardTicked;
        case CombinedMeans::StoredValue:
            break;
    }
    return storedValueTicked;
}

Money CombinedTender::sum() const { return countCard + cash + voucher + creditCard + storedValue; }

CombinedFigures CombinedFiguresOf(Money settlement, const CombinedTender &t)
{
    const Money sum = t.sum();
    // At most one figure is above zero. For a settlement of 100.00, a sum of 120.00 gives 20.00
    // change, a sum of 80.00 leaves 20.00 owed, and an equal sum gives zero for both.
    if (settlement < sum)
        return {Money(), sum - settlement};
    return {settlement - sum, Money()};
}

Money TickCombinedMeans(Money settlement, CombinedTender &t, CombinedMeans m, bool ticked)
{
    switch (m) {
        case CombinedMeans::Cash:
            t.cashTicked = ticked;
            break;
        case CombinedMeans::Voucher:
            t.voucherTicked = ticked;
            break;
        case CombinedMeans::CreditCard:
            t.creditCardTicked = ticked;
            // The number goes with the box, so a card that is no longer used does not reach the
            // bill.
            if (!ticked)
                t.creditCardNo.clear();
            break;
        case CombinedMeans::StoredValue:
            t.storedValueTicked = ticked;
            break;
    }
    if (!ticked) {
        t.amount(m) = Money();
        return settlement - t.sum();
    }
    // The box's own old amount is left out, so ticking it again does not count it twice. With a
    // settlement of 100.00, a count-card part of 20.00 and 50.00 cash, ticking the credit card
    // fills in 30.00.
    Money rest = settlement - t.countCard;
    for (CombinedMeans other : kAllMeans)
        if (other != m)
            rest -= t.amount(other);
    t.amount(m) = rest < Money() ? Money() : rest;   // nothing missing: nothing to fill
    return Money();
}

std::optional<Refusal> CombinedOfferRefusal(const PreparedCheckout &p)
{
    // A deposit equal to the line amounts is refused as well.
    if (p.deposit >= p.dueLinesTotal)
        return Refusal(kDepositCoversLines, MsgIcon::Exclamation);
    return std::nullopt;
}

bool CombinedAddsDepositBack(const PreparedCheckout &p)
{
    return p.payment == PaymentMode::StoredValue && !p.deposit.isZero();
}

std::optional<Refusal> CombinedRefusal(Money settlement, const CombinedTender &t)
{
    const CombinedFigures f = CombinedFiguresOf(settlement, t);
    if (!f.owed.isZero())
        return Refusal(kCombinedShort, MsgIcon::Exclamation);
    if (!t.creditCard.isZero() && t.creditCardNo.trimmed().isEmpty())
        return Refusal(kCreditCardNoMissing, MsgIcon::Exclamation, CombinedCreditCardNoField);
    // Change can only be handed back out of cash. For a settlement of 100.00, 90.00 by card and
    // 30.00 cash gives 20.00 change and passes; 110.00 by card without cash gives 10.00 change and
    // is refused.
    if (t.cash < f.change)
        return Refusal(kNonCashAboveSettlement, MsgIcon::Exclamation, CombinedCashField);
    return std::nullopt;
}

QString CombinedPayMethod(const CombinedTender &t)
{
    static const QString names[] = {QStringLiteral("现金"), QStringLiteral("代金券"), QStringLiteral("信用卡"),
                                    QStringLiteral("储值卡")};
    int count = 0;
    QString one;
    for (int i = 0; i < 4; ++i)
        if (t.ticked(kAllMeans[i])) {
            ++count;
            one = names[i];
        }
    // With no box ticked, for instance when the count card covers everything, the result is also
    // the union name.
    return count == 1 ? one : kCombinedUnion;
}

void ApplyCombinedColumns(CheckoutBillRow &r, const PreparedCheckout &p, const CombinedTender &t)
{
    const Money change = CombinedFiguresOf(p.amountDue, t).change;
    r.paidAmount = p.amountDue - t.countCard;
    r.payMethod = CombinedPayMethod(t);
    // The cash column holds what stays in the till. With 70.00 due, 50.00 cash, 30.00 by card and
    // a deposit of 30.00, the change is 10.00, so a new bill stores 40.00 plus the deposit, 70.00.
    r.cash = t.cash - change;
    if (!p.settleOnAccount) {
        const bool storedValueMode = p.payment == PaymentMode::StoredValue;
        r.deposit = storedValueMode ? Money() : p.deposit;
        r.cash += p.deposit;
    }
    r.storedValue = t.storedValueTicked ? t.storedValue : Money();
    r.voucher = t.voucher;
    r.creditCard = t.creditCard;
    r.countCard = t.countCard;
    r.creditCardNo = t.creditCardNo.trimmed();
    r.creditCardNoTyped = true;
    r.settlementState = SettlementStateText(CheckoutState::Paid);
}

CheckoutResult BookCombinedPayment(Database &db, const PreparedCheckout &p, const CombinedTender &t,
                                   const QString &remark)
{
    CashierChoice c;
    c.state = CheckoutState::Paid;
    c.remark = remark;
    // This only fills the field; the booking checks the tender's own amounts when a combined
    // payment is set.
    c.tendered = p.amountDue;
    c.combined = t;
    return BookCheckout(db, p, c);
}
