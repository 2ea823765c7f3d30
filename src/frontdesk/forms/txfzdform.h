#pragma once
#include "frontdesk/billlines.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// "消费转单": moves one line to another occupied court's bill.
class TxfzdForm : public QDialog {
    Q_OBJECT
public:
    TxfzdForm();
    QComboBox *ComboBox1;   // 目标场地
    QLabel *Label5, *Label6, *Label7;
    QPushButton *BitBtn1, *BitBtn2;

    QString FSourceBillNo;
    qint64 FLineId = 0;

    void Prepare(const QString &sourceBillNo, const BillLine &line);
    void BitBtn1Click();
};
