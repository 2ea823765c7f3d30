#pragma once
// Numbers typed into the settings fields. A text that does not read as a
// number (two points, letters) throws a Refusal with the conversion message;
// nothing is saved after it.
#include "data/money.h"

#include <QString>

namespace Numbers {
// "不是有效的打折比例，如：0.8为\r八折，打折比例不能大于1！"
extern const QString kRateAboveOne;

// A decimal number; empty text gives emptyValue.
double ParseNumber(const QString &text, double emptyValue = 0);
// A discount rate (a fraction, 0.8 = 20 % off); no bounds are applied here.
double ParseRate(const QString &text, double emptyValue = 1);
bool RateAboveOne(double rate);
// An amount of money; empty text gives 0.
Money ParseAmount(const QString &text);
// A whole count (digits); empty text gives emptyValue.
qint64 ParseCount(const QString &text, qint64 emptyValue = 0);

// The shortest decimal text of a stored number: 10, 1.2, 0.875.
QString ShortestText(double value);
QString ShortestText(Money amount);
}
