/*
 * Takes a finished reservation report, keeps it in Report and puts its count text into the form's
 * only label, both in one Preview call.
 */
#include "frontdesk/forms/tydbjreportform.h"
#include "ui/formregistry.h"

#include <QLabel>

VARNEL_REGISTER_FORM(TydbjreportForm);

TydbjreportForm::TydbjreportForm()
{
    setObjectName(QStringLiteral("ydbjreportForm"));
    setWindowTitle(QStringLiteral("宾客预订信息表"));
    QRLabel1 = new QLabel(this);
    QRLabel1->setObjectName(QStringLiteral("QRLabel1"));
}

void TydbjreportForm::Preview(const ReservationReport &report)
{
    Report = report;
    QRLabel1->setText(report.countLabel);
}
