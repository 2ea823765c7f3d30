#pragma once
#include "frontdesk/transfer.h"

#include <QWidget>

// The transfer slip "顾客转单" (caption "消费转单").
class TxfzdreportForm : public QWidget {
    Q_OBJECT
public:
    TxfzdreportForm();
    void Preview(const TransferSlip &slip);
    TransferSlip lastSlip;
    int previews = 0;
};
