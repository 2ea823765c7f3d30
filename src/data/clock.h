#pragma once
// The one source of "now" and "today". Tests fix it; the program uses the
// system clock at whole seconds.
#include <QDateTime>

namespace Clock {
QDateTime now();
QDate today();
void setFixed(const QDateTime &t);   // tests: freeze the clock
void advance(qint64 seconds);        // tests: move a fixed clock on
void useSystem();
}

// "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "HH:mm:ss"
QString fmtDateTime(const QDateTime &t);
QString fmtDate(const QDate &d);
QString fmtTime(const QTime &t);
QDateTime parseDateTime(const QString &text);   // invalid when not in the stored form

// Typed texts, taken exactly as typed. A date is "yyyy-MM-dd" with a
// four-digit year and two-digit month and day naming a real day; a time is
// "HH:mm:ss", two digits each, a time of day. Anything else (a half-typed
// field, "2026-02-30", "25:61:00") is an invalid value, never another day.
QDate parseTypedDate(const QString &text);
QTime parseTypedTime(const QString &text);
// the conversion messages, "'2026-02-30' 不是有效的日期！"
QString notADateMessage(const QString &text);
QString notATimeMessage(const QString &text);
