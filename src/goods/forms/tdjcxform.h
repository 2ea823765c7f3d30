#pragma once
#include "data/period.h"
#include "data/rowset.h"
#include "goods/documentquery.h"

#include <QDialog>

class DateField;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;
class RowSetModel;

// The document query "单据查询": on its first page the document headers of a
// range of document dates (open ones in red) with the lines of the current
// header, re-opened read-only ("明细"), paid ("付款") and received ("收款");
// on its second page the document lines of a range of entry times with the
// header of the current line. The panes of lines and of the header follow
// the current row however it moves.
class TdjcxForm : public QDialog {
    Q_OBJECT
public:
    TdjcxForm();
    void FormCreate();

    // The goods hub's "单据查询" (after its rights check): today in every date
    // box, 00:00:00 to 23:59:59, no number or name, both kinds "全部", the
    // documents dated today and the lines entered today; shown modally.
    void OpenQuery();
    bool IsQueryOpen() const { return FOpen; }

    const RowSet &HeadersShown() const;
    const RowSet &LinesPaneShown() const;
    const RowSet &LinesShown() const;
    const RowSet &LineHeaderShown() const;
    int CurrentHeaderRow() const;   // -1: none
    int CurrentLineRow() const;

    QTabWidget *PageControl1;
    QWidget *TabSheet1;
    DateField *DateEdit1;
    DateField *DateEdit2;
    QComboBox *ComboBox1;
    QLineEdit *Edit1;
    QPushButton *BitBtn1;   // 查询
    QPushButton *BitBtn2;   // 明细
    QPushButton *BitBtn3;   // 付款
    QPushButton *BitBtn4;   // 收款
    QPushButton *BitBtn6;   // 打印
    QGroupBox *GroupBox2;
    QTableView *DBGrid1;   // headers
    RowSetModel *DBGrid1Model;
    QGroupBox *GroupBox1;
    QTableView *DBGrid2;   // lines of the current header
    RowSetModel *DBGrid2Model;

    QWidget *TabSheet2;
    DateField *DateEdit3;
    QLineEdit *MaskEdit1;
    DateField *DateEdit4;
    QLineEdit *MaskEdit2;
    QComboBox *ComboBox2;
    QLineEdit *Edit2;
    QPushButton *BitBtn7;   // 查询
    QPushButton *BitBtn9;   // 打印
    QGroupBox *GroupBox4;
    QTableView *DBGrid3;   // lines
    RowSetModel *DBGrid3Model;
    QGroupBox *GroupBox3;
    QTableView *DBGrid4;   // the header of the current line
    RowSetModel *DBGrid4Model;

public Q_SLOTS:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn9Click();

private:
    void showHeaders(const QString &keepDocNo);
    void showLinesOf(int headerRow);
    void showLines();
    void showHeaderOf(int lineRow);
    void settle(bool payment);
    void closeQuery();

    bool FOpen = false;
    RowSet FHeadersRead;
    DocumentQuery::DateRange FHeaderRange;
    // the kind and number part the headers were last queried with: a
    // re-read after a payment keeps them, whatever is typed since
    QString FHeaderKind, FHeaderNo;
    RowSet FLinesRead;
    QueryPeriod FLinePeriod;
};
