#pragma once
// The bill query "结帐单查询": the bills paid in a period, newest first,
// narrowed by a keyword or one settlement state; prints the list and the
// lines of the selected bill.
#include "data/keyedrows.h"
#include "data/period.h"
#include "finance/forms/querykit.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class RowSetModel;

class TjzdcxForm : public QDialog {
    Q_OBJECT
public:
    TjzdcxForm();

    // What the hub's "结账单查询" fills before it shows the window: today's
    // period, an empty keyword and today's bills unfiltered.
    void PrepareForToday();

    QLineEdit *Edit1;               // 关键字
    QueryKit::PeriodBoxes period;   // DateEdit1 MaskEdit1 / DateEdit2 MaskEdit2
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton10;
    QLabel *Panel3;
    QTableView *DBGrid1;
    QMenu *PopupMenu1;   // N1..N5: the state filters

    // the bills shown now, by their keys
    const KeyedRows &shown() const;

    void SpeedButton1Click();     // 查询
    void StateFilter(int item);   // N1Click..N5Click (item 0..4)
    void SpeedButton3Click();     // 刷新
    void SpeedButton4Click();     // 列清单
    void SpeedButton5Click();     // 打印

protected:
    void done(int r) override;

private:
    void show(const KeyedRows &rows);

    RowSetModel *m_model;
    // the period of the last query read, whose bills 刷新 and the state
    // filters read again (none after a period that could not be read)
    std::optional<QueryPeriod> m_read;
    QueryPeriod m_period;   // the period of the last good query, as printed
};
