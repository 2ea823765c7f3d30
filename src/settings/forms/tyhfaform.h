#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;
class RowSetModel;

// "按消费金额优惠": creates one discount scheme with its items.
class TyhfaForm : public QDialog {
    Q_OBJECT
public:
    TyhfaForm();

    // Fields reset, the goods list opened, the work table emptied.
    void Prepare();

    QLineEdit *Edit1;           // 编码/名称 (goods filter)
    QTableView *DBGrid1;        // goods
    QLineEdit *Edit3;           // 打折比例
    QPushButton *BitBtn3;       // 添加到优惠项目
    QLineEdit *Edit2;           // 方案名称
    QLineEdit *CurrencyEdit1;   // 消费金额
    QCheckBox *CheckBox1;       // 此方案仅作用于会员
    QCheckBox *CheckBox2;       // 此方案仅作用于非会员
    QTableView *DBGrid2;        // 优惠方案包含的项目 (work table)
    QPushButton *BitBtn1;       // 确定
    QPushButton *BitBtn2;       // 取消
    RowSetModel *goodsModel;
    RowSetModel *workModel;

public Q_SLOTS:
    void Edit1Change();
    void BitBtn3Click();   // also a double click on a goods row
    void BitBtn1Click();

protected:
    void done(int r) override;

private:
    void openGoods();
    void reloadWork();
};
