/*
 * Declares two dialogs of the same build, whose click slot runs the job and, once it is done,
 * closes the dialog with accept().
 */
#pragma once
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "数据压缩"
class TsjysForm : public QDialog {
    Q_OBJECT
public:
    TsjysForm();
    QPlainTextEdit *Memo1;
    QPushButton *BitBtn1;   // 开始压缩
public Q_SLOTS:
    void BitBtn1Click();
};

// "数据清理"
class TsjqlForm : public QDialog {
    Q_OBJECT
public:
    TsjqlForm();
    QPlainTextEdit *Memo1;
    QPushButton *BitBtn1;   // 开始清理
public Q_SLOTS:
    void BitBtn1Click();
};
