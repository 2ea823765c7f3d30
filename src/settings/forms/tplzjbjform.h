#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "批量增加场地": adds a numbered run of courts of one type.
class TplzjbjForm : public QDialog {
    Q_OBJECT
public:
    TplzjbjForm();

    QLineEdit *Edit1;             // 编号范围： from
    QLineEdit *Edit2;             // 至 to
    QLineEdit *Edit3;             // 标记字符：
    QRadioButton *RadioButton1;   // 置前
    QRadioButton *RadioButton2;   // 置后
    QComboBox *ComboBox1;         // 场地名称：
    QLineEdit *Edit4;             // 所在区域：
    QPushButton *BitBtn1;         // 确定
    QPushButton *BitBtn2;         // 取消

    void PrepareShow();

public Q_SLOTS:
    void BitBtn1Click();
};
