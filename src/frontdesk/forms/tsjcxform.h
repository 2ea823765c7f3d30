#pragma once
#include <QDateTime>
#include <QDialog>

class DateField;
class QLabel;
class QLineEdit;
class QPushButton;

// The time-range dialog "时间查询": a start and an end, each a date and a
// time. "确定" keeps the range and closes; "取消" closes.
class TsjcxForm : public QDialog {
    Q_OBJECT
public:
    TsjcxForm();

    // Start and end shown as their date and time parts.
    void SetRange(const QDateTime &from, const QDateTime &to);

    QLabel *Label1;         // "进场时间："
    DateField *DateEdit1;   // 起始
    QLineEdit *MaskEdit1;
    DateField *DateEdit2;   // 终止
    QLineEdit *MaskEdit2;
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

    // the range read by "确定"
    QDateTime From, To;

public Q_SLOTS:
    void BitBtn1Click();
};
