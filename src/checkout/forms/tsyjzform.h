#pragma once
// The cashier's checkout window "收银结帐": one prepared checkout with its
// lines, the member, the discounts, the amounts and the payment; line
// discounts, the signed-bill discount, the three state boxes, the printed
// list, then 直接结帐 (booking), 联合结帐 (combined payment) or cancel.
#include "checkout/preparedcheckout.h"

#include <QDialog>
#include <optional>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class RowSetModel;

class TsyjzForm : public QDialog {
    Q_OBJECT
public:
    TsyjzForm();
    void FormCreate();

    // The openers: fill the window from a prepared checkout (its lines are in
    // the work table) and show it modally; Run returns true when the bill was
    // booked.
    void Prepare(const PreparedCheckout &checkout);
    bool Run(const PreparedCheckout &checkout);

    // The checkout as the window holds it now, and what the operator chose.
    const PreparedCheckout &checkout() const { return m_checkout; }
    PreparedCheckout &checkout() { return m_checkout; }
    CashierChoice choice() const;   // throws a Refusal for tendered cash that is no amount
    std::optional<CheckoutState> tickedState() const;
    // Refreshes every figure, the member and the grid from checkout().
    void ShowCheckout();

    // ---- controls ----
    QLabel *Label17;    // 结帐单号
    QLabel *Label18;    // 结帐场地
    QLabel *Label20;    // 消费金额
    QLineEdit *Edit1;   // 会员编号
    QLabel *Label21;    // 会员姓名
    QLabel *Label22;    // 会员级别
    QLabel *Label8;     // 当前积分： / 卡内余额： /   卡次数：
    QLabel *Label23;
    QLabel *Label24;            // 打折比率
    QLabel *Label25;            // 应收金额
    QLabel *Label26;            // 已收押金
    QLabel *Label27;            // 优惠金额
    QLineEdit *CurrencyEdit1;   // 实收金额 (read-only)
    QLabel *Label14;            // 宾客支付： / 扣除储值：
    QLineEdit *CurrencyEdit2;   // tendered cash, or the deduction
    QLabel *Label28;            // 找零
    QLineEdit *Edit2;           // 结帐备注
    QCheckBox *CheckBox2;       // 挂帐离开
    QCheckBox *CheckBox3;       // 免费招待
    QCheckBox *CheckBox4;       // 客户退单
    QCheckBox *CheckBox1;       // 打印帐单
    QLabel *Panel9;             // the caption bar above the grid
    QTableView *DBGrid1;        // the work table
    QAction *N1;                // pop-up "打折"
    QFrame *Panel4;             // the line-discount panel
    QLabel *Label29;
    QLineEdit *Edit3;       // its rate
    QPushButton *BitBtn5;   // 确定
    QPushButton *BitBtn6;   // 取消
    QFrame *Panel5;         // the member's photo
    QLabel *Image1;
    QLabel *Label30;
    QToolButton *SpeedButton2;   // 关闭
    QToolButton *SpeedButton1;   // 优惠
    QPushButton *BitBtn1;        // 直接结帐
    QPushButton *BitBtn2;        // 联合结帐
    QPushButton *BitBtn3;        // 打印清单
    QPushButton *BitBtn4;        // 取消退出

public Q_SLOTS:
    void Edit1KeyPress();   // Enter in the member box: the member entry
    void CurrencyEdit2Change();
    void StateBoxPressed(QCheckBox *box);
    void StateBoxReleased(QCheckBox *box);
    void N1Click();
    void Edit3Exit();
    void BitBtn5Click();
    void BitBtn6Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showMember();
    void showPhoto(const QString &path);
    void focusPayment();
    void showAmounts();
    void reloadGrid();
    void showReceipt(const QString &checkoutNo, const QString &cardLine);
    Money typedTendered() const;
    bool stateTicked() const;

    PreparedCheckout m_checkout;
    RowSetModel *m_lines;
    std::optional<QString> m_tenderedHeld;   // the tendered text when a state box was ticked
    bool m_booked = false;
};
