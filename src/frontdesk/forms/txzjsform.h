#pragma once
#include "data/decimal.h"
#include "data/rowset.h"

#include <QDialog>

class QLineEdit;
class QLabel;
class QCheckBox;
class QRadioButton;
class QPushButton;
class QTableView;
class RowSetModel;

// "选择陪练": the sparring partner of a service line.
class TxzjsForm : public QDialog {
    Q_OBJECT
public:
    TxzjsForm();
    void FormCreate();

    QLabel *Label5;     // 服务项目
    QLineEdit *Edit1;   // 陪练编号/姓名
    QLineEdit *Edit2;   // 计时提醒 minutes
    QCheckBox *CheckBox1;
    QRadioButton *RadioButton1, *RadioButton2;   // 轮单, 点单
    QTableView *DBGrid1;
    QPushButton *BitBtn1, *BitBtn2;
    RowSetModel *model;

    QString FCourtNo, FItemCategory, FItemCode, FBillNo, FBillingMode;
    Quantity FQuantity;
    Money FUnitPrice;
    int FConfirmed = 0;
    int FReassign = 0;
    qint64 FLineId = 0;   // the line written on "确定"

    // The editor's hand-over: fields, empty search, 0 minutes, "轮单", no
    // reminder, the partners on shift now.
    void Prepare(const QString &courtNo, const QString &category, const QString &itemCode, const QString &itemName,
                 const QString &billingMode, const QString &billNo, Quantity quantity, Money unitPrice);
    void Edit1Change();
    void Edit2Exit();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void done(int r) override;

private:
    void applyFilter();
    RowSet m_all;
};
