#pragma once
// The query hub "营业查询": eight buttons, each checking the operator's right
// for its query and opening that query's window prepared for today.
#include <QDialog>

class QLabel;
class QPushButton;

class TyycxForm : public QDialog {
    Q_OBJECT
public:
    TyycxForm();

    QLabel *Image1;   // the background picture
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7, *BitBtn8;

    void BitBtn1Click();   // 来宾信息查询
    void BitBtn2Click();   // 收银明细查询
    void BitBtn3Click();   // 宾客消费明细
    void BitBtn4Click();   // 结账单查询 (the right "结帐单查询")
    void BitBtn5Click();   // 陪练提成查询
    void BitBtn6Click();   // 挂帐单查询
    void BitBtn7Click();   // 商品消费统计
    void BitBtn8Click();   // 营业报表

    // The button's caption and the function name its rights check asks for,
    // in button order.
    struct HubButton {
        const char *caption;
        const char *right;
    };
    static const HubButton kButtons[8];
};
