#pragma once
#include "frontdesk/billlines.h"

#include <QWidget>

// The consumption slip "消费单据" over the rows of "新增消费".
class TxfdjreportForm : public QWidget {
    Q_OBJECT
public:
    TxfdjreportForm();
    // Takes the slip's data and shows it in the print preview.
    void Preview(const ConsumptionSlip &slip);
    ConsumptionSlip lastSlip;
    int previews = 0;
};
