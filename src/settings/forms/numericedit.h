#pragma once
// Key filters of the numeric fields of the settings dialogs: counts take
// digits, amounts and rates digits and "."; backspace always passes. A field
// with a default takes it when the focus leaves it empty.
#include <QString>

class QLineEdit;

enum class NumericKind { Digits, Decimal };
void SetNumericInput(QLineEdit *edit, NumericKind kind, const QString &defaultWhenEmpty = {});
// the field's text, or its default when empty (what a save stores)
QString NumericText(const QLineEdit *edit, const QString &defaultWhenEmpty);
