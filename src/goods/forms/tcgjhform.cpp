/*
 * Fixes the kind to purchase; SupplierDocForm brings the remaining behaviour.
 */
#include "goods/forms/tcgjhform.h"
#include "ui/formregistry.h"

VARNEL_REGISTER_FORM(TcgjhForm);

TcgjhForm::TcgjhForm() : SupplierDocForm(DocumentKind::Purchase) { setObjectName(QStringLiteral("cgjhForm")); }
