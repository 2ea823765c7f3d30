/*
 * Fixes the shared income and expense entry dialog to FinanceKind::Expense and titles it.
 */
#include "finance/forms/tfyszform.h"
#include "ui/formregistry.h"

VARNEL_REGISTER_FORM(TfyszForm);

TfyszForm::TfyszForm() : FinanceEntryDialog(FinanceKind::Expense)
{
    setObjectName(QStringLiteral("fyszForm"));
    setWindowTitle(QStringLiteral("增加费用"));
}
