#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

// "操作人员": a new operator with its password.
class TgzrysingleForm : public QDialog {
    Q_OBJECT
public:
    TgzrysingleForm();
    void Prepare();   // the three fields emptied

    QLineEdit *Edit1;       // 操作人员
    QLineEdit *Edit2;       // 操作密码
    QLineEdit *Edit3;       // 确认密码
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

public Q_SLOTS:
    void BitBtn1Click();
};
