/*
 * Declares the dialog that adds a goods category or changes the commission choice of a stored one.
 */
#pragma once
#include <QDialog>

class QLineEdit;
class QRadioButton;
class QPushButton;

// "商品类别设置": one goods category.
class TsplbForm : public QDialog {
    Q_OBJECT
public:
    TsplbForm();

    QLineEdit *Edit1;             // 商品类别：
    QRadioButton *RadioButton1;   // 需要提成
    QRadioButton *RadioButton2;   // 不需要提成
    QPushButton *BitBtn1;         // 确定
    QPushButton *BitBtn2;         // 取消

    int FIsNew = 1;
    // Set by PrepareEdit alone; PrepareAdd leaves the old value.
    qint64 FRowId = 0;

    void PrepareAdd();
    void PrepareEdit(qint64 rowId, const QString &name, const QString &flag);
    void BitBtn1Click();
};
