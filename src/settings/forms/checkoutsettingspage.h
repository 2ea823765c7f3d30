#pragma once
// The upper part of the page "计费设置": rounding of the amount due, the four
// mutually exclusive discount modes with their audiences and thresholds, the
// free per-line discount, "保存", and the discount-scheme panel.
#include "settings/forms/settingspage.h"

#include <QSize>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;
class RowSetModel;

class CheckoutSettingsPage : public SettingsPart {
    Q_OBJECT
public:
    CheckoutSettingsPage();
    void load() override;
    void release() override;

    QCheckBox *CheckBox6;              // 结帐时自动将应收金额取整
    QCheckBox *CheckBox7;              // 结帐时自动将应收金额四舍五入
    QCheckBox *CheckBox8;              // 1. 启用全场打折
    QLineEdit *Edit4;                  //    打折比率
    QCheckBox *CheckBox9;              // 2. 消费 ... 元以上打 ... 折
    QLineEdit *Edit5;                  //    threshold
    QLineEdit *Edit6;                  //    rate
    QCheckBox *CheckBox10;             //    此方案仅作用于会员
    QCheckBox *CheckBox11;             //    此方案仅作用于非会员
    QCheckBox *CheckBox12;             // 3. 消费 ... 元以上优惠 ... 元
    QLineEdit *Edit7;                  //    threshold
    QLineEdit *Edit8;                  //    amount off
    QCheckBox *CheckBox13;             //    此方案仅作用于会员
    QCheckBox *CheckBox14;             //    此方案仅作用于非会员
    QCheckBox *CheckBox15;             // 4. discount schemes
    QPushButton *SpeedButton1;         // 设置按消费金额对个别项目打折的方案
    QCheckBox *CheckBox16;             // 5. 任意打折
    QPushButton *CheckoutSaveButton;   // 保存

    // the scheme panel
    QWidget *Panel6;
    QTableView *DBGrid9;               // 优惠方案
    QTableView *DBGrid10;              // 优惠明细
    QPushButton *SchemeAddButton;      // 添加
    QPushButton *SchemeDeleteButton;   // 删除
    QPushButton *SchemeCloseButton;    // 关闭
    RowSetModel *schemeModel;
    RowSetModel *schemeItemModel;

    void reloadSchemes();
    void loadSchemeItems();   // of the current scheme, or of none

public Q_SLOTS:
    void ModeClicked();   // a mode box ticked or unticked by the operator
    void SaveClick();
    void SpeedButton1Click();
    void SchemeAddClick();
    void SchemeDeleteClick();

    void closePanel();   // the panel's 关闭

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void enableModeFields();
    void fitWindow();
    QSize m_windowSize;   // the settings window's own size, the panel closed
};
