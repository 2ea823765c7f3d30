#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "可刷卡次数": the uses per card unit of one item of the count-card type
// being edited; writes its line of the work table.
class TskcsForm : public QDialog {
    Q_OBJECT
public:
    TskcsForm();

    // Adding an item: uses "0".
    void PrepareAdd(const QString &itemCode, const QString &itemName, qint64 unitPrice);
    // Changing the uses of a work-table line.
    void PrepareEdit(qint64 lineId, const QString &itemCode, const QString &itemName, qint64 unitPrice, int uses);

    int FIsNew = 1;
    QString FItemCode;
    qint64 FUnitPrice = 0;
    QString FItemName;
    qint64 FLineId = 0;

    QLabel *Label2;         // the item name
    QLineEdit *Edit1;       // 刷卡次数
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

public Q_SLOTS:
    void BitBtn1Click();
};
