#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "修改登记": adds to the deposit of a court's open bill and replaces its note.
class TxgdjForm : public QDialog {
    Q_OBJECT
public:
    TxgdjForm();
    QLabel *Label1;
    QLineEdit *CurrencyEdit1;   // 已交押金 (read only)
    QLineEdit *CurrencyEdit2;   // 续交押金
    QLineEdit *Edit1;           // 备注信息
    QPushButton *BitBtn1, *BitBtn2;

    void Prepare(const QString &courtNo);
    void BitBtn1Click();
};

void OpenAmendmentFor(const QString &courtNo);
