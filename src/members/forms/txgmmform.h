#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

// The password change "修改密码" of the selected member.
class TxgmmForm : public QDialog {
    Q_OBJECT
public:
    TxgmmForm();
    // Edit1 the member's number, the three password boxes empty.
    void Prepare(const QString &memberNo);

    QLineEdit *Edit1;       // 会员编号, disabled
    QLineEdit *Edit2;       // 旧密码
    QLineEdit *Edit3;       // 新密码
    QLineEdit *Edit4;       // 确认新密码
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

    bool FSaved = false;   // the last show stored a change

public Q_SLOTS:
    void BitBtn1Click();
};
