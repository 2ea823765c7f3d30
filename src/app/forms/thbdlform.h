#pragma once
#include "finance/handover.h"

#include <QDialog>

class QComboBox;
class DateField;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class RowSetModel;

// "交班管理": the takings of the shift, the amounts handed over, the history.
class ThbdlForm : public QDialog {
    Q_OBJECT
public:
    ThbdlForm();

    // The opener: figures at `now`, the history list and its filter.
    void Prepare(const QDateTime &now);

    const HandoverFigures &figures() const { return m_figures; }
    Money handedIn() const { return m_handedIn; }
    Money passedOn() const { return m_passedOn; }
    QList<SlipLine> SlipLines(const QDateTime &printedAt) const;
    const RowSet &history() const;

    QTabWidget *PageControl1;
    QLabel *LabelPeriod;        // 当班时间：
    QLabel *LabelPrevious;      // 前班结余：
    QLabel *LabelCash;          // 现金收入：
    QLabel *LabelStoredValue;   // 储值卡收入：
    QLabel *LabelVoucher;       // 代金券收入：
    QLabel *LabelCreditCard;    // 信用卡收入：
    QLabel *LabelTotal;         // 营业款总额：
    QLabel *LabelSignedOff;     // 签单金额：
    QLabel *LabelDeposits;      // 帐面押金：
    QLabel *LabelHandover;      // 交接金额：
    QLabel *LabelOutgoing;      // 交班员工：
    QLineEdit *CurrencyEdit1;   // 上交营业款
    QLineEdit *CurrencyEdit2;   // 下放营业款
    QPushButton *BitBtn1;       // 确定交班
    QPushButton *BitBtn2;       // 打印交班记录
    QPushButton *BitBtn3;       // 取消交班
    QComboBox *ComboBox1;       // 交班人
    DateField *DateEdit1;       // 交班日期
    QPushButton *BitBtn4;       // 查询
    QPushButton *BitBtn5;       // 打印
    QTableView *DBGrid1;        // history
    QPushButton *BitBtn6;       // 确定交班
    QPushButton *BitBtn7;       // 取消交班
    RowSetModel *historyModel;

public Q_SLOTS:
    bool CurrencyEdit1Exit();
    bool CurrencyEdit2Exit();
    void BitBtn1Click();   // also BitBtn6
    void BitBtn2Click();
    void BitBtn3Click();   // also BitBtn7
    void BitBtn4Click();
    void BitBtn5Click();

protected:
    void done(int r) override;

private:
    void showHistory(const RowSet &rows);
    void showHandoverAmount();
    HandoverFigures m_figures;
    Money m_handedIn, m_passedOn;
};
