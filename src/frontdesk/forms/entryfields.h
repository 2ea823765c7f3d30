#pragma once
// The date and time fields of the reservation windows: a date field with a
// drop-down calendar shown "yyyy-MM-dd" and a masked time edit "HH:mm:ss"
// (ui/datefield.h).
#include <QDateTime>
#include <QString>

class DateField;
class QLineEdit;

DateField *MakeDateEdit(const QString &objectName);
QLineEdit *MakeTimeEdit(const QString &objectName);
void ShowDateTime(DateField *date, QLineEdit *time, const QDateTime &t);
// the two texts joined, as typed; one that does not convert throws a Refusal
QDateTime ReadDateTime(const DateField *date, const QLineEdit *time);
