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
