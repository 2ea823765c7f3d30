/*
 * Supplies the current time and converts dates and times to and from text. A fixed time, once set,
 * replaces the system clock in now() and so in today(), until useSystem() clears it. The text
 * forms are padded with zeros and start with the largest unit, so their alphabetical order is
 * their order in time, which the queries on stored times rely on.
 */
#include "data/clock.h"

#include <QRegularExpression>

#include <optional>

namespace {
std::optional<QDateTime> g_fixed;
}

QDateTime Clock::now()
{
    QDateTime t = g_fixed ? *g_fixed : QDateTime::currentDateTime();
    // Drops the milliseconds, of a fixed time too, so a value survives the trip through
    // fmtDateTime and parseDateTime unchanged.
    t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return t;
}

QDate Clock::today() { return now().date(); }

void Clock::setFixed(const QDateTime &t) { g_fixed = t; }

void Clock::advance(qint64 seconds)
{
    // Without a fixed time this does nothing.
    if (g_fixed)
        g_fixed = g_fixed->addSecs(seconds);
}

void Clock::useSystem() { g_fixed.reset(); }

QString fmtDateTime(const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
QString fmtDate(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
QString fmtTime(const QTime &t) { return t.toString(QStringLiteral("HH:mm:ss")); }

QDateTime parseDateTime(const QString &text)
{
    const QString s = text.trimmed();
    // The longest form is tried first. A text without seconds gets second 0, a bare date gets
    // midnight, and if no form fits, the invalid value is returned.
    QDateTime t = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        t = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!t.isValid()) {
        const QDate d = QDate::fromString(s, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            t = QDateTime(d, QTime(0, 0));
    }
    return t;
}

QDate parseTypedDate(const QString &text)
{
    // The pattern settles the shape and fromString then rejects days that do not exist.
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (!form.match(text).hasMatch())
        return {};
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

QTime parseTypedTime(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{2}:[0-9]{2}:[0-9]{2}$"));
    if (!form.match(text).hasMatch())
        return {};
    return QTime::fromString(text, QStringLiteral("HH:mm:ss"));
}

QString notADateMessage(const QString &text) { return QStringLiteral("'%1' 不是有效的日期！").arg(text); }
QString notATimeMessage(const QString &text) { return QStringLiteral("'%1' 不是有效的时间！").arg(text); }
