/*
 * Builds open or booked bills for tests by running the program's own opening, goods and checkout
 * steps instead of writing rows directly. Book first runs OpenWithLines, then prepares and books
 * the bill it left open on the court. The two share the fixed clock, which decides the times
 * recorded.
 */
#include "checkedoutbills.h"
#include "checkout/prebill.h"
#include "data/clock.h"
#include "frontdesk/billlines.h"
#include "frontdesk/opencourt.h"
#include "settings/courtsetup.h"
#include "settings/goods.h"

namespace CheckedOutBills {
namespace {
QString S(const char *s) { return QString::fromUtf8(s); }
const QString kCourtType = QStringLiteral("标准场");
}

void EnsureCourt(Database &db, const QString &courtNo)
{
    if (CourtSetup::FindCourt(db, courtNo))
        return;
    if (!CourtSetup::CourtTypeNames(db).contains(kCourtType))
        CourtSetup::SaveCourtType(db, true, 0, kCourtType, {});
    CourtSetup::AddCourt(db, courtNo, kCourtType, QString());
}

QString OpenWithLines(Database &db, const Checkout &c)
{
    // Without an explicit opening time the court opens an hour before the checkout. If c.at is not
    // set, the clock is left alone and openedAt is ignored.
    if (c.at.isValid())
        Clock::setFixed(c.openedAt.isValid() ? c.openedAt : c.at.addSecs(-3600));
    EnsureCourt(db, c.courtNo);
    OpeningRequest open;
    open.courts = {{c.courtNo, kCourtType}};
    open.mainCourt = c.courtNo;
    open.memberNo = c.memberNo;
    open.deposit = c.deposit;
    const QString billNo = OpenCourts(db, open).billNo;
    if (!c.courtFee.isZero())
        AddGoodsLine(db, billNo, c.courtNo, S("abc123"), BillText::kCourtFee, c.courtFee, 1, BillText::kFixedPrice);
    for (const GoodsLine &g : c.goods) {
        // An item already in the goods list keeps its settings; the bill line still uses the name
        // and price given here.
        if (!Goods::Item(db, g.itemCode)) {
            Goods::ItemInput in;
            in.code = g.itemCode;
            in.name = g.itemName;
            in.category = S("基础类");
            in.billingMode = Goods::kPresetPrice;
            in.unitPrice = g.unitPrice;
            in.stockTracked = g.stockTracked;
            Goods::SaveItem(db, true, in);
        }
        AddGoodsLine(db, billNo, c.courtNo, g.itemCode, g.itemName, g.unitPrice, g.quantity, BillText::kFixedPrice);
    }
    // Moved on only after the lines are entered, and left fixed for the caller.
    if (c.at.isValid())
        Clock::setFixed(c.at);
    return billNo;
}

Booked Book(Database &db, const Checkout &c)
{
    OpenWithLines(db, c);
    Booked b;
    b.prepared = PrepareCheckout(db, c.courtNo, CheckoutVariant::WholeBill,
                                 [](const QString &, const QString &) { return true; });
    CashierChoice choice;
    choice.state = c.state;
    choice.remark = c.remark;
    // Tendering exactly the amount due leaves no change.
    choice.tendered = b.prepared.amountDue;
    b.result = BookCheckout(db, b.prepared, choice);
    return b;
}

}   // namespace CheckedOutBills
