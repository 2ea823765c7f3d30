/*
 * Keeps the latest transfer slip handed to Preview and counts the calls, in a plain titled widget.
 */
#include "frontdesk/forms/txfzdreportform.h"
#include "ui/formregistry.h"

VARNEL_REGISTER_FORM(TxfzdreportForm);

TxfzdreportForm::TxfzdreportForm()
{
    setObjectName(QStringLiteral("xfzdreportForm"));
    setWindowTitle(QStringLiteral("消费转单"));
}

void TxfzdreportForm::Preview(const TransferSlip &slip)
{
    lastSlip = slip;
    ++previews;
}
