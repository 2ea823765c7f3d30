#pragma once
#include "data/money.h"
#include "goods/draftlines.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The line dialog "商品信息": the unit cost and quantity of one document line,
// its amount computed on "确定". Mode 1 adds a pick to the goods picker's
// list; modes 2 to 4 change a draft line of an entry window (2 purchase,
// 3 return, 4 transfer, loss or overage), whose window then moves its total
// by NewAmount() − FOldAmount.
class TcgjhxgspForm : public QDialog {
    Q_OBJECT
public:
    TcgjhxgspForm();
    void FormCreate();

    // The picker's pick (mode 1): the goods row's code, name and unit, the
    // picker's unit cost and quantity text.
    void PreparePick(const QString &itemCode, const QString &itemName, const QString &unit, const QString &unitCost,
                     const QString &quantity);
    // An entry window's edit of a draft line (modes 2 to 4).
    void PrepareEdit(int lineMode, const DraftLine &line);
    // The amount "确定" computed and wrote.
    Money NewAmount() const { return FNewAmount; }

    QLabel *Label1;             // 商品名称：
    QLabel *Label4;             // the item name
    QLabel *Label2;             // 单位成本：
    QLineEdit *CurrencyEdit1;   // unit cost
    QLabel *Label3;             // 商品数量：
    QLineEdit *Edit1;           // quantity as text
    QLabel *Label7;             // the note
    QPushButton *BitBtn1;       // 确定
    QPushButton *BitBtn2;       // 取消

    int FLineMode = 0;
    QString FItemCode;
    QString FUnit;
    Money FOldAmount;
    qint64 FRowId = 0;   // the draft line of modes 2 to 4

public Q_SLOTS:
    void BitBtn1Click();

private:
    Money FNewAmount;
};

// The quantity boxes of the line dialog and the picker: only digits, ".", "-"
// are typed; an empty box becomes "1" on leaving it.
void MakeQuantityBox(QLineEdit *box);
// The unit cost boxes: an amount with at most four decimals, right-aligned.
void MakeUnitCostBox(QLineEdit *box);
