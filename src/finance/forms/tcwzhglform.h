#pragma once
// "财务管理": the expense/income summary with the entry dialogs, the business
// statement and the receivables and payables of the stock documents, on three
// tabs. Opened by the main window's "财务管理" after its rights check.
#include "data/rowset.h"
#include "finance/financesummary.h"

#include <QDialog>

class DateField;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class RowSetModel;

class TcwzhglForm : public QDialog {
    Q_OBJECT
public:
    TcwzhglForm();

    // Today in every date box, today's summary of every kind, empty detail
    // grids, an empty statement and an empty receivables list, first tab.
    void PrepareFinanceWindow();

    QTabWidget *PageControl1;
    // 费用及收入统计表
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton4, *SpeedButton5, *BitBtn5;
    QLabel *Label3, *Label4, *Label21;
    DateField *DateEdit1, *DateEdit2;
    QComboBox *ComboBox1;
    QTableView *DBGrid1, *DBGrid2;
    QLabel *Panel3;
    QMenu *PopupMenu1;
    QAction *N1, *N2;
    // 经营情况统计表
    QPushButton *SpeedButton3, *SpeedButton6, *SpeedButton7;
    QLabel *Label1, *Label2;
    DateField *DateEdit3, *DateEdit4;
    QTableView *DBGrid3, *DBGrid4;
    QGroupBox *GroupBox1;
    // 应收应付表
    QPushButton *SpeedButton8, *SpeedButton9, *SpeedButton10;
    QLabel *Label5, *Label6;
    DateField *DateEdit5, *DateEdit6;
    QTableView *DBGrid5, *DBGrid6;
    QGroupBox *GroupBox2;

    void FormCreate();
    void BitBtn5Click();         // 查询: the summary of the typed range and kind
    void DBGrid1CellClick();     // the entries of the current item
    void SpeedButton1Click();    // 增加费用
    void SpeedButton2Click();    // 增加收入
    void N1Click();              // prints the summary
    void N2Click();              // prints the entries of the current item
    void SpeedButton7Click();    // the business statement
    void DBGrid3CellClick();     // the detail of the current statement row
    void SpeedButton3Click();    // prints the statement
    void SpeedButton10Click();   // receivables and payables
    void DBGrid5CellClick();     // the lines of the current document
    void SpeedButton8Click();    // prints the documents

    // The summary over the range with the kind filter of the last summary
    // query, then its caption bar and first item's entries: what a saved
    // entry runs (announced by the rules) with the range typed.
    void RefreshSummary(const DayRange &range);

    // what the grids show now
    const RowSet &summaryRows() const;
    const RowSet &entryRows() const;
    const RowSet &statementRows() const;
    const RowSet &statementDetailRows() const;
    const RowSet &documentRows() const;
    const RowSet &documentLineRows() const;

protected:
    void done(int r) override;

private:
    void entriesChanged();   // the summary follows the entries announced
    QWidget *summaryPage();
    QWidget *statementPage();
    QWidget *payablesPage();
    void showSummary(const RowSet &rows, const DayRange &range, bool withEntries);
    void showEntries(int summaryRow, const DayRange &range);
    void selectFirstSummaryRow();
    void showDocumentLines();
    void showStatement();

    RowSetModel *m_summary, *m_entries, *m_statement, *m_detail, *m_documents, *m_lines;
    SummaryKind m_kind = SummaryKind::All;
    DayRange m_summaryRange, m_entryRange, m_statementRange, m_documentRange;
    QString m_entryItem;   // the item whose entries the lower grid lists; empty: none read
};
