/*
 * Builds the shared supplier document window for the Return kind.
 */
#include "goods/forms/tcgthform.h"
#include "ui/formregistry.h"

VARNEL_REGISTER_FORM(TcgthForm);

TcgthForm::TcgthForm() : SupplierDocForm(DocumentKind::Return) { setObjectName(QStringLiteral("cgthForm")); }
