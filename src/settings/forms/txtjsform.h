#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "软件简介": the product introduction.
class TxtjsForm : public QDialog {
    Q_OBJECT
public:
    TxtjsForm();
    QLabel *Label1;   // heading
    QPlainTextEdit *Memo1;
    QPushButton *BitBtn1;   // 关闭
};
