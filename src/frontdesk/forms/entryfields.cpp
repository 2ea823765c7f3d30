/*
 * Builds the date and time fields of an entry window and converts between such a pair and one
 * QDateTime.
 */
#include "frontdesk/forms/entryfields.h"
#include "data/clock.h"
#include "frontdesk/reservations.h"
#include "ui/datefield.h"

#include <QLineEdit>

DateField *MakeDateEdit(const QString &objectName)
{
    auto *e = new DateField;
    e->setObjectName(objectName);
    return e;
}

QLineEdit *MakeTimeEdit(const QString &objectName) { return MakeTimeField(objectName); }

void ShowDateTime(DateField *date, QLineEdit *time, const QDateTime &t)
{
    date->setDate(t.date());
    time->setText(fmtTime(t.time()));
}

QDateTime ReadDateTime(const DateField *date, const QLineEdit *time)
{
    // Passes on the texts, not a converted date, so a mistyped entry reaches the conversion.
    return JoinEntryDateTime(date->text(), time->text());
}
