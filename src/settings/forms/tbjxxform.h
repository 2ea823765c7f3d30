#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// "场地信息": adds courts one by one, or edits the area of one court.
class TbjxxForm : public QDialog {
    Q_OBJECT
public:
    TbjxxForm();

    QLineEdit *Edit1;       // 场地编号：
    QComboBox *ComboBox1;   // 场地名称： (court types)
    QLineEdit *Edit2;       // 所在区域：
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

    int FIsNew = 1;
    qint64 FRowId = 0;

    void PrepareAdd();
    void PrepareEdit(qint64 rowId);

public Q_SLOTS:
    void BitBtn1Click();

private:
    void fillTypes();
};
