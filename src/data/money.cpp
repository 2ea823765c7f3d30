#include "data/money.h"

#include <cfenv>
#include <cmath>

qint64 roundHalfEven(qint64 value, qint64 unit)
{
    qint64 q = value / unit;
    qint64 r = value % unit;
    if (r < 0) { r += unit; --q; }           // floor division
    const qint64 twice = 2 * r;
    if (twice > unit || (twice == unit && (q % 2 != 0)))
        ++q;
    return q;
}

double roundHalfEvenDouble(double x)
{
    // the default rounding mode of the FPU is to nearest, ties to even
    return std::nearbyint(x);
}

Money Money::fromDouble(double yuan)
{
    return fromRaw(qint64(roundHalfEvenDouble(yuan * double(Scale))));
}

std::optional<Money> Money::parse(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    int i = 0;
    bool neg = false;
    if (t[0] == u'-' || t[0] == u'+') { neg = t[0] == u'-'; ++i; }
    qint64 whole = 0, frac = 0;
    int fracDigits = 0, wholeDigits = 0;
    bool dot = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.') {
            if (dot) return std::nullopt;
            dot = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int d = c.unicode() - u'0';
        if (!dot) {
            if (++wholeDigits > 14) return std::nullopt;
            whole = whole * 10 + d;
        } else {
            if (++fracDigits > 4) {
                if (d != 0) return std::nullopt;   // "1.23450" is fine, "1.23456" is not
                --fracDigits;
                continue;
            }
            frac = frac * 10 + d;
        }
    }
    if (wholeDigits == 0 && fracDigits == 0)
        return std::nullopt;
    for (int k = fracDigits; k < 4; ++k)
        frac *= 10;
    const qint64 raw = whole * Scale + frac;
    return fromRaw(neg ? -raw : raw);
}

Money Money::roundedToCents() const
{
    return fromRaw(roundHalfEven(m_raw, Cent) * Cent);
}

Money Money::truncatedToYuan() const
{
    return fromRaw((m_raw / Scale) * Scale);
}

Money Money::timesRoundedToCents(double factor) const
{
    // exact product in units first (kills binary noise such as 0.1*3), then cents
    const long double units = (long double)m_raw * (long double)factor;
    const qint64 nearestUnit = qint64(std::nearbyint(double(units)));
    return fromRaw(roundHalfEven(nearestUnit, Cent) * Cent);
}

QString Money::toString() const
{
    const qint64 cents = roundHalfEven(m_raw, Cent);
    const qint64 a = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

Money roundYuanToCents(double yuan)
{
    // nearest unit first, then half to even on the exact unit count
    return Money::fromDouble(yuan).roundedToCents();
}

QString fmtMoney(Money m) { return m.toString(); }
