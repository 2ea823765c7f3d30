#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

// "更改密码": the password of UserName.
class TchangemmForm : public QDialog {
    Q_OBJECT
public:
    TchangemmForm();
    void Prepare(const QString &userName);   // fields emptied, UserName set

    QString UserName;
    QLineEdit *Edit1;       // 原密码
    QLineEdit *Edit2;       // 新密码
    QLineEdit *Edit3;       // 确认密码
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

public Q_SLOTS:
    void BitBtn1Click();
};
