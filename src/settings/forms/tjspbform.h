#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// "陪练排班": a partner's shift and working times.
class TjspbForm : public QDialog {
    Q_OBJECT
public:
    TjspbForm();

    QComboBox *ComboBox1;   // 班次名称：
    QLineEdit *MaskEdit1;   // start
    QLineEdit *MaskEdit2;   // end
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

    QString FPartnerNo;

    void Prepare(const QString &partnerNo);
    void ComboBox1Change();
    void BitBtn1Click();
};
