#pragma once
#include "data/rowset.h"

#include <QDialog>

class DateField;
class QComboBox;
class QLineEdit;
class QPushButton;

// The voucher dialog "发放代金券": issues a numbered range (FIssueMode 1) or
// edits one voucher of the register (FIssueMode 0).
class TffdjqForm : public QDialog {
    Q_OBJECT
public:
    TffdjqForm();
    void FormCreate();

    // "发放": empty boxes, "有效", face value 0, today and now, the first
    // number open for typing.
    void PrepareIssue();
    // "修改": the register's row shown, its number locked.
    void PrepareEdit(const RowSet &vouchers, int row);

    QLineEdit *Edit1;           // 代金券编号 (first)
    QLineEdit *Edit2;           // 至 (last)
    QLineEdit *CurrencyEdit1;   // 代金券面值
    DateField *DateEdit1;       // 发放时间 date
    QLineEdit *MaskEdit1;       // 发放时间 time
    QComboBox *ComboBox1;       // 有效状态
    QLineEdit *Edit3;           // 说明
    QPushButton *BitBtn1;       // 确定
    QPushButton *BitBtn2;       // 取消

    int FIssueMode = 0;
    qint64 FVoucherId = 0;

public Q_SLOTS:
    void BitBtn1Click();
};
