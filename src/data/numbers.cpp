/*
 * Turns the text of a settings field into a number, rate, count or amount, and formats stored
 * numbers back to text. Each parser trims its text, returns early on an empty one, and sends what
 * it cannot read to notANumber, which throws with the text as typed, spaces included. Only
 * ParseAmount has a second try: roundedToUnit takes over when Money::parse rejects the text.
 */
#include "data/numbers.h"
#include "data/errors.h"

#include <limits>

namespace {
[[noreturn]] void notANumber(const QString &text) { throw Refusal(Numbers::NotANumberText(text)); }

// "1.23456": the first four decimals and the rest, rounded half to even on
// the magnitude; nullopt when the text is not such a number
std::optional<Money> roundedToUnit(const QString &text)
{
    const QString t = text.trimmed();
    const int dot = t.indexOf(QLatin1Char('.'));
    // With four decimals or fewer, Money::parse failed for another reason, so rounding cannot
    // help.
    if (dot < 0 || t.size() - dot - 1 <= 4)
        return std::nullopt;
    const QString rest = t.mid(dot + 5);
    for (const QChar c : rest)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const auto head = Money::parse(t.left(dot + 5));
    if (!head)
        return std::nullopt;
    const QChar first = rest[0];
    bool up = first > u'5';
    // On a leading 5, any later non-zero digit means more than half; an exact half goes up only
    // from an odd unit: 1.23455 gives 1.2346, 1.23445 stays at 1.2344.
    if (first == u'5') {
        bool more = false;
        for (int i = 1; i < rest.size(); ++i)
            more = more || rest[i] != u'0';
        up = more || (head->raw() % 2 != 0);
    }
    if (!up)
        return head;
    // The sign comes from the text because the head of -0.00006 is zero and has lost it; the
    // result must be -0.0001.
    const bool neg = t.startsWith(QLatin1Char('-'));
    const Money rounded = *head + Money::fromRaw(neg ? -1 : 1);
    // 9999999999.99995 would round past the ten digits a typed amount has
    if (Money::parse(shortestUnitsText(rounded.raw())))
        return rounded;
    return std::nullopt;
}
}

const QString Numbers::kRateAboveOne = QStringLiteral("不是有效的打折比例，如：0.8为\r八折，打折比例不能大于1！");

QString Numbers::NotANumberText(const QString &text) { return QStringLiteral("'%1'不是有效的数值！").arg(text); }

Fixed4 Numbers::ParseNumber(const QString &text, Fixed4 emptyValue)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return emptyValue;
    const auto v = Fixed4::parse(t);
    if (!v)
        notANumber(text);
    return *v;
}

Rate Numbers::ParseRate(const QString &text, Rate emptyValue) { return ParseNumber(text, emptyValue); }

bool Numbers::RateAboveOne(Rate rate) { return rate > 1; }

Money Numbers::ParseAmount(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Money();
    if (const auto m = Money::parse(t))
        return *m;
    // more decimals than a stored amount keeps: to the nearest unit
    if (const auto m = roundedToUnit(t))
        return *m;
    notANumber(text);
}

qint64 Numbers::ParseCount(const QString &text, qint64 emptyValue)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return emptyValue;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    // The bounds are those of int although the result is 64 bits wide: 2147483647 passes,
    // 2147483648 is refused.
    if (!ok || v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        notANumber(text);
    return v;
}

QString Numbers::ShortestText(Fixed4 value) { return value.toString(); }

QString Numbers::ShortestText(Money amount) { return shortestUnitsText(amount.raw()); }
