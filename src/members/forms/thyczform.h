#pragma once
#include "data/decimal.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The stored-value recharge "会员储值卡充值": cash paid onto a "储值卡",
// credited at the hall's recharge ratio (the operator may overwrite the
// credited value), with its receipt and the member's SMS notice.
class ThyczForm : public QDialog {
    Q_OBJECT
public:
    ThyczForm();
    // The member's number, name and balance text, the ratio; both amounts 0.
    void Prepare(int openedFrom, const QString &memberNo, const QString &memberName, const QString &balanceText,
                 Rate ratio);

    QLabel *Label7;             // 会员卡编号
    QLabel *Label8;             // 持卡人姓名
    QLabel *Label9;             // 储值卡余额
    QLabel *Label10;            // 折对现金比例
    QLineEdit *CurrencyEdit1;   // 本次充值金额
    QLineEdit *CurrencyEdit2;   // 折对现金金额
    QCheckBox *CheckBox1;       // 打印充值小票
    QPushButton *BitBtn1;       // 确定
    QPushButton *BitBtn2;       // 取消

    int FOpenedFrom = 0;   // 1: member management, 2: a checkout short of stored value
    bool FSaved = false;   // the last show booked a recharge
    Money FNewBalance;     // the card's balance after that recharge

public Q_SLOTS:
    void CurrencyEdit1Change();
    void BitBtn1Click();

private:
    Rate m_ratio = Rate(1);
};
