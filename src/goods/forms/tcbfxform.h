#pragma once
#include "goods/costanalysis.h"

#include <QDate>
#include <QDialog>

class DateField;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RowSetModel;

// "成本分析": per goods item what sold in a range, its cost at the standard
// unit cost and the gross profit.
class TcbfxForm : public QDialog {
    Q_OBJECT
public:
    TcbfxForm();

    // What the goods hub's "成本分析" prepares after its right: Prepare for today.
    void PrepareWindow();
    // Categories refilled, the range today from "00:00:00" to "23:59:59", the
    // name emptied, the box unticked, the work table emptied and the list empty.
    void Prepare(const QDate &today);

    QLabel *Label1, *Label2, *Label4, *Label5, *Panel2;
    DateField *DateEdit1, *DateEdit2;
    QLineEdit *MaskEdit1, *MaskEdit2, *Edit1;
    QComboBox *ComboBox1;
    QCheckBox *CheckBox1;
    QPushButton *BitBtn1, *BitBtn3;
    QTableView *DBGrid1;

    const QVector<CostAnalysisRow> &shownRows() const { return m_shown; }

public Q_SLOTS:
    void BitBtn1Click();      // 核算
    void ComboBox1Change();   // filters the result again
    void CheckBox1Click();    // empties the name, filters again
    void BitBtn3Click();      // 打印

protected:
    void done(int r) override;   // FormClose

private:
    void showRows(const QVector<CostAnalysisRow> &rows);
    QVector<CostAnalysisRow> m_result, m_shown;
    // the dates of the range the result was rolled up for, which the printout names
    QString m_fromDate, m_toDate;
    RowSetModel *m_model;
};
