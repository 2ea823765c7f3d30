#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "陪练设置": one sparring partner's master data.
class TjsszForm : public QDialog {
    Q_OBJECT
public:
    TjsszForm();

    QLineEdit *Edit1;        // 编号：
    QLineEdit *Edit2;        // 姓名：
    QComboBox *ComboBox1;    // 性别：
    QComboBox *ComboBox2;    // 陪练级别：
    QLineEdit *Edit3;        // 联系方式：
    QLineEdit *Edit4;        // 身份证号：
    QPlainTextEdit *Memo1;   // 描述：
    QPushButton *BitBtn1;    // 确定
    QPushButton *BitBtn2;    // 取消

    int FIsNew = 1;

    void PrepareAdd();
    void PrepareEdit(const QString &partnerNo);
    void BitBtn1Click();
};
