#pragma once
#include "goods/forms/stockdocform.h"

// The purchase window "采购进货" (kind "进货"): supplier, warehouse, date, the draft
// lines, the running total and the amount paid now, employee and remark.
class TcgjhForm : public SupplierDocForm {
    Q_OBJECT
public:
    TcgjhForm();
};
