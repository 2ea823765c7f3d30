/*
 * Loads the reservations once and narrows them in memory, so a changed filter needs no new query.
 * The rows of LoadReservationList pass through FilterReservations under a filter built by the
 * factory functions, and BuildReservationReport counts whatever rows it is handed. Row order is
 * set by the load alone and kept from there on.
 */
#include "frontdesk/reservationlist.h"
#include "data/clock.h"

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }
}

RowSet LoadReservationList(Database &db) { return db.query(s("select * from [预订包间] order by [预抵时间], rowid")); }

ReservationFilter ReservationFilter::search(const QString &text)
{
    ReservationFilter f;
    // An empty text leaves kind at None, so FilterReservations hands back every row.
    if (!text.isEmpty()) {
        f.kind = Search;
        f.text = text;
    }
    return f;
}

ReservationFilter ReservationFilter::arrivingOn(const QDate &day)
{
    return arrivingBetween(QDateTime(day, QTime(0, 0, 0)), QDateTime(day, QTime(23, 59, 59)));
}

ReservationFilter ReservationFilter::arrivingBetween(const QDateTime &from, const QDateTime &to)
{
    ReservationFilter f;
    f.kind = Arrival;
    f.from = from;
    f.to = to;
    return f;
}

RowSet FilterReservations(const RowSet &all, const ReservationFilter &filter)
{
    if (filter.kind == ReservationFilter::None)
        return all;
    RowSet out;
    out.columns = all.columns;
    // Arrivals are compared as text, which works only while the stored form sorts in time order,
    // as fmtDateTime's must too.
    const QString from = fmtDateTime(filter.from), to = fmtDateTime(filter.to);
    for (int i = 0; i < all.size(); ++i) {
        bool keep = false;
        if (filter.kind == ReservationFilter::Search) {
            keep = all.text(i, s("场地编号")).contains(filter.text, Qt::CaseInsensitive)
                || all.text(i, s("宾客姓名")).contains(filter.text, Qt::CaseInsensitive);
        } else {
            const QString a = all.text(i, s("预抵时间"));
            // A row without an arrival time is dropped here.
            keep = !a.isEmpty() && a >= from && a <= to;
        }
        if (keep)
            out.rows << all.rows.at(i);
    }
    return out;
}

ReservationReport BuildReservationReport(const RowSet &shownRows)
{
    ReservationReport r;
    r.rows = shownRows;
    r.countLabel = s("记录数：") + QString::number(shownRows.size());
    return r;
}
