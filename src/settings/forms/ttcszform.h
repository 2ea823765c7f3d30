#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class RowSetModel;

// "提成设置": the commission rules of one goods item (or its whole category).
class TtcszForm : public QDialog {
    Q_OBJECT
public:
    TtcszForm();

    QLabel *Label5;               // item name (blue)
    QLabel *Label6;               // unit price + "元" (blue)
    QComboBox *ComboBox1;         // 陪练等级：
    QLineEdit *Edit1;             // 轮单提成：
    QLineEdit *Edit2;             // 点单提成：
    QPushButton *BitBtn3;         // 添加
    QPushButton *BitBtn4;         // 删除
    QTableView *DBGrid1;          // work rows
    QRadioButton *RadioButton1;   // 按固定金额计算提成
    QRadioButton *RadioButton2;   // 按比例计算提成
    QCheckBox *CheckBox1;         // 此项设置作用于所有同类商品
    QPushButton *BitBtn1;         // 确定
    QPushButton *BitBtn2;         // 取消
    RowSetModel *model;

    QString FItemCode;
    QString FItemCategory;

    // Prepares the dialog for the item (refusals as Refusal / SilentAbort).
    void Prepare(const QString &itemCode);
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn1Click();

private:
    void reopenGrid();
};
