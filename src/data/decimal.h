#pragma once
// Exact quantities and rates: a count of 1/10000, the same grid as Money's
// units. Stored in the REAL columns the tables give them and read back to the
// nearest 1/10000, so a stored file stays as it was. Typed values have at most
// four decimals and a magnitude below 10^9; products with Money are exact and
// a result that does not fit throws NumberOverflow.
#include "data/money.h"

#include <QVariant>
#include <ostream>

class Fixed4 {
public:
    static constexpr qint64 Scale = 10000;
    // typed values stay below 10^9 in magnitude
    static constexpr int MaxWholeDigits = 9;

    constexpr Fixed4() = default;
    // whole numbers: 0, 1, 3
    constexpr Fixed4(int whole) : m_raw(qint64(whole) * Scale) {}
    // a binary fraction never becomes a quantity or rate by accident (0.5
    // would silently turn into 0 through int)
    Fixed4(double) = delete;
    Fixed4(float) = delete;
    Fixed4(long double) = delete;
    static constexpr Fixed4 fromRaw(qint64 raw)
    {
        Fixed4 f;
        f.m_raw = raw;
        return f;
    }
    // "1.5", "-2", ".25"; nullopt beyond four decimals, at 10^9 or more, and
    // for anything that is not a plain decimal ("nan", "inf", "1e3")
    static std::optional<Fixed4> parse(const QString &text);
    // A stored value: null is 0, a REAL is taken to the nearest 1/10000 (half
    // to even), a text is parsed; a value that does not fit throws NumberOverflow.
    static Fixed4 fromStored(const QVariant &v);

    // the value bound into a REAL column
    QVariant stored() const { return QVariant(double(m_raw) / double(Scale)); }
    constexpr qint64 raw() const { return m_raw; }
    bool isZero() const { return m_raw == 0; }

    // the shortest text: "3", "0.5", "-1.25"
    QString toString() const { return shortestUnitsText(m_raw); }
    // with a fixed number of decimals (0..4), rounded half to even: "2.00"
    QString toFixed(int decimals) const;

    constexpr Fixed4 operator+(Fixed4 o) const { return fromRaw(Money::add(m_raw, o.m_raw)); }
    constexpr Fixed4 operator-(Fixed4 o) const { return fromRaw(Money::sub(m_raw, o.m_raw)); }
    constexpr Fixed4 operator-() const { return fromRaw(Money::sub(0, m_raw)); }
    Fixed4 &operator+=(Fixed4 o) { return *this = *this + o; }
    Fixed4 &operator-=(Fixed4 o) { return *this = *this - o; }
    constexpr auto operator<=>(const Fixed4 &) const = default;

    friend void PrintTo(const Fixed4 &f, std::ostream *os) { *os << f.toString().toStdString(); }

private:
    qint64 m_raw = 0;
};

using Quantity = Fixed4;   // counts of goods and services, hours
using Rate = Fixed4;       // discount rates (0.8 = 20 % off), commission rates

// amount x factor to the nearest unit of 1/10000 yuan, halves to even
Money operator*(Money amount, Fixed4 factor);
inline Money operator*(Fixed4 factor, Money amount) { return amount * factor; }

// value / unit on 128 bits, the remainder rounded half to even (unit > 0):
// the one rounding of the exact products below and of the commissions
__int128 RoundHalfEven128(__int128 value, __int128 unit);
// amount x a x b, exact, rounded once to cents half to even (a line: the
// unit price times the quantity times the unrounded discount rate)
Money ProductRoundedToCents(Money amount, Fixed4 a, Fixed4 b);
// amount - unitAmount x factor, exact, rounded once to cents half to even
// (a margin: the amount sold less its cost)
Money DifferenceRoundedToCents(Money amount, Money unitAmount, Fixed4 factor);
// A sum of amount x factor products kept exact (in 1/10^8 yuan) and rounded
// once to cents at the end: a cost is the sum of quantity x unit cost, never
// a sum of products each rounded first.
class ProductSum {
public:
    void add(Money amount, Fixed4 factor) { m_exact += __int128(amount.raw()) * factor.raw(); }
    // the same sum from the raw units: amount in 1/10000 yuan, factor in 1/10000
    void addRaw(qint64 amountRaw, qint64 factorRaw) { m_exact += __int128(amountRaw) * factorRaw; }
    Money roundedToCents() const;

private:
    __int128 m_exact = 0;
};

// amount / divisor, exact, rounded once to cents half to even (an average
// price); a zero divisor throws NumberOverflow, so callers decide first
Money QuotientRoundedToCents(Money amount, Fixed4 divisor);
