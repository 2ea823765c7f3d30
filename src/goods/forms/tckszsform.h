#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

// "仓库设置": adds a warehouse or renames one.
class TckszsForm : public QDialog {
    Q_OBJECT
public:
    TckszsForm();

    QLineEdit *Edit1;       // 仓库编号：
    QLineEdit *Edit2;       // 仓库名称：
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

    int FIsNew = 0;

    void PrepareAdd();
    void PrepareEdit(const QString &no, const QString &name);

public Q_SLOTS:
    void BitBtn1Click();
};
