/*
 * Lists, filters and totals the bills left on account and prepares one of them for settlement. The
 * filter and the totals work on a row set already read, so they depend on the column aliases set
 * in the list query. Preparation copies the stored bill into a prepared checkout and its lines
 * into the work table, then derives the count-card lines from that table.
 */
#include "checkout/onaccount.h"
#include "checkout/checkoutbooking.h"
#include "checkout/prebill.h"
#include "checkout/worktables.h"
#include "data/rowfilter.h"
#include "data/textmatch.h"
#include "data/utf8.h"
#include "frontdesk/billwriter.h"
#include "members/memberrecord.h"
#include "settings/memberlevels.h"

RowSet OnAccountBills(Database &db)
{
    return db.query(S("select [会员编号],[会员姓名],[帐单号],[场地号],[押金] as [已收押金],[消费金额],[优惠金额],"
                      "[实收金额],[收款时间] as [挂帐日期],[结帐状态] as [结算状态] from [结帐单] "
                      "where [结帐状态]=:gz order by [收款时间],rowid"),
                    {{S("gz"), kOnAccountState}});
}

RowSet FilterOnAccountBills(const RowSet &bills, const QString &typed)
{
    return FilterRows(bills, [&](int i) {
        return ContainsTyped(bills.text(i, S("会员编号")), typed) || ContainsTyped(bills.text(i, S("会员姓名")), typed);
    });
}

RowSet OnAccountBillLines(Database &db, const QString &billNo)
{
    return db.query(S("select * from [结帐清单] where [帐单号]=:zdh order by rowid"), {{S("zdh"), billNo}});
}

OnAccountTotals OnAccountTotalsOf(const RowSet &bills)
{
    OnAccountTotals t;
    t.count = bills.size();
    for (int i = 0; i < bills.size(); ++i) {
        t.deposit += bills.money(i, S("已收押金"));
        t.consumeAmount += bills.money(i, S("消费金额"));
        t.discountAmount += bills.money(i, S("优惠金额"));
        t.paidAmount += bills.money(i, S("实收金额"));
    }
    return t;
}

PreparedCheckout PrepareOnAccountSettlement(Database &db, const QString &billNo)
{
    // The state is read again here, since the caller's list may be older than the bill: one
    // settled in the meantime is refused before a work table is cleared.
    const auto bill = ReadCheckoutBill(db, billNo);
    if (!bill || bill->settlementState != kOnAccountState)
        throw Refusal(kNoLongerOnAccount, MsgIcon::Exclamation);

    PreparedCheckout p;
    p.checkoutNo = bill->billNo;
    p.courtNo = bill->courtNo;
    p.variant = CheckoutVariant::OneCourt;
    p.enterTime = bill->enterTime;
    p.settleOnAccount = true;
    p.gross = bill->consumeAmount;
    p.deposit = bill->deposit;
    p.totalDiscount = bill->discountAmount;
    // Taken from the stored figures without rounding: consumption 100, deposit 30 and discount 10
    // give 60 in all three fields.
    p.amountDueUnrounded = p.amountDue = p.dueLinesTotal = bill->consumeAmount - bill->deposit - bill->discountAmount;
    p.signable = true;
    p.memberBoxOpen = false;

    // the member as far as it is still on file; the caption stays as booked
    p.member = true;
    p.memberNo = bill->memberNo;
    // Without a member row the card type stays empty and the shown rate 1, so payment falls to
    // cash.
    if (const auto m = FindMember(db, bill->memberNo)) {
        p.memberName = m->memberName;
        p.cardType = m->cardType;
        p.levelName = m->levelName;
        p.balance = m->balance;
        p.points = m->points;
        if (const auto level = FindMemberLevel(db, m->levelName))
            p.shownRate = level->goodsRate;
    }
    p.bookedMemberCaption = bill->memberName;
    p.rateText = ShownRateText(p.shownRate);
    p.payment = p.cardType == kStoredValueCard ? PaymentMode::StoredValue : PaymentMode::Cash;

    Transaction tx(db);
    ClearCheckoutWork(db);
    for (const CheckoutBillLineRow &l : ReadCheckoutBillLines(db, billNo)) {
        CheckoutWorkLine w;
        w.courtNo = l.courtNo;
        w.itemCode = l.itemCode;
        w.itemName = l.itemName;
        w.unitPrice = l.unitPrice;
        w.discountRate = l.discountRate;
        w.quantity = l.quantity;
        // Copies the stored due amount instead of price times rate, so the line is not discounted
        // a second time.
        w.amount = l.dueAmount;
        w.partnerName = l.partnerName;
        w.consumeTime = l.consumeTime;
        w.enteredBy = l.enteredBy;
        AppendCheckoutWorkLine(db, w);
    }
    // Cleared whatever the card type, so a discount or stored-value card does not inherit lines
    // from an earlier checkout. The fill below reads the work table and has to follow the loop.
    ClearCountCardCheckoutWork(db);
    if (p.cardType != kDiscountCard && p.cardType != kStoredValueCard) {
        FillCountCardLines(db, p.cardType);
        p.countCardOffered = true;
    }
    tx.commit();
    return p;
}
