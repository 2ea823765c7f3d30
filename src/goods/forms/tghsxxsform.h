#pragma once
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "供货商信息": adds a supplier or changes one (its number stays).
class TghsxxsForm : public QDialog {
    Q_OBJECT
public:
    TghsxxsForm();

    QLineEdit *Edit1;        // 单位编号：
    QLineEdit *Edit2;        // 单位名称：
    QLineEdit *Edit3;        // 联 系 人：
    QLineEdit *Edit4;        // 联系电话：
    QLineEdit *Edit5;        // 联系地址：
    QPlainTextEdit *Memo1;   // 备注信息： (Enter starts a new line)
    QPushButton *BitBtn1;    // 确定
    QPushButton *BitBtn2;    // 取消

    int FIsNew = 0;

    void PrepareAdd();
    void PrepareEdit(const QString &supplierNo);

public Q_SLOTS:
    void BitBtn1Click();
};
