#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "场地类型设置": adds or edits one court type with its four billing types.
class TbjlxForm : public QDialog {
    Q_OBJECT
public:
    TbjlxForm();

    QLineEdit *Edit1;                     // 场地名称：
    std::array<QCheckBox *, 4> boxes{};   // CheckBox1..4
    std::array<QComboBox *, 4> lists{};   // ComboBox1..4
    QPushButton *BitBtn1;                 // 确定
    QPushButton *BitBtn2;                 // 取消

    int FIsNew = 1;
    qint64 FRowId = 0;

    void PrepareAdd();
    void PrepareEdit(qint64 rowId);

public Q_SLOTS:
    void CheckBoxClick(int slot);
    void BitBtn1Click();

private:
    void fillLists();
};
