#pragma once
// The arrival of reserved guests: when a reserved court is opened, its live
// reservations are offered in the work table "选择预订宾客"; the reservations
// of the guests ticked as arrived are deleted. No court state changes here.
#include "data/database.h"

// Empties the pick and refills it with the live reservations of the court
// (that court type and number), by arrival, all unticked.
void LoadReservedGuests(Database &db, const QString &courtTypeName, const QString &courtNo);

// The pick's rows in table order: 选中要开单的宾客, 宾客姓名, 预抵时间, 联系电话,
// 编号, then the row's key 行号.
RowSet ReservedGuestPicks(Database &db);

// Ticks or unticks one row of the pick (its 行号) and saves it at once.
void ToggleReservedGuest(Database &db, qint64 pickRow);

// Deletes the reservations of the ticked rows, as one unit; returns how many.
int DeleteArrivedReservations(Database &db);
