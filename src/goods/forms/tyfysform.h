#pragma once
#include "goods/documentpayment.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The settlement dialog "应付应收": a payment to the supplier of a purchase
// (FSettleMode 1, caption "应付帐款") or a receipt for a return (FSettleMode 2,
// caption "应收账款"), added to the document on "确定".
class TyfysForm : public QDialog {
    Q_OBJECT
public:
    TyfysForm();
    void FormCreate();

    // Shows the document's number and open amount for the kind, the amount 0;
    // true when "确定" added the amount.
    bool Settle(const StockDocumentHeader &header, Settlement kind);

    QLabel *Label1;             // 货单编号：
    QLabel *Label4;             // the number
    QLabel *Label2;             // 应付帐款： / 应收帐款：
    QLabel *Label5;             // the open amount
    QLabel *Label3;             // 本次付款： / 本次收款：
    QLineEdit *CurrencyEdit1;   // the amount of this payment
    QPushButton *BitBtn1;       // 确定
    QPushButton *BitBtn2;       // 取消

    int FSettleMode = 0;

public Q_SLOTS:
    void BitBtn1Click();
};
