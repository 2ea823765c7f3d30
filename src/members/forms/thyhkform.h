#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The card replacement "会员换卡": the member and its history move to a new
// card number.
class ThyhkForm : public QDialog {
    Q_OBJECT
public:
    ThyhkForm();
    // Label4 the member's number, both boxes empty, FCurrentPassword its
    // stored password.
    void Prepare(const QString &memberNo, const QString &storedPassword);

    QLabel *Label4;         // 换卡前卡号
    QLineEdit *Edit1;       // 当前卡密码
    QLineEdit *Edit2;       // 换卡后卡号
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

    QString FCurrentPassword;
    bool FSaved = false;   // the last show stored a change

public Q_SLOTS:
    void BitBtn1Click();
};
