#pragma once
// "增加费用": an expense entry (stored negated); see tsrszform.h.
#include "finance/forms/tsrszform.h"

class TfyszForm : public FinanceEntryDialog {
    Q_OBJECT
public:
    TfyszForm();
};
