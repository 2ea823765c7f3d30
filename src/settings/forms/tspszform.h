#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "商品项目设置": one goods item.
class TspszForm : public QDialog {
    Q_OBJECT
public:
    TspszForm();

    QLineEdit *Edit1;           // 编码：
    QLineEdit *Edit2;           // 名称：
    QLineEdit *Edit3;           // 单位：
    QLineEdit *CurrencyEdit1;   // 单位成本：
    QComboBox *ComboBox1;       // 计费方式：
    QLineEdit *CurrencyEdit2;   // 预设单价：
    QComboBox *ComboBox2;       // 项目类别：
    QLineEdit *Edit4;           // 报警库存：
    QCheckBox *CheckBox1;       // 允许兑换
    QLineEdit *Edit5;           // 兑换积分：
    QCheckBox *CheckBox2;       // 允许进货(消费时自动减库存)
    QCheckBox *CheckBox3;       // 本商品不允许打折
    QPushButton *BitBtn1;       // 确定
    QPushButton *BitBtn2;       // 取消

    int FIsNew = 1;

    void PrepareAdd();
    // the stored item of that code (the caller refuses "000" first)
    void PrepareEdit(const QString &code);
    void CheckBox1Click();
    void BitBtn1Click();

private:
    void refillLists();
};
