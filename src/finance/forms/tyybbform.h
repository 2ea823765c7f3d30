#pragma once
// "日/月  营业报表": the bills paid in a range of times (日营业报表) and the
// takings per payment day of a range of days (月营业报表), each filtered by
// settlement state and printed. Opened from the query hub's "营业报表".
#include "data/period.h"
#include "data/rowset.h"
#include "finance/dailyrevenue.h"
#include "finance/forms/querykit.h"

#include <QDialog>

class DateField;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class RowSetModel;

class TyybbForm : public QDialog {
    Q_OBJECT
public:
    TyybbForm();

    // Today in every box, "全部帐单" on both tabs, today's bills and today's
    // roll-up, the first tab.
    void PrepareReports();

    QTabWidget *PageControl1;
    // 日营业报表
    QGroupBox *GroupBox1;
    QLabel *Label3, *Label4, *Panel5;
    DateField *DateEdit1, *DateEdit2;
    QLineEdit *MaskEdit1, *MaskEdit2;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    QTableView *DBGrid1;
    // 月营业报表
    QGroupBox *GroupBox2;
    QLabel *Label1, *Label2, *Panel3;
    DateField *DateEdit3, *DateEdit4;
    QRadioButton *RadioButton5, *RadioButton6, *RadioButton7, *RadioButton8;
    QPushButton *SpeedButton4, *SpeedButton5, *SpeedButton6;
    QTableView *DBGrid2;

    void SpeedButton1Click();   // the bills of the typed range
    void SpeedButton2Click();   // prints them
    void SpeedButton4Click();   // the roll-up of the typed days
    void SpeedButton5Click();   // prints it

    const KeyedRows &billRows() const;   // by their keys
    const RowSet &dayRows() const;

protected:
    void done(int r) override;

private:
    QWidget *dailyPage();
    QWidget *monthlyPage();
    BillStates dailyStates() const;
    BillStates monthlyStates() const;
    void showBills(const QueryPeriod &period, BillStates states);
    void showDays(const QueryPeriod &period, BillStates states);

    RowSetModel *m_bills, *m_days;
    QueryKit::PeriodBoxes m_period;   // the daily tab's four boxes
    QueryPeriod m_billPeriod, m_dayPeriod;
};
