#pragma once
#include "frontdesk/billlines.h"

#include <QDialog>

class QLineEdit;
class QLabel;
class QPushButton;

// "退单窗口": takes back part or all of a line.
class TgktcForm : public QDialog {
    Q_OBJECT
public:
    TgktcForm();
    QLineEdit *Edit1;   // 退单数量
    QLabel *Label3;     // 可退数量
    QPushButton *BitBtn1, *BitBtn2;

    QString FBillNo, FCourtNo, FItemCode, FItemName, FPartner, FBillingMode;
    Money FUnitPrice;
    Quantity FReturnableQty;
    qint64 FLineId = 0;

    void Prepare(const QString &billNo, const BillLine &line, Quantity returnable);
    void BitBtn1Click();
};
