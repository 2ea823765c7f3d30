#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

// "公司信息设置": the venue's name, telephone, e-mail, web address and address.
class TuserinfoForm : public QDialog {
    Q_OBJECT
public:
    TuserinfoForm();

    // The company name held for the run (set at login and after each save).
    QString FCompanyName() const;
    // Puts the stored row into the fields (done before each showing).
    void LoadCompanyInfo();

    QLineEdit *Edit1;       // 公司名称
    QLineEdit *Edit2;       // 公司电话
    QLineEdit *Edit3;       // 电子邮箱
    QLineEdit *Edit4;       // 公司网址
    QLineEdit *Edit5;       // 公司地址
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

public Q_SLOTS:
    void BitBtn1Click();
};

// The main menu's "您的公司名称、地址、电话设置".
void N38Click();
