#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The member password prompt "会员密码输入窗口". The caller empties Edit1,
// puts the card number into Label3, sets FExpectedPassword to the stored
// password and FAccepted to 0, shows it modally and reads FAccepted.
class ThymmForm : public QDialog {
    Q_OBJECT
public:
    ThymmForm();

    QLabel *Label3;
    QLineEdit *Edit1;
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

    QString FExpectedPassword;
    int FAccepted = 0;

public Q_SLOTS:
    void BitBtn1Click();
    void BitBtn2Click();
};

// The calling protocol in one place: true when the card is accepted. A card
// without a stored password is accepted without the prompt.
bool AskMemberPassword(const QString &cardNo, const QString &storedPassword);
