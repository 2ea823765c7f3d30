#pragma once
#include "data/money.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The POS checkout "POS结账": takes the payment of the counter sale and books
// it, then shows the receipt, sends the member's notice and resets the
// counter sale for the next one.
class TposjzForm : public QDialog {
    Q_OBJECT
public:
    TposjzForm();
    void FormCreate();

    // Filled by the counter sale's "开始结账": the number shown, the total in
    // the three amount labels and the tendered box (locked when paid by card),
    // change 0.
    void Prepare(const QString &saleNo, Money total, bool payByCard, const QString &memberNo,
                 const QString &memberName);

    QLabel *Label8;             // 流水号
    QLabel *Label9;             // 消费金额
    QLabel *Label10;            // 应收金额
    QLabel *Label11;            // 实收金额
    QLabel *Label12;            // 找零
    QLineEdit *CurrencyEdit1;   // 宾客支付
    QCheckBox *CheckBox1;       // 打印结账单
    QPushButton *BitBtn1;       // 确定结账
    QPushButton *BitBtn2;       // 取消退出

    bool FPayByCard = false;
    QString FMemberNo;
    QString FMemberName;

public Q_SLOTS:
    void CurrencyEdit1Change();
    void BitBtn1Click();

private:
    Money FTotal;
};
