#pragma once
#include "settings/billingperiods.h"
#include "settings/billingtypes.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "包间计费类型": adds or edits one billing type with its day periods.
class TbjjflxForm : public QDialog {
    Q_OBJECT
public:
    TbjjflxForm();

    QLineEdit *Edit3;             // 计费类型：
    QLineEdit *Edit1;             // 宾客进场： … 分钟开始计费
    QCheckBox *CheckBox1;         // 费用封顶
    QLineEdit *CurrencyEdit1;     // 封顶金额
    QCheckBox *CheckBox2;         // 费用取整
    QCheckBox *CheckBox3;         // 费用四舍五入
    QRadioButton *RadioButton1;   // 按时间片
    QLineEdit *Edit2;             // 每 … 分钟计费一次
    QCheckBox *CheckBox4;         // 第一个计费单位按全额收取
    QCheckBox *CheckBox5;         // 不足半小时的按计费单位一半收取
    QRadioButton *RadioButton2;   // 按一个计费单位计费
    // the period rows "时间段1：" to "时间段4："
    std::array<QComboBox *, 4> startLists{};   // ComboBox1, 3, 5, 7
    std::array<QComboBox *, 4> endLists{};     // ComboBox2, 4, 6, 8
    std::array<QLineEdit *, 4> hoursEdits{};   // Edit4, 6, 8, 10
    std::array<QLineEdit *, 4> priceEdits{};   // Edit5, 7, 9, 11
    QPushButton *BitBtn1;                      // 确定
    QPushButton *BitBtn2;                      // 取消

    int FIsNew = 1;

    void PrepareAdd();
    // false when no billing type has the name
    bool PrepareEdit(const QString &name);

    // what the controls hold, as the save takes it
    BillingTypes::BillingTypeInput input() const;
    const PeriodTiling &tiling() const { return m_tiling; }

public Q_SLOTS:
    void BitBtn1Click();
    // a list changed by the operator (row 0..3)
    void StartListChange(int row);
    void EndListChange(int row);
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void MethodChange();

private:
    void showPeriods();
    void focusField(int field);
    PeriodTiling m_tiling;
};
