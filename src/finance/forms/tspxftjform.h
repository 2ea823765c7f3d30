#pragma once
#include "finance/forms/querykit.h"
#include "finance/goodssales.h"

#include <QDate>
#include <QDialog>

class DateField;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class RowSetModel;

// "商品消费统计": what sold in a range, rolled up per item name (tab 1) and
// as the bill lines themselves (tab 2).
class TspxftjForm : public QDialog {
    Q_OBJECT
public:
    TspxftjForm();

    // What the query hub's "商品消费统计" prepares after its right: Prepare for
    // today under the wait cursor, restored before the window is shown.
    void PrepareForToday();
    // Both ranges today from "00:00:00" to "23:59:59", both names emptied,
    // today's roll-up and lines, the first tab.
    void Prepare(const QDate &today);

    QTabWidget *PageControl1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    DateField *DateEdit1, *DateEdit2, *DateEdit3, *DateEdit4;
    QLineEdit *MaskEdit1, *MaskEdit2, *MaskEdit3, *MaskEdit4, *Edit1, *Edit2;
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
    QTableView *DBGrid1, *DBGrid2;

    const QVector<GoodsSalesRow> &summaryRows() const { return m_summary; }
    const QVector<SoldLine> &listedLines() const { return m_lines; }

public Q_SLOTS:
    void SpeedButton1Click();   // 统计: the roll-up
    void SpeedButton2Click();   // 打印 the roll-up
    void SpeedButton4Click();   // 统计: the lines
    void SpeedButton5Click();   // 打印 the lines

protected:
    void done(int r) override;   // FormClose

private:
    void showSummary(const QVector<GoodsSalesRow> &rows);
    void showLines(const QVector<SoldLine> &lines);
    QueryKit::PeriodBoxes m_summaryPeriod, m_linesPeriod;
    QVector<GoodsSalesRow> m_summary;
    QVector<SoldLine> m_lines;
    RowSetModel *m_summaryModel, *m_linesModel;
};
