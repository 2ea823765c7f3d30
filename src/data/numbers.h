#pragma once
// Numbers typed into the settings fields. A text that does not read as a
// number (two points, letters, "nan"), a rate or count of 10^9 or more and an
// amount of more than ten digits before the point throw a Refusal with the
// conversion message; nothing is saved after it.
#include "data/decimal.h"

#include <QString>

namespace Numbers {
// "不是有效的打折比例，如：0.8为\r八折，打折比例不能大于1！"
extern const QString kRateAboveOne;
// "'<text>'不是有效的数值！"
QString NotANumberText(const QString &text);

// A decimal number with at most four decimals; empty text gives emptyValue.
Fixed4 ParseNumber(const QString &text, Fixed4 emptyValue = 0);
// A discount rate (a fraction, 0.8 = 20 % off); no bounds are applied here.
Rate ParseRate(const QString &text, Rate emptyValue = 1);
bool RateAboveOne(Rate rate);
// An amount of money; empty text gives 0. Decimals beyond the fourth are
// rounded to the nearest unit, halves to even.
Money ParseAmount(const QString &text);
// A whole count (digits); empty text gives emptyValue.
qint64 ParseCount(const QString &text, qint64 emptyValue = 0);

// The shortest decimal text of a stored number: 10, 1.2, 0.875.
QString ShortestText(Fixed4 value);
QString ShortestText(Money amount);
}
