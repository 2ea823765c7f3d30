/*
 * Builds a day's numbers from a prefix, the date and a sequence one above the highest stored
 * number. Peeking reads that highest number; issuing peeks and then writes the result to the
 * series' counter table, where the next call finds it. Open bills have no such table: their
 * highest number is read from the bills themselves, so a number counts as used once the caller has
 * stored its bill.
 */
#include "data/dailynumber.h"
#include "data/clock.h"
#include "data/errors.h"

namespace {
// Doubles as the zero-based position of the sequence: in "KD202405010007" the first ten characters
// are the head and "0007" starts at index 10.
constexpr int kHeadLength = 10;   // prefix and yyyymmdd
constexpr int kLastSequence = 9999;

// The day's highest number of a series, empty when there is none.
QString highestOfDay(Database &db, DailySeries series, const QDate &day)
{
    const QString date = fmtDate(day);
    // An open bill is found by its entry time, which holds date and time as text, so the day is
    // cut out between its first and its last second.
    if (series == DailySeries::OpenBill)
        return db
            .scalar(QStringLiteral("select max([帐单号]) from [顾客开单] where [进场时间]>=:ks and [进场时间]<=:js"),
                    {{QStringLiteral("ks"), date + QStringLiteral(" 00:00:00")},
                     {QStringLiteral("js"), date + QStringLiteral(" 23:59:59")}})
            .toString();
    // max compares text, which gives the highest number because one day's numbers share head and
    // length: "...0009" sorts before "...0010". A table name cannot be a bound parameter, so it is
    // put into the statement from the fixed names of DailyCounterTable.
    return db
        .scalar(QStringLiteral("select max([单据号]) from [%1] where [开单日期]=:rq").arg(DailyCounterTable(series)),
                {{QStringLiteral("rq"), date}})
        .toString();
}

// The counter row of an issued number; each statement names its table, so
// the write reads as one of that table (DailyCounterTable names the same).
QString counterInsert(DailySeries series)
{
    switch (series) {
        // IssueDailyNumber does not ask for this series, so the empty text below is not run as a
        // statement.
        case DailySeries::OpenBill:
            break;
        case DailySeries::Checkout:
            return QStringLiteral("insert into [结帐单号] ([开单日期],[单据号]) values (:rq,:dh)");
        case DailySeries::Sale:
            return QStringLiteral("insert into [销售单号] ([开单日期],[单据号]) values (:rq,:dh)");
        case DailySeries::Purchase:
            return QStringLiteral("insert into [进货单号] ([开单日期],[单据号]) values (:rq,:dh)");
        case DailySeries::Return:
            return QStringLiteral("insert into [退货单号] ([开单日期],[单据号]) values (:rq,:dh)");
        case DailySeries::Transfer:
            return QStringLiteral("insert into [调拨单号] ([开单日期],[单据号]) values (:rq,:dh)");
        case DailySeries::LossGain:
            return QStringLiteral("insert into [损溢单号] ([开单日期],[单据号]) values (:rq,:dh)");
    }
    return {};
}
}

QString DailyPrefix(DailySeries series)
{
    // The switch has no default, so a compiler that checks enum switches can warn when a new
    // series is missing here.
    switch (series) {
        case DailySeries::OpenBill:
            return QStringLiteral("KD");
        case DailySeries::Checkout:
            return QStringLiteral("ZD");
        case DailySeries::Sale:
            return QStringLiteral("PK");
        case DailySeries::Purchase:
            return QStringLiteral("JH");
        case DailySeries::Return:
            return QStringLiteral("TH");
        case DailySeries::Transfer:
            return QStringLiteral("DB");
        case DailySeries::LossGain:
            return QStringLiteral("SY");
    }
    return {};
}

QString DailyCounterTable(DailySeries series)
{
    switch (series) {
        case DailySeries::OpenBill:
            // highestOfDay has returned by then for the open bills and does not build a query from
            // this empty name.
            return {};
        case DailySeries::Checkout:
            return QStringLiteral("结帐单号");
        case DailySeries::Sale:
            return QStringLiteral("销售单号");
        case DailySeries::Purchase:
            return QStringLiteral("进货单号");
        case DailySeries::Return:
            return QStringLiteral("退货单号");
        case DailySeries::Transfer:
            return QStringLiteral("调拨单号");
        case DailySeries::LossGain:
            return QStringLiteral("损溢单号");
    }
    return {};
}

QString PeekDailyNumber(Database &db, DailySeries series, const QDate &day)
{
    const QString highest = highestOfDay(db, series, day);
    // the four digits behind the head; an empty or unreadable value counts as none
    const int last = highest.mid(kHeadLength, 4).toInt();
    // After 9998 the number 9999 is still given; after 9999 the call is refused. A fifth digit
    // would break both the text comparison in highestOfDay and the reading of four digits above.
    if (last >= kLastSequence)
        throw Refusal(kDailyNumberExhausted);
    // With "ZD202405010007" as the highest, the next is "ZD202405010008". Without one, the empty
    // text reads as 0 and the day starts at 0001.
    return DailyPrefix(series) + day.toString(QStringLiteral("yyyyMMdd"))
        + QStringLiteral("%1").arg(last + 1, 4, 10, QLatin1Char('0'));
}

QString IssueDailyNumber(Database &db, DailySeries series, const QDate &day)
{
    // The number is worked out afresh, so it can differ from one a window showed earlier. Inside
    // an outermost Transaction the write lock is already held, and no other connection can draw
    // the same number before the insert below.
    const QString number = PeekDailyNumber(db, series, day);
    if (series != DailySeries::OpenBill)
        db.exec(counterInsert(series), {{QStringLiteral("rq"), fmtDate(day)}, {QStringLiteral("dh"), number}});
    return number;
}
