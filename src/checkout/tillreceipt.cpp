/*
 * Gathers what a till receipt shows from the prepared checkout, the caller's arguments and the
 * database, which supplies the company details and the work lines. The work table must still hold
 * the bill when the receipt is built. The card line is made beforehand, after a booking by
 * BookedCardLine, and passed in as finished text.
 */
#include "checkout/tillreceipt.h"
#include "checkout/worktables.h"
#include "data/clock.h"
#include "data/session.h"
#include "members/memberrecord.h"
#include "settings/companyinfo.h"

QString TillReceiptCardLine(const QString &cardType, Money balance)
{
    if (cardType == kDiscountCard)
        return {};
    if (cardType == kStoredValueCard)
        return QStringLiteral("卡内余额：") + balance.toString();
    // A card type that is neither of the two above lands here. Its balance is a number of uses
    // carried in a Money, so the raw units are turned into text rather than an amount.
    return QStringLiteral("剩余次数：") + shortestUnitsText(balance.raw());
}

TillReceipt CheckoutTillReceipt(Database &db, const PreparedCheckout &checkout, const QString &checkoutNo,
                                Money collected, const QString &cardLine)
{
    const CompanyInfo company = ReadCompanyInfo(db);
    TillReceipt r;
    r.companyName = company.name;
    r.phone = company.phone;
    r.address = company.address;
    r.time = Clock::now().toString(QStringLiteral("yy-MM-dd HH:mm"));
    r.checkoutNo = checkoutNo;
    r.cashier = Session::operatorName();
    r.memberCaption = checkout.memberCaption();
    r.gross = checkout.gross;
    r.deposit = checkout.deposit;
    r.totalDiscount = checkout.totalDiscount;
    r.collected = collected;
    r.cardLine = cardLine;
    for (const CheckoutWorkLine &l : CheckoutWorkLines(db))
        r.lines.push_back({l.courtNo, l.itemName, l.amount, l.partnerName});
    return r;
}

QString BookedCardLine(const PreparedCheckout &checkout, const CheckoutResult &booked)
{
    return checkout.member && !booked.memberCardType.isNull()
        ? TillReceiptCardLine(booked.memberCardType, booked.memberBalance)
        : QString();
}
