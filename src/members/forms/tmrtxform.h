#pragma once
#include <QDialog>

class QTableView;
class QCheckBox;
class QPushButton;
class QLabel;
class QTimer;
class RowSetModel;

// The birthday window "会员生日提醒".
class TmrtxForm : public QDialog {
    Q_OBJECT
public:
    TmrtxForm();
    // Fills the grid from BirthdayReminder, centres titles, sets widths, ticks the box.
    void PrepareShow();

    QLabel *Image1;
    QTableView *DBGrid1;
    QCheckBox *CheckBox1;
    QPushButton *BitBtn1;   // 关闭
    QPushButton *BitBtn2;   // 短信
    QTimer *Timer1;
    RowSetModel *model;

public Q_SLOTS:
    void BitBtn1Click();
    void BitBtn2Click();
    void Timer1Timer();

protected:
    void done(int r) override;
};
