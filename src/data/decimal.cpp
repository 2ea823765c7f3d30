/*
 * Does fixed-point arithmetic on counts of 1/10000, widening products to 128 bits so that no digit
 * is lost before rounding. The operations on Money build an exact integer, pass it once through
 * RoundHalfEven128 and narrow it back to 64 bits with a range check. Results in cents are
 * multiplied by Money::Cent to return to Money's own units.
 */
#include "data/decimal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
using i128 = __int128;

qint64 fitting(i128 v)
{
    if (v > i128(std::numeric_limits<qint64>::max()) || v < i128(std::numeric_limits<qint64>::min()))
        throwNumberOverflow();
    return qint64(v);
}
}

__int128 RoundHalfEven128(__int128 value, __int128 unit)
{
    // C++ division truncates toward zero, so a negative remainder is moved into 0..unit-1 and the
    // quotient lowered to the floor. For -25 over 10, q goes from -2 to -3 and r from -5 to 5; the
    // tie then lifts odd -3 to even -2.
    __int128 q = value / unit;
    __int128 r = value % unit;
    if (r < 0) {
        r += unit;
        --q;
    }
    const __int128 twice = 2 * r;
    if (twice > unit || (twice == unit && (q % 2 != 0)))
        ++q;
    return q;
}

std::optional<Fixed4> Fixed4::parse(const QString &text)
{
    if (const auto units = parseUnits4(text, MaxWholeDigits))
        return fromRaw(*units);
    return std::nullopt;
}

Fixed4 Fixed4::fromStored(const QVariant &v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            return fromRaw(Money::mul(v.toLongLong(), Scale));
        case QMetaType::Double: {
            const double units = std::nearbyint(v.toDouble() * double(Scale));
            // The upper bound is 2^63 itself, tested with >=, because the largest qint64 has no
            // exact double. The check must precede the cast, which is undefined for values out of
            // range.
            if (!std::isfinite(units) || units >= 9223372036854775808.0 || units < -9223372036854775808.0)
                throwNumberOverflow();
            return fromRaw(qint64(units));
        }
        default:
            if (v.toString().trimmed().isEmpty())
                return {};
            // Stored text may have 14 whole digits where typed text has 9; scaled by 10000 that
            // still fits in 64 bits.
            if (const auto units = parseUnits4(v.toString(), 14))
                return fromRaw(*units);
            throwNumberOverflow();
    }
}

QString Fixed4::toFixed(int decimals) const
{
    decimals = std::clamp(decimals, 0, 4);
    qint64 unit = 1;
    for (int k = decimals; k < 4; ++k)
        unit *= 10;
    const qint64 scaled = roundHalfEven(m_raw, unit);
    // The sign is taken after rounding, so -0.001 at two decimals gives "0.00" and not "-0.00".
    const bool neg = scaled < 0;
    // Negating as unsigned also works for the lowest qint64, whose positive value does not fit in
    // the signed type.
    const quint64 a = neg ? quint64(0) - quint64(scaled) : quint64(scaled);
    quint64 div = 1;
    for (int k = 0; k < decimals; ++k)
        div *= 10;
    QString s = (neg ? QStringLiteral("-") : QString()) + QString::number(a / div);
    // Zero padding keeps the places: 105 hundredths become "1.05", not "1.5".
    if (decimals > 0)
        s += QLatin1Char('.') + QStringLiteral("%1").arg(a % div, decimals, 10, QLatin1Char('0'));
    return s;
}

Money operator*(Money amount, Fixed4 factor)
{
    return Money::fromRaw(fitting(RoundHalfEven128(i128(amount.raw()) * factor.raw(), Fixed4::Scale)));
}

Money Money::timesRoundedToCents(const Fixed4 &factor) const
{
    // the exact product, in 1/10000 of a unit, rounded once to cents
    const i128 product = i128(m_raw) * factor.raw();
    // Rounding to 1/10000 first could change the cent: 0.0003 x 16.6667 is 0.00500001, which gives
    // 0.01 here but 0.00 if first cut to 0.0050.
    const i128 cents = RoundHalfEven128(product, i128(Fixed4::Scale) * Cent);
    return fromRaw(fitting(cents * Cent));
}

Money ProductRoundedToCents(Money amount, Fixed4 a, Fixed4 b)
{
    // units of 1/10000 yuan x 1/10000 x 1/10000: a cent is Scale^2 x Cent of them
    const i128 product = i128(amount.raw()) * a.raw() * b.raw();
    const i128 cents = RoundHalfEven128(product, i128(Fixed4::Scale) * Fixed4::Scale * Money::Cent);
    return Money::fromRaw(fitting(cents * Money::Cent));
}

Money ProductSum::roundedToCents() const
{
    const i128 cents = RoundHalfEven128(m_exact, i128(Fixed4::Scale) * Money::Cent);
    return Money::fromRaw(fitting(cents * Money::Cent));
}

Money DifferenceRoundedToCents(Money amount, Money unitAmount, Fixed4 factor)
{
    // The amount is scaled by 10000 to match the product's unit of 1/10^8 before subtracting.
    const i128 exact = i128(amount.raw()) * Fixed4::Scale - i128(unitAmount.raw()) * factor.raw();
    const i128 cents = RoundHalfEven128(exact, i128(Fixed4::Scale) * Money::Cent);
    return Money::fromRaw(fitting(cents * Money::Cent));
}

Money QuotientRoundedToCents(Money amount, Fixed4 divisor)
{
    if (divisor.isZero())
        throwNumberOverflow();
    // amount.raw / 10^4 yuan over divisor.raw / 10^4: in cents
    // amount.raw * 10^4 / (divisor.raw * 10^2)
    i128 num = i128(amount.raw()) * Fixed4::Scale;
    i128 den = i128(divisor.raw()) * Money::Cent;
    // RoundHalfEven128 needs a positive unit, so the sign moves to the numerator, leaving the
    // quotient unchanged.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return Money::fromRaw(fitting(RoundHalfEven128(num, den) * Money::Cent));
}
