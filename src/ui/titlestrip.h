#pragma once
// The title strip above a list window's grid: a money-green panel (tag 99,
// so the skin leaves its colour) with its caption centred.
#include <QString>

class QLabel;

QLabel *TitleStrip(const QString &caption, const QString &objectName);
