#include "frontdesk/forms/txfdjreportform.h"
#include "ui/formregistry.h"

VARNEL_REGISTER_FORM(TxfdjreportForm);

TxfdjreportForm::TxfdjreportForm()
{
    setObjectName(QStringLiteral("xfdjreportForm"));
    setWindowTitle(QStringLiteral("消费单据"));
}

void TxfdjreportForm::Preview(const ConsumptionSlip &slip)
{
    // the banded layout goes to the print preview once the report layer lays it out
    lastSlip = slip;
    ++previews;
}
