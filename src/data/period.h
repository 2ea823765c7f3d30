#pragma once
// The time range of a query or roll-up: typed in a start date and time and an
// end date and time box, both ends included, compared with the stored
// "yyyy-MM-dd HH:mm:ss" texts.
#include <QDate>
#include <QString>

struct QueryPeriod {
    QString from;   // "yyyy-MM-dd HH:mm:ss"
    QString to;
};

// Field numbers of QueryPeriodFromTyped's refusals, mapped by each window to
// its own boxes.
enum QueryPeriodField {
    PeriodFromDateField = 0,
    PeriodFromTimeField = 1,
    PeriodToDateField = 2,
    PeriodToTimeField = 3
};

inline const QString kBadPeriodStart = QStringLiteral("起始时间不是有效的日期时间！");
inline const QString kBadPeriodEnd = QStringLiteral("终止时间不是有效的日期时间！");

// The range typed in the four boxes. A start whose date or time is not one is
// refused with kBadPeriodStart, an end likewise with kBadPeriodEnd, before
// anything is read.
QueryPeriod QueryPeriodFromTyped(const QString &fromDate, const QString &fromTime, const QString &toDate,
                                 const QString &toTime);
// The range given as two date-time texts ("yyyy-MM-dd HH:mm:ss"), or two dates
// ("yyyy-MM-dd"; the end date then covers its whole day).
QueryPeriod QueryPeriodFromTexts(const QString &from, const QString &to);
// A day from "00:00:00" to "23:59:59".
QueryPeriod QueryDayPeriod(const QDate &day);
// "起始 至 终止" as the printed lists show a range.
QString QueryPeriodText(const QueryPeriod &period);
