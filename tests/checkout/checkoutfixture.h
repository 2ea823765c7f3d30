#pragma once
// Checkout settings, goods, schemes and levels stored through the settings
// rules, and work-table lines appended through the checkout's own step, for
// the tests of the discount chain and the checkout totals.
#include "checkout/worktables.h"
#include "fixture.h"
#include "settings/checkoutsettings.h"
#include "settings/discountschemes.h"
#include "settings/goods.h"
#include "settings/memberlevels.h"

#include <functional>

namespace CheckoutSetup {

inline QString S(const char *s) { return QString::fromUtf8(s); }
inline Money Y(const char *text) { return *Money::parse(QString::fromUtf8(text)); }
inline Fixed4 R(const char *text) { return *Fixed4::parse(QString::fromUtf8(text)); }

// The settings page as it stands, changed by `change`, saved.
inline void settings(Database &db, const std::function<void(CheckoutSettingsInput &)> &change)
{
    CheckoutSettingsInput in;
    in.wholeVenueRate = in.consumeDiscountRate = S("1");
    change(in);
    SaveCheckoutSettings(db, in);
}

inline void goods(Database &db, const QString &code, const QString &name, Money price, bool noDiscount = false,
                  bool stockTracked = false)
{
    Goods::ItemInput in;
    in.code = code;
    in.name = name;
    in.category = S("基础类");
    in.billingMode = Goods::kPresetPrice;
    in.unitPrice = price;
    in.noDiscount = noDiscount;
    in.stockTracked = stockTracked;
    Goods::SaveItem(db, true, in);
}

// a scheme from `from` with its (item code, item name, rate) rows
inline void scheme(Database &db, const QString &name, Money from, bool members, bool nonMembers,
                   const QList<std::tuple<QString, QString, QString>> &items)
{
    ClearSchemeWork(db);
    for (const auto &[code, item, rate] : items)
        AddSchemeWorkItem(db, code, item, rate);
    SaveDiscountScheme(db, {name, from, members, nonMembers});
}

inline void level(Database &db, const QString &name, const QString &goodsRate, const QString &courtFeeRate)
{
    SaveMemberLevel(db, {name, S("0"), goodsRate, courtFeeRate, false, 0}, true);
}

// a line as the pre-bill copies it: rate 1, amount price x quantity
inline qint64 workLine(Database &db, const QString &code, const QString &name, Money price, Quantity qty,
                       const QString &court = QStringLiteral("A1"))
{
    CheckoutWorkLine l;
    l.lineId = 0;
    l.courtNo = court;
    l.itemCode = code;
    l.itemName = name;
    l.unitPrice = price;
    l.quantity = qty;
    l.amount = price.timesRoundedToCents(qty);
    l.consumeTime = S("2026-12-21 09:00:00");
    l.enteredBy = S("超级用户");
    return AppendCheckoutWorkLine(db, l);
}

}   // namespace CheckoutSetup
