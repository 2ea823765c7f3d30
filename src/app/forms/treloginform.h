#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// "换班登录": the incoming operator logs in and the handover is booked.
class TreloginForm : public QDialog {
    Q_OBJECT
public:
    TreloginForm();
    void Prepare();   // every operator, the first chosen, password emptied

    QComboBox *ComboBox1;
    QLineEdit *Edit1;
    QPushButton *BitBtn1;   // 登录
    QPushButton *BitBtn2;   // 取消

public Q_SLOTS:
    void BitBtn1Click();
};
