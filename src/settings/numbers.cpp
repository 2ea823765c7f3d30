/*
 * Turns typed text into numbers, amounts and counts, and numbers back into their shortest text.
 * Outer spaces are ignored and empty text yields a default, while unreadable text ends in a
 * Refusal that quotes the input as typed.
 */
#include "settings/numbers.h"
#include "data/errors.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {
[[noreturn]] void notANumber(const QString &text)
{
    throw Refusal(QStringLiteral("'%1'不是有效的数值！").arg(text));
}
}

const QString Numbers::kRateAboveOne = QStringLiteral("不是有效的打折比例，如：0.8为\r八折，打折比例不能大于1！");

double Numbers::ParseNumber(const QString &text, double emptyValue)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return emptyValue;
    bool ok = false;
    // The C locale makes the decimal sign a point whatever the system settings are. The finite
    // test also turns away "inf" and "nan".
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        notANumber(text);
    return v;
}

double Numbers::ParseRate(const QString &text, double emptyValue) { return ParseNumber(text, emptyValue); }

bool Numbers::RateAboveOne(double rate) { return rate > 1; }

Money Numbers::ParseAmount(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Money();
    // The exact parse is tried first, so an amount that fits never passes through a double.
    if (const auto m = Money::parse(t))
        return *m;
    // more decimals than a stored amount keeps: to the nearest unit
    const double v = ParseNumber(t);
    if (std::fabs(v) > 1e14)
        notANumber(text);
    return Money::fromDouble(v);
}

qint64 Numbers::ParseCount(const QString &text, qint64 emptyValue)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return emptyValue;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    // The result is 64 bits wide but limited to the range of int, so callers can narrow it without
    // loss.
    if (!ok || v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        notANumber(text);
    return v;
}

QString Numbers::ShortestText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString Numbers::ShortestText(Money amount)
{
    const qint64 raw = amount.raw();
    const qint64 whole = raw / Money::Scale;
    qint64 frac = std::llabs(raw % Money::Scale);
    // Integer division drops the sign when the whole part is 0. With a scale of 10000, raw -5000
    // gives whole 0 and fraction 5000, so the minus is added by hand and the result is "-0.5".
    QString s = (raw < 0 && whole == 0 ? QStringLiteral("-") : QString()) + QString::number(whole);
    if (frac == 0)
        return s;
    // Padding keeps leading zeros: a fraction of 50 becomes "0050" and then "005".
    QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
    while (f.endsWith(QLatin1Char('0')))
        f.chop(1);
    return s + QLatin1Char('.') + f;
}
