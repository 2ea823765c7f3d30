#pragma once
// The combined payment "联合结帐方式": the amount of a court checkout split
// over cash, vouchers, a credit card and the member's stored value, next to
// the count-card part fixed by the count-card lines. "确定" books the checkout
// through the checkout booking; the bill is always "已结帐".
#include "checkout/checkoutbooking.h"
#include "checkout/combinedpayment.h"
#include "checkout/preparedcheckout.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the opener of the window decides.
struct CombinedOpening {
    Money countCard;                // CurrencyEdit7: the confirmed count-card amount
    bool countCardLines = false;    // opened by a count-card hand-off after its confirmation
    bool storedValueOpen = false;   // CheckBox4 enabled (the cashier in stored-value mode)
    bool settleOnAccount = false;   // FSettleOnAccount
};

class TlhjzForm : public QDialog {
    Q_OBJECT
public:
    TlhjzForm();
    void FormCreate();

    // The opener's filling (every box unticked, the amounts 0, the fields
    // empty), then shown modally; the booking when one was made.
    void Prepare(const PreparedCheckout &checkout, const CombinedOpening &opening);
    std::optional<CheckoutResult> Run(const PreparedCheckout &checkout, const CombinedOpening &opening);

    // The amounts as the boxes hold them now (text that is no amount is 0).
    CombinedTender tender() const;

    QGroupBox *GroupBox1;
    QLineEdit *CurrencyEdit1;   // 结算金额 (read-only)
    QLineEdit *CurrencyEdit6;   // 目前还应付 (disabled)
    QLabel *Label12;            // 找零
    QCheckBox *CheckBox5;       // 计次卡支付 (disabled)
    QLineEdit *CurrencyEdit7;
    QCheckBox *CheckBox1;   // 用现金支付
    QLineEdit *CurrencyEdit2;
    QCheckBox *CheckBox2;   // 代金券支付
    QLineEdit *CurrencyEdit3;
    QCheckBox *CheckBox3;   // 信用卡支付
    QLineEdit *CurrencyEdit4;
    QLineEdit *Edit1;       // 卡号
    QCheckBox *CheckBox4;   // 储值卡支付
    QLineEdit *CurrencyEdit5;
    QLineEdit *Edit2;       // 结帐备注
    QCheckBox *CheckBox6;   // 打印结帐单
    QPushButton *BitBtn3;   // 确定
    QPushButton *BitBtn4;   // 取消

    bool FSettleOnAccount = false;
    std::optional<CheckoutResult> FResult;

public Q_SLOTS:
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CurrencyEdit2Exit();
    void BitBtn3Click();

private:
    void paymentBoxClicked(CombinedMeans means);
    void showAmounts(const CombinedTender &t);
    void showReceipt(const CheckoutResult &booked);
    QLineEdit *amountBox(CombinedMeans means) const;
    QCheckBox *paymentBox(CombinedMeans means) const;
    PreparedCheckout m_checkout;
    CombinedOpening m_opening;
};
