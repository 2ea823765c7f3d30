#pragma once
#include <QDialog>

class QLineEdit;
class QCheckBox;
class QSpinBox;
class QPushButton;

// The member level dialog "会员等级设置": one level, added or edited.
class ThydjForm : public QDialog {
    Q_OBJECT
public:
    ThydjForm();

    // Add: every field reset, the name editable. Edit: the fields from the
    // stored level, the name fixed. Neither shows the dialog.
    void PrepareAdd();
    void PrepareEdit(const QString &levelName);

    int FIsNew = 1;
    QLineEdit *Edit1;       // 会员等级
    QLineEdit *Edit2;       // 初始积分
    QLineEdit *Edit3;       // 商品打折
    QLineEdit *Edit4;       // 场地费打折
    QCheckBox *CheckBox1;   // 限制每天使用
    QSpinBox *SpinEdit1;    // 次
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

public Q_SLOTS:
    void CheckBox1Click();
    void BitBtn1Click();
};
