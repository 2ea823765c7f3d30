/*
 * Builds the two text bounds of a query range from four typed boxes, two texts or a single day.
 * Typed boxes and texts first pass through parseTypedDate and parseTypedTime, and a part that
 * fails throws a Refusal carrying the field number for the window.
 */
#include "data/period.h"

#include "data/clock.h"
#include "data/errors.h"

namespace {
bool validDateTime(const QString &date, const QString &time)
{
    return parseTypedDate(date).isValid() && parseTypedTime(time).isValid();
}

// "yyyy-MM-dd HH:mm:ss" split into its date and time; a bare date takes `dayTime`.
bool splitDateTime(const QString &text, const QString &dayTime, QString &date, QString &time)
{
    const QString t = text.trimmed();
    // Ten characters are taken as a bare date, which dayTime completes; 19 with a space at index
    // 10 are split into date and time. Any other shape fails before parsing.
    if (t.size() == 10) {
        date = t;
        time = dayTime;
    } else if (t.size() == 19 && t.at(10) == QLatin1Char(' ')) {
        date = t.left(10);
        time = t.mid(11);
    } else {
        return false;
    }
    return validDateTime(date, time);
}
}

QueryPeriod QueryPeriodFromTyped(const QString &fromDate, const QString &fromTime, const QString &toDate,
                                 const QString &toTime)
{
    // The boxes are checked in field order and the first bad one throws, so with several wrong the
    // earliest is reported.
    if (!parseTypedDate(fromDate).isValid())
        throw Refusal(kBadPeriodStart, MsgIcon::Exclamation, PeriodFromDateField);
    if (!parseTypedTime(fromTime).isValid())
        throw Refusal(kBadPeriodStart, MsgIcon::Exclamation, PeriodFromTimeField);
    if (!parseTypedDate(toDate).isValid())
        throw Refusal(kBadPeriodEnd, MsgIcon::Exclamation, PeriodToDateField);
    if (!parseTypedTime(toTime).isValid())
        throw Refusal(kBadPeriodEnd, MsgIcon::Exclamation, PeriodToTimeField);
    return {fromDate + QLatin1Char(' ') + fromTime, toDate + QLatin1Char(' ') + toTime};
}

QueryPeriod QueryPeriodFromTexts(const QString &from, const QString &to)
{
    QString fd, ft, td, tt;
    // splitDateTime answers only yes or no, so a bad time is also reported under the date field.
    if (!splitDateTime(from, QStringLiteral("00:00:00"), fd, ft))
        throw Refusal(kBadPeriodStart, MsgIcon::Exclamation, PeriodFromDateField);
    if (!splitDateTime(to, QStringLiteral("23:59:59"), td, tt))
        throw Refusal(kBadPeriodEnd, MsgIcon::Exclamation, PeriodToDateField);
    return {fd + QLatin1Char(' ') + ft, td + QLatin1Char(' ') + tt};
}

QueryPeriod QueryDayPeriod(const QDate &day)
{
    return {fmtDate(day) + QStringLiteral(" 00:00:00"), fmtDate(day) + QStringLiteral(" 23:59:59")};
}

QString QueryPeriodText(const QueryPeriod &period) { return period.from + QStringLiteral(" 至 ") + period.to; }
