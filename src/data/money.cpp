/*
 * Converts between text, doubles and the integer count of 1/10000 yuan, and rounds that count.
 * Parsing works on digits alone and never passes through a double. Cent rounding goes through
 * roundHalfEven, for both values and display text, so a shown amount agrees with its rounded
 * value.
 */
#include "data/money.h"

#include <cfenv>
#include <cmath>

// Unit must be positive. Flooring first makes the remainder non-negative, so one tie test serves
// both signs: with unit 100, 250 gives 2, 350 gives 4, and -250 floors to -3 with remainder 50,
// then goes up to the even -2.
qint64 roundHalfEven(qint64 value, qint64 unit)
{
    qint64 q = value / unit;
    qint64 r = value % unit;
    if (r < 0) {
        r += unit;
        --q;
    }   // floor division
    const qint64 twice = 2 * r;
    if (twice > unit || (twice == unit && (q % 2 != 0)))
        ++q;
    return q;
}

NumberOverflow::NumberOverflow() : Refusal(kNumberOverflowText) {}

void throwNumberOverflow() { throw NumberOverflow(); }

Money Money::fromDouble(double yuan)
{
    // the default rounding mode of the FPU is to nearest, ties to even
    const double units = std::nearbyint(yuan * double(Scale));
    // 2^63 is exactly representable; anything at or beyond it does not fit
    if (!std::isfinite(units) || units >= 9223372036854775808.0 || units < -9223372036854775808.0)
        throwNumberOverflow();
    // The cast is defined only for values in range, so the check above must come first; -2^63
    // itself still fits.
    return fromRaw(qint64(units));
}

std::optional<qint64> parseUnits4(const QString &text, int maxWholeDigits)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    int i = 0;
    bool neg = false;
    if (t[0] == u'-' || t[0] == u'+') {
        neg = t[0] == u'-';
        ++i;
    }
    qint64 whole = 0, frac = 0;
    int fracDigits = 0, wholeDigits = 0, significant = 0;
    bool dot = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.') {
            if (dot)
                return std::nullopt;
            dot = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int d = c.unicode() - u'0';
        if (!dot) {
            ++wholeDigits;
            // Leading zeros do not count towards the limit, so "000123" has three digits.
            if (significant > 0 || d != 0)
                ++significant;
            if (significant > maxWholeDigits)
                return std::nullopt;
            whole = whole * 10 + d;
        } else {
            if (++fracDigits > 4) {
                if (d != 0)
                    return std::nullopt;   // "1.23450" is fine, "1.23456" is not
                // Held at four, so further zeros may follow without end and the padding below adds
                // nothing.
                --fracDigits;
                continue;
            }
            frac = frac * 10 + d;
        }
    }
    // Refuses a lone sign or point, while "5." and ".5" pass.
    if (wholeDigits == 0 && fracDigits == 0)
        return std::nullopt;
    // Scales the decimals to four places: "12.5" has frac 5, which becomes 5000, giving 125000
    // units.
    for (int k = fracDigits; k < 4; ++k)
        frac *= 10;
    const qint64 units = whole * Money::Scale + frac;   // at most 18 digits: fits
    return neg ? -units : units;
}

QString shortestUnitsText(qint64 units)
{
    const bool neg = units < 0;
    // the magnitude as unsigned, so that the most negative count has one too
    const quint64 a = neg ? quint64(0) - quint64(units) : quint64(units);
    const quint64 whole = a / quint64(Money::Scale);
    const quint64 frac = a % quint64(Money::Scale);
    QString s = (neg ? QStringLiteral("-") : QString()) + QString::number(whole);
    if (frac == 0)
        return s;
    // Padding keeps the leading zeros: 5 units give "0005" and so "0.0005". As frac is not zero,
    // the chopping stops at a digit.
    QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
    while (f.endsWith(QLatin1Char('0')))
        f.chop(1);
    return s + QLatin1Char('.') + f;
}

std::optional<Money> Money::parse(const QString &text)
{
    if (const auto units = parseUnits4(text, MaxTypedWholeDigits))
        return fromRaw(*units);
    return std::nullopt;
}

// The multiplication is checked because rounding up near the limit can leave the range.
Money Money::roundedToCents() const { return fromRaw(mul(roundHalfEven(m_raw, Cent), Cent)); }

Money Money::truncatedToYuan() const { return fromRaw((m_raw / Scale) * Scale); }

QString Money::toString() const
{
    // The sign is taken after rounding, so -40 units show as "0.00", not "-0.00".
    const qint64 cents = roundHalfEven(m_raw, Cent);
    const qint64 a = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

QString fmtMoney(Money m) { return m.toString(); }
