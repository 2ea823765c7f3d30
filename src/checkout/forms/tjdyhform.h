#pragma once
// The signed-bill discount "签单优惠": an employee takes an amount off the
// current amount due on their own authority, confirmed with their operator
// password, stated as an amount off, a rate or the final amount. Once per
// checkout: the signing is applied to the checkout the cashier holds.
#include "checkout/cashieradjust.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TjdyhForm : public QDialog {
    Q_OBJECT
public:
    TjdyhForm();

    // The opener's filling: every operator, the current one chosen, the
    // fields empty, the amount mode, both results at the checkout's amount due.
    void Prepare(PreparedCheckout &checkout);
    // Fills and shows the window; true when the checkout was signed.
    bool Run(PreparedCheckout &checkout);

    QComboBox *ComboBox1;         // 切换签单员工
    QLineEdit *Edit1;             // 输入密码
    QLineEdit *Edit2;             // 签单优惠说明 (not kept)
    QLabel *Label8;               // 当前顾客消费金额
    QRadioButton *RadioButton1;   // 按金额签单优惠
    QRadioButton *RadioButton2;   // 按折扣签单优惠
    QRadioButton *RadioButton3;   // 直接输入最终金额
    QLabel *Label6;               // the value's caption by mode
    QLineEdit *Edit3;             // the value
    QLabel *Label9;               // 签单优惠后实际金额
    QLabel *Label10;              // 实际优惠
    QLabel *Label11;              // the rate mode's note
    QPushButton *BitBtn1;         // 确定
    QPushButton *BitBtn2;         // 取消

    bool FSigned = false;   // the last show signed the checkout

public Q_SLOTS:
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Edit3Change();
    void BitBtn1Click();

private:
    SigningMode mode() const;
    void modeChosen();
    PreparedCheckout *m_checkout = nullptr;
    Money m_amountDue;
};
