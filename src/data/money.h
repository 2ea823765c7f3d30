#pragma once
// Exact money: a count of 1/10000 yuan. Every amount the program stores,
// sums or compares goes through this type; cents are rounded half to even.
#include "data/errors.h"

#include <QMetaType>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

class Fixed4;

// A sum, difference or product of exact numbers that does not fit: refused
// with one text, before anything is written.
class NumberOverflow : public Refusal {
public:
    NumberOverflow();
};
inline const QString kNumberOverflowText = QStringLiteral("数值超出范围，无法计算！");
[[noreturn]] void throwNumberOverflow();

// Decimal text with at most four decimals (further zeros allowed) and at most
// maxWholeDigits significant digits before the point, as a count of 1/10000;
// nullopt for anything else ("nan", "inf", "1e5", "1.2.3"). The one parser of
// Money, Quantity and Rate.
std::optional<qint64> parseUnits4(const QString &text, int maxWholeDigits);
// The shortest decimal text of a count of 1/10000: "10", "1.2", "-0.875".
QString shortestUnitsText(qint64 units);

class Money {
public:
    static constexpr qint64 Scale = 10000;   // units per yuan
    static constexpr qint64 Cent = 100;      // units per cent

    // A typed amount has at most this many digits before the point.
    static constexpr int MaxTypedWholeDigits = 10;

    constexpr Money() = default;
    static constexpr Money fromRaw(qint64 raw)
    {
        Money m;
        m.m_raw = raw;
        return m;
    }
    static constexpr Money fromYuan(qint64 yuan) { return fromRaw(mul(yuan, Scale)); }
    static constexpr Money fromCents(qint64 cents) { return fromRaw(mul(cents, Cent)); }
    // A double amount in yuan, taken to the nearest unit (half to even); a
    // value that is not finite or does not fit throws NumberOverflow.
    static Money fromDouble(double yuan);
    // Decimal text such as "12.5", "-3", "0.0001"; nullopt when it is not a number,
    // has more than four decimals or more than ten digits before the point.
    static std::optional<Money> parse(const QString &text);

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / double(Scale); }
    bool isZero() const { return m_raw == 0; }

    Money roundedToCents() const;    // half to even
    Money truncatedToYuan() const;   // towards zero
    // factor x this, exact, rounded to cents half to even (line amounts);
    // a product that does not fit throws NumberOverflow (data/decimal.h)
    Money timesRoundedToCents(const Fixed4 &factor) const;

    // "0.00": rounded to cents, half to even
    QString toString() const;

    // checked: a result that does not fit throws NumberOverflow, never wraps
    constexpr Money operator+(Money o) const { return fromRaw(add(m_raw, o.m_raw)); }
    constexpr Money operator-(Money o) const { return fromRaw(sub(m_raw, o.m_raw)); }
    constexpr Money operator-() const { return fromRaw(sub(0, m_raw)); }
    constexpr Money operator*(qint64 n) const { return fromRaw(mul(m_raw, n)); }
    Money &operator+=(Money o) { return *this = *this + o; }
    Money &operator-=(Money o) { return *this = *this - o; }
    constexpr auto operator<=>(const Money &) const = default;

    static constexpr qint64 add(qint64 a, qint64 b)
    {
        qint64 r = 0;
        if (__builtin_add_overflow(a, b, &r))
            throwNumberOverflow();
        return r;
    }
    static constexpr qint64 sub(qint64 a, qint64 b)
    {
        qint64 r = 0;
        if (__builtin_sub_overflow(a, b, &r))
            throwNumberOverflow();
        return r;
    }
    static constexpr qint64 mul(qint64 a, qint64 b)
    {
        qint64 r = 0;
        if (__builtin_mul_overflow(a, b, &r))
            throwNumberOverflow();
        return r;
    }

private:
    qint64 m_raw = 0;
};
Q_DECLARE_METATYPE(Money)

// Integer division of value by unit with the remainder rounded half to even.
qint64 roundHalfEven(qint64 value, qint64 unit);
// The one "0.00" text of an amount.
QString fmtMoney(Money m);
