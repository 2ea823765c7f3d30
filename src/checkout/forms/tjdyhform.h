#pragma once
// The signed-bill discount "签单优惠": an employee takes an amount off the
// current amount due on their own authority, confirmed with their operator
// password, stated as an amount off, a rate or the final amount. Once per
// checkout; the cashier window applies what was signed.
#include "data/money.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

struct SignedDiscount {
    QString signerName;
    Money signedOff;      // 实际优惠 (negative when the final amount is above the amount due)
    Money amountDue;      // 签单优惠后实际金额
};

class TjdyhForm : public QDialog {
    Q_OBJECT
public:
    TjdyhForm();

    // The opener's filling: every operator, the current one chosen, the
    // fields empty, the amount mode, both results at the amount due.
    void Prepare(Money amountDue);
    // Fills and shows the window; what was signed, nothing when cancelled.
    std::optional<SignedDiscount> Run(Money amountDue);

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

    std::optional<SignedDiscount> FResult;   // set by a confirmed signing

public Q_SLOTS:
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Edit3Change();
    void BitBtn1Click();

private:
    enum class Mode { Amount, Rate, FinalAmount };
    Mode mode() const;
    void modeChosen();
    // the two results of the typed value; nothing when it is no number
    std::optional<SignedDiscount> preview(bool refuse) const;
    Money m_amountDue;
};
