#pragma once
// The commission query "陪练提成查询": each partner's commission in a period,
// and the services of one partner with the commission of each.
#include "data/keyedrows.h"
#include "data/period.h"
#include "data/rowset.h"
#include "finance/forms/querykit.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class RowSetModel;

class TfwstccxForm : public QDialog {
    Q_OBJECT
public:
    TfwstccxForm();

    // What the hub's "陪练提成查询" fills before it shows the window: today's
    // period, an empty name, today's totals of every partner, no details.
    void PrepareForToday();

    QueryKit::PeriodBoxes period;   // DateEdit1 MaskEdit1 / DateEdit2 MaskEdit2
    QLineEdit *Edit1;               // 陪练人姓名
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4;
    QGroupBox *GroupBox2, *GroupBox1;
    QTableView *DBGrid1;   // 员工提成汇总
    QTableView *DBGrid2;   // 员工提成明细

    const RowSet &totals() const;
    const KeyedRows &details() const;

    void SpeedButton1Click();   // 查询: totals for the period and the name, details of the first partner
    void SpeedButton2Click();   // 刷新: the same for every partner
    void DBGrid1CellClick();    // the details of the clicked partner
    void SpeedButton3Click();   // 列清单
    void SpeedButton4Click();   // 打印

protected:
    void done(int r) override;

private:
    void buildTotals(bool withName);
    void buildDetails(int totalsRow, const QueryPeriod &p);
    void showTotals(const RowSet &rows);
    void showDetails(const KeyedRows &rows);

    RowSetModel *m_totals;
    RowSetModel *m_details;
    QueryPeriod m_totalsPeriod;           // of the totals shown
    QueryPeriod m_detailsPeriod;          // of the details shown
    QString m_detailsNo, m_detailsName;   // the partner whose details were built
};
