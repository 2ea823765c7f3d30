#pragma once
#include "data/money.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RowSetModel;

// The count-card recharge "计次卡充值": card units of the member's count-card
// type bought at its opening amount, the uses added to the member's items,
// with the recharge receipt and the member's SMS notice.
class TjckczForm : public QDialog {
    Q_OBJECT
public:
    TjckczForm();
    // The member's number, name, phone and card type name: the opening amount
    // of that type (10 when none has the name), one unit's worth to pay, cash,
    // and the member's count balances.
    void Prepare(const QString &memberNo, const QString &memberName, const QString &phone, const QString &cardTypeName);

    QLabel *Label7;             // 会员卡编号
    QLabel *Label8;             // 持卡人姓名
    QLabel *Label9;             // 单次最低充值金额
    QComboBox *ComboBox1;       // 充值收款方式
    QLineEdit *CurrencyEdit1;   // 本次充值金额
    QLineEdit *Edit1;           // 储值折对次数 (computed)
    QTableView *DBGrid1;        // 可刷卡的项目
    QCheckBox *CheckBox1;       // 打印充值小票
    QPushButton *BitBtn1;       // 确定
    QPushButton *BitBtn2;       // 取消

    QString FCardTypeNo;    // the type's number; empty when no type has the card's name
    QString FMemberPhone;   // where the notice goes
    bool FSaved = false;    // the last show booked a recharge

public Q_SLOTS:
    void CurrencyEdit1Change();
    void BitBtn1Click();

protected:
    void done(int r) override;

private:
    RowSetModel *m_balances;
    Money m_opening;
    QString m_cardType;
};
