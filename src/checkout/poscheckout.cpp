/*
 * Books a counter sale from its work lines into a checkout bill, bill lines, stock and member
 * records. The checks on lines and tender come first; the writes then share one transaction, so a
 * card that falls short undoes bill, lines and stock together. Notifications go out after the
 * commit.
 */
#include "checkout/poscheckout.h"
#include "checkout/countersale.h"
#include "data/clock.h"
#include "data/dailynumber.h"
#include "data/decimal.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/session.h"
#include "frontdesk/billwriter.h"
#include "frontdesk/membercheck.h"
#include "goods/stock.h"
#include "members/memberrecord.h"
#include "members/memberspend.h"

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }
}

CounterSaleResult BookCounterSale(Database &db, const CounterSaleRequest &rq)
{
    CounterSaleResult result;
    result.lines = SaleLines(db);
    if (result.lines.isEmpty())
        throw SilentAbort();
    result.total = SaleTotal(db);
    // Applies to card sales too: the caller has to pass a tender of at least the total even though
    // the card is charged the total.
    if (rq.tendered < result.total)
        throw Refusal(kTenderShort, MsgIcon::Exclamation, PosTenderedField);

    const QString memberNo = rq.memberNo.trimmed();
    result.hasMember = !memberNo.isEmpty() && memberNo != kWalkInGuest;
    result.memberNo = result.hasMember ? memberNo : kNoneText;
    result.memberName = rq.memberName == kWalkInGuest ? kNoneText : rq.memberName;
    // A card payment without a member number is booked as cash.
    const bool byCard = rq.payByCard && result.hasMember;
    // One clock reading serves the number's date and the times on bill and lines, so a sale around
    // midnight cannot mix two days.
    const QDateTime now = Clock::now();
    result.time = fmtDateTime(now);

    Transaction tx(db);
    result.billNo = IssueDailyNumber(db, DailySeries::Sale, now.date());

    CheckoutBillRow bill;
    bill.billNo = result.billNo;
    bill.courtNo = kCounterSaleCourt;
    bill.consumeAmount = result.total;
    // what the card pays was taken in cash at its recharge: as at the court,
    // it is no new takings, and the card's column holds it
    bill.paidAmount = byCard ? Money() : result.total;
    bill.payMethod = byCard ? kStoredValueCard : s("现金");
    bill.cash = byCard ? Money() : result.total;
    // For a total of 80 with 100 tendered, a card sale stores paid 0, cash 0, stored value 80; a
    // cash sale stores 80, 80, 0. The tender itself is not stored.
    bill.storedValue = byCard ? result.total : Money();
    bill.payTime = result.time;
    bill.enterTime = result.time;
    bill.cashier = Session::operatorName();
    bill.memberNo = result.memberNo;
    bill.memberName = result.memberName;
    InsertCheckoutBill(db, bill);

    const RowSet &lines = result.lines;
    for (int i = 0; i < lines.size(); ++i) {
        CheckoutBillLineRow line;
        line.billNo = result.billNo;
        line.courtNo = kCounterSaleCourt;
        line.itemCode = lines.text(i, s("项目编码"));
        line.itemName = lines.text(i, s("项目名称"));
        line.unitPrice = lines.money(i, s("单价"));
        line.discountRate = Rate::fromStored(lines.value(i, s("打折比例")));
        line.quantity = Quantity::fromStored(lines.value(i, s("数量")));
        line.dueAmount = lines.money(i, s("金额"));
        line.consumeTime = result.time;
        line.endTime = result.time;
        line.enteredBy = lines.text(i, s("记帐人"));
        InsertCheckoutBillLine(db, line);
        TakeSoldStock(db, line.itemCode, line.quantity);
    }

    if (result.hasMember) {
        AddMemberSpend(db, memberNo, result.total);
        if (byCard) {
            try {
                ChargeStoredValue(db, memberNo, result.total);
            } catch (const StoredValueShort &) {
                throw Refusal(kCardBalanceShort, MsgIcon::Exclamation);
            }
        }
        // Read after the spend and the charge, so the balance returned is what remains on the
        // card.
        if (const auto m = FindMember(db, memberNo)) {
            result.phone = m->phone;
            result.balance = m->balance;
        }
    }
    tx.commit();
    Notify().stockChanged(QString());
    if (result.hasMember)
        Notify().membersChanged(memberNo);
    return result;
}
