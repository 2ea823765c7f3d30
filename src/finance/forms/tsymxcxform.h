#pragma once
// Collections by cashier "按收银员查询收款": the bills paid in a period,
// narrowed to one cashier and one means of payment; prints the list and the
// lines of the selected bill.
#include "data/keyedrows.h"
#include "data/period.h"
#include "finance/forms/querykit.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class RowSetModel;

class TsymxcxForm : public QDialog {
    Q_OBJECT
public:
    TsymxcxForm();

    // What the hub's "收银明细查询" fills before it shows the window: the
    // cashier list, today's period, both lists on their first item, today's
    // bills unfiltered.
    void PrepareForToday();

    QComboBox *ComboBox1;           // 收款人
    QComboBox *ComboBox2;           // 收款方式
    QueryKit::PeriodBoxes period;   // DateEdit1 MaskEdit1 / DateEdit2 MaskEdit2
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton6;
    QLabel *Panel4;
    QTableView *DBGrid1;

    // the bills shown now, by their keys
    const KeyedRows &shown() const;

    void FormCreate();
    void SpeedButton1Click();   // 查询
    void SpeedButton2Click();   // 刷新
    void SpeedButton3Click();   // 列清单
    void SpeedButton4Click();   // 打印

protected:
    void done(int r) override;

private:
    void show(const KeyedRows &rows);

    RowSetModel *m_model;
    // the period of the last query read, which 刷新 shows again in full
    // (none after a period that could not be read)
    std::optional<QueryPeriod> m_read;
    QueryPeriod m_period;
};
