#pragma once
// A day of checked-out bills for the cost analysis and the goods sales
// statistics, booked through the front desk and checkout rules: a line
// entered the evening before and settled in the day, a whole-venue discount,
// two goods whose names differ only in case, a bill booked free of charge with a
// return and a gift.
#include "analysisgoods.h"
#include "checkout/checkedoutbills.h"
#include "checkout/prebill.h"
#include "frontdesk/billlines.h"
#include "frontdesk/returns.h"
#include "settings/checkoutsettings.h"

namespace AnalysisBills {
using namespace AnalysisGoods;

inline const QDate kDay(2026, 12, 26);
inline QDateTime At(const char *time) { return QDateTime::fromString(S(time), S("yyyy-MM-dd HH:mm:ss")); }

inline void WholeVenueRate(Database &db, const char *rate)
{
    CheckoutSettingsInput in;
    in.wholeVenueDiscountOn = S(rate) != S("1");
    in.wholeVenueRate = S(rate);
    in.consumeDiscountRate = S("1");
    SaveCheckoutSettings(db, in);
}

inline CheckedOutBills::GoodsLine Goods(const char *code, const char *name, const char *price, const char *quantity)
{
    return {S(code), S(name), M(price), Q(quantity), false};
}

// The court's open bill with its lines; `change` works on the lines' ids
// (a return, a gift) before the bill is prepared and booked at `at`.
inline void BookBill(Database &db, CheckedOutBills::Checkout c,
                     const std::function<void(const QList<qint64> &lineIds)> &change = {})
{
    const QString billNo = CheckedOutBills::OpenWithLines(db, c);
    if (change) {
        QList<qint64> ids;
        const RowSet lines =
            db.query(S("select [编号] from [顾客消费] where [帐单号]=:b order by rowid"), {{S("b"), billNo}});
        for (int r = 0; r < lines.size(); ++r)
            ids << lines.integer(r, S("编号"));
        change(ids);
    }
    const PreparedCheckout prepared = PrepareCheckout(db, c.courtNo, CheckoutVariant::WholeBill,
                                                      [](const QString &, const QString &) { return true; });
    CashierChoice choice;
    choice.state = c.state;
    choice.tendered = prepared.amountDue;
    BookCheckout(db, prepared, choice);
}

// The goods and the day's bills (the lines entered at the times shown):
//   the evening before 23:00  矿泉水 5 x 10.00 (settled at 00:30)
//   09:00  场租费 30.00 and 矿泉水 3 x 10.00, whole venue at 0.8
//   14:00  矿泉水 1 x 10.00, Cola 1 x 3.00, COLA 2 x 3.00
//   16:00  矿泉水 2 x 10.00 and 毛巾租用 1 x 0.50, booked free of charge; at 16:30
//          one 矿泉水 returned and the 毛巾租用 given away
//   the next day 00:00  矿泉水 1 x 10.00
inline void BookTheDay(Database &db)
{
    AddItem(db, {"G01", "矿泉水", "饮料", "5", "0", true});
    AddItem(db, {"G02", "毛巾租用", "服务", "0.5", "0", false});
    AddItem(db, {"G03", "Cola", "饮料", "1.25", "0", true});
    AddItem(db, {"G04", "COLA", "饮料", "1.25", "0", true});
    using CheckedOutBills::Checkout;
    Checkout evening;
    evening.courtNo = S("A1");
    evening.goods = {Goods("G01", "矿泉水", "10", "5")};
    evening.openedAt = At("2026-12-25 23:00:00");
    evening.at = At("2026-12-26 00:30:00");
    BookBill(db, evening);

    WholeVenueRate(db, "0.8");
    Checkout morning;
    morning.courtNo = S("A2");
    morning.courtFee = M("30");
    morning.goods = {Goods("G01", "矿泉水", "10", "3")};
    morning.openedAt = At("2026-12-26 09:00:00");
    morning.at = At("2026-12-26 10:00:00");
    BookBill(db, morning);
    WholeVenueRate(db, "1");

    Checkout afternoon;
    afternoon.courtNo = S("A3");
    afternoon.goods = {Goods("G01", "矿泉水", "10", "1"), Goods("G03", "Cola", "3", "1"),
                       Goods("G04", "COLA", "3", "2")};
    afternoon.openedAt = At("2026-12-26 14:00:00");
    afternoon.at = At("2026-12-26 15:00:00");
    BookBill(db, afternoon);

    Checkout free;
    free.courtNo = S("A4");
    free.goods = {Goods("G01", "矿泉水", "10", "2"), Goods("G02", "毛巾租用", "0.5", "1")};
    free.openedAt = At("2026-12-26 16:00:00");
    free.at = At("2026-12-26 17:00:00");
    free.state = CheckoutState::Free;
    BookBill(db, free, [&](const QList<qint64> &ids) {
        Clock::setFixed(At("2026-12-26 16:30:00"));
        ReturnLine(db, ids.at(0), S("1"));
        GiveLineAway(db, *ReadBillLine(db, ids.at(1)));
        Clock::setFixed(free.at);
    });

    Checkout next;
    next.courtNo = S("A1");
    next.goods = {Goods("G01", "矿泉水", "10", "1")};
    next.openedAt = At("2026-12-27 00:00:00");
    next.at = At("2026-12-27 00:10:00");
    BookBill(db, next);
}
}
