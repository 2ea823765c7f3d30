#pragma once
// The date and time fields of the reservation windows: a date edit with a
// drop-down calendar shown "yyyy-MM-dd" and a masked time edit "HH:mm:ss".
#include <QDateTime>
#include <QString>

class QDateEdit;
class QLineEdit;

QDateEdit *MakeDateEdit(const QString &objectName);
QLineEdit *MakeTimeEdit(const QString &objectName);
void ShowDateTime(QDateEdit *date, QLineEdit *time, const QDateTime &t);
// the two texts joined; one that does not convert throws UserError
QDateTime ReadDateTime(const QDateEdit *date, const QLineEdit *time);
