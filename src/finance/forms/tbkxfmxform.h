#pragma once
// Guest consumption details "宾客消费明细": the lines of every open bill, and
// the lines settled in a period by settlement state, bill number or item.
#include "data/period.h"
#include "data/rowset.h"
#include "finance/forms/querykit.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class RowSetModel;

class TbkxfmxForm : public QDialog {
    Q_OBJECT
public:
    TbkxfmxForm();

    // What the hub's "宾客消费明细" fills before it shows the window: every
    // open line, today's settled lines, empty keywords, each list on its
    // first item, the first tab.
    void PrepareForToday();

    QTabWidget *PageControl1;
    // TabSheet1 在场宾客消费明细
    QLineEdit *Edit1;
    QComboBox *ComboBox1;   // 按场地号 / 按消费项目
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton9;
    QLabel *Panel3;
    QTableView *DBGrid1;
    // TabSheet2 离场宾客消费明细
    QGroupBox *GroupBox1;
    QueryKit::PeriodBoxes period;   // DateEdit1 MaskEdit1 / DateEdit2 MaskEdit2
    QComboBox *ComboBox2;           // 结帐状态
    QComboBox *ComboBox3;           // 按结帐单号 / 按消费项目
    QLineEdit *Edit2;
    QPushButton *SpeedButton4, *SpeedButton5, *SpeedButton6, *SpeedButton10;
    QLabel *Panel5;
    QTableView *DBGrid2;

    const RowSet &onSiteShown() const;
    const RowSet &departedShown() const;

    void FormCreate();
    void SpeedButton1Click();   // 查询 on site: filters the lines read
    void SpeedButton2Click();   // 刷新 on site
    void SpeedButton3Click();   // 打印 on site
    void SpeedButton4Click();   // 查询 departed: reads the period, then filters
    void SpeedButton5Click();   // 刷新 departed
    void SpeedButton6Click();   // 打印 departed

protected:
    void done(int r) override;

private:
    QWidget *onSitePage();
    QWidget *departedPage();
    void showOnSite(const RowSet &rows);
    void showDeparted(const RowSet &rows);

    RowSetModel *m_onSite;
    RowSetModel *m_departed;
    RowSet m_onSiteRead, m_departedRead;
};
