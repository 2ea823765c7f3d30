#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The stored-value transfer "储值卡转帐" from the selected member's card.
class ThyzzForm : public QDialog {
    Q_OBJECT
public:
    ThyzzForm();
    // Label7/Label8 the giving member's number and balance, the boxes empty,
    // the amount 0.
    void Prepare(const QString &memberNo, const QString &balanceText);

    QLabel *Label7;             // 转帐编号
    QLabel *Label8;             // 当前余额, shown only
    QLineEdit *Edit1;           // 转帐密码
    QLineEdit *CurrencyEdit1;   // 转帐金额
    QLineEdit *Edit2;           // 接收转帐人编号
    QLineEdit *Edit3;           // 接收转帐人姓名, looked up
    QPushButton *BitBtn1;       // 确定
    QPushButton *BitBtn2;       // 取消

    bool FSaved = false;   // the last show moved money

public Q_SLOTS:
    void Edit2Change();
    void BitBtn1Click();
};
