#pragma once
// A field that shows a default text again when it loses the focus empty
// (a quantity "0", a rate "1").
#include <QString>

class QLineEdit;

void ShowTextWhenLeftEmpty(QLineEdit *field, const QString &text);
