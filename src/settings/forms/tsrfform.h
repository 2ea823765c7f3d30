#pragma once
#include <QDialog>

class QComboBox;
class QPushButton;

// "设置输入法": the input method that the data-entry fields take from the next start.
class TsrfForm : public QDialog {
    Q_OBJECT
public:
    TsrfForm();
    void FormCreate();   // lists the installed input methods, nothing selected

    QComboBox *ComboBox1;
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

public Q_SLOTS:
    void BitBtn1Click();
};
