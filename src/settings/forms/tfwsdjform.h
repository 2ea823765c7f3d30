#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

// "陪练等级设置": one partner grade.
class TfwsdjForm : public QDialog {
    Q_OBJECT
public:
    TfwsdjForm();

    QLineEdit *Edit1;       // 类型编号：
    QLineEdit *Edit2;       // 陪练等级：
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

    int FIsNew = 1;

    void PrepareAdd();
    void PrepareEdit(const QString &no, const QString &name);
    void BitBtn1Click();
};
