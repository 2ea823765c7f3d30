#pragma once
#include "goods/forms/stockdocform.h"

// The purchase-return window "采购退货" (kind "退货"): supplier, warehouse, date, the draft
// lines, the running total and the amount received now, employee and remark.
class TcgthForm : public SupplierDocForm {
    Q_OBJECT
public:
    TcgthForm();
};
