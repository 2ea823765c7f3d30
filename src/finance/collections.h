#pragma once
// Collections by cashier "按收银员查询收款": every checkout bill paid in a
// period (all settlement states), narrowed to one cashier and one means of
// payment.
#include "data/database.h"
#include "data/keyedrows.h"
#include "data/period.h"

#include <QStringList>

namespace Queries {

inline const QString kAllCashiers = QStringLiteral("所有收银员");
inline const QString kAllPayMethods = QStringLiteral("所有方式");

// "所有收银员" and then every operator, the super user too, in table order.
QStringList CashierChoices(Database &db);
// "所有方式", "现金", "信用卡", "储值卡", "代金券", "联合".
const QStringList &PayMethodChoices();

// Every column of the bills whose pay time lies in the period (both ends
// included), oldest first, by their keys.
KeyedRows CollectionRows(Database &db, const QueryPeriod &period);

// The same bills narrowed in SQL to the cashier and the means, compared as
// FilterCollections compares them (exactly, as values); an empty cashier or
// means keeps every bill.
KeyedRows CollectionRows(Database &db, const QueryPeriod &period, const QString &cashier, const QString &payMethod);

// The bills taken by the cashier and paid by the means, compared as values;
// an empty cashier or means (the lists' first choice, "所有…") keeps every bill.
RowSet FilterCollections(const RowSet &bills, const QString &cashier, const QString &payMethod);

}   // namespace Queries
