#pragma once
// Exact money: a count of 1/10000 yuan. Every amount the program stores,
// sums or compares goes through this type; cents are rounded half to even.
#include <QMetaType>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

class Money {
public:
    static constexpr qint64 Scale = 10000;   // units per yuan
    static constexpr qint64 Cent = 100;      // units per cent

    constexpr Money() = default;
    static constexpr Money fromRaw(qint64 raw) { Money m; m.m_raw = raw; return m; }
    static constexpr Money fromYuan(qint64 yuan) { return fromRaw(yuan * Scale); }
    static constexpr Money fromCents(qint64 cents) { return fromRaw(cents * Cent); }
    // A double amount in yuan, taken to the nearest unit (half to even).
    static Money fromDouble(double yuan);
    // Decimal text such as "12.5", "-3", "0.0001"; nullopt when it is not a number
    // or has more than four decimals.
    static std::optional<Money> parse(const QString &text);

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / double(Scale); }
    bool isZero() const { return m_raw == 0; }

    Money roundedToCents() const;        // half to even
    Money truncatedToYuan() const;       // towards zero
    // quantity x this, rounded to cents half to even (line amounts)
    Money timesRoundedToCents(double factor) const;

    // "0.00": rounded to cents, half to even
    QString toString() const;

    constexpr Money operator+(Money o) const { return fromRaw(m_raw + o.m_raw); }
    constexpr Money operator-(Money o) const { return fromRaw(m_raw - o.m_raw); }
    constexpr Money operator-() const { return fromRaw(-m_raw); }
    constexpr Money operator*(qint64 n) const { return fromRaw(m_raw * n); }
    Money &operator+=(Money o) { m_raw += o.m_raw; return *this; }
    Money &operator-=(Money o) { m_raw -= o.m_raw; return *this; }
    constexpr auto operator<=>(const Money &) const = default;

private:
    qint64 m_raw = 0;
};
Q_DECLARE_METATYPE(Money)

// Integer division of value by unit with the remainder rounded half to even.
qint64 roundHalfEven(qint64 value, qint64 unit);
// A double rounded to the nearest integer, halves to even (std::nearbyint).
double roundHalfEvenDouble(double x);
// Round(x * 100) / 100 with halves to even, for amounts computed in doubles.
Money roundYuanToCents(double yuan);
// The one "0.00" text of an amount.
QString fmtMoney(Money m);
