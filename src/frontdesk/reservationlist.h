#pragma once
// The reservation list: every reservation, live and cancelled, in arrival
// order, and the filters the list window lays over the rows it read.
#include "data/database.h"

#include <QDateTime>
#include <QString>

// Every "预订包间" row, all columns in table order, ordered by arrival.
RowSet LoadReservationList(Database &db);

struct ReservationFilter {
    enum Kind {
        None,
        Search,
        Arrival
    };
    Kind kind = None;
    QString text;         // Search: part of the court number or the guest name
    QDateTime from, to;   // Arrival: both ends inclusive

    static ReservationFilter none() { return {}; }
    // an empty text removes the filter
    static ReservationFilter search(const QString &text);
    static ReservationFilter arrivingOn(const QDate &day);   // 00:00:00 to 23:59:59
    static ReservationFilter arrivingBetween(const QDateTime &from, const QDateTime &to);
};

// The rows of `all` the filter lets through, in their order.
RowSet FilterReservations(const RowSet &all, const ReservationFilter &filter);

// What the printed list "宾客预订信息表" shows: the filtered rows and the
// count label.
struct ReservationReport {
    RowSet rows;
    QString countLabel;   // "记录数：" + rows
};
ReservationReport BuildReservationReport(const RowSet &shownRows);
