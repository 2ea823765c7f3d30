#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// "服务班次": one service shift.
class TfwbcForm : public QDialog {
    Q_OBJECT
public:
    TfwbcForm();

    QLineEdit *Edit1;       // 班次名称：
    QLineEdit *MaskEdit1;   // start "hh:nn:ss"
    QLineEdit *MaskEdit2;   // end
    QCheckBox *CheckBox1;   // 此班次不参与自动轮班
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

    int FIsNew = 1;

    void PrepareAdd();
    void PrepareEdit(const QString &name, const QString &start, const QString &end, bool noAutoRotation);
    void BitBtn1Click();
};

// A masked time field "99:99:99" (shared by the shift dialogs).
QLineEdit *NewTimeEdit(const char *objectName);
