#include "frontdesk/forms/entryfields.h"
#include "data/clock.h"
#include "frontdesk/reservations.h"

#include <QDateEdit>
#include <QLineEdit>

QDateEdit *MakeDateEdit(const QString &objectName)
{
    auto *e = new QDateEdit;
    e->setObjectName(objectName);
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return e;
}

QLineEdit *MakeTimeEdit(const QString &objectName)
{
    auto *e = new QLineEdit;
    e->setObjectName(objectName);
    e->setInputMask(QStringLiteral("99:99:99;_"));
    return e;
}

void ShowDateTime(QDateEdit *date, QLineEdit *time, const QDateTime &t)
{
    date->setDate(t.date());
    time->setText(fmtTime(t.time()));
}

QDateTime ReadDateTime(const QDateEdit *date, const QLineEdit *time)
{
    return JoinEntryDateTime(date->text(), time->text());
}
