#pragma once
// The pattern of the four document entry windows (purchase, return,
// transfer, loss or overage): the number, the document date, the draft lines
// with their add, edit, delete and print buttons, the remark, "保存" and
// "关闭". A window is prepared by the goods hub for a new document
// (PrepareNew) or by the document query to show a stored one read-only
// (ShowStored); the kinds differ in their header boxes and totals.
#include "data/money.h"
#include "data/rowset.h"
#include "goods/draftlines.h"
#include "goods/forms/goodsgrid.h"
#include "goods/stockdocument.h"
#include "ui/refusals.h"

#include <QDialog>
#include <vector>

class DateField;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;
class RowSetModel;

// ---- the lines and title strips of the goods document windows

// The rows of work-table lines as the grids show them: 项目编码, 项目名称, 单位,
// 单价, 数量, 金额, 当前时间.
RowSet DocLineRows(const std::vector<DraftLine> &lines);
// A money-green title strip (tag 99).
QLabel *DocTitlePanel(const QString &name, const QString &text);

class StockDocForm : public QDialog {
    Q_OBJECT
public:
    // The goods hub's preparation of a new document: the lists and boxes of
    // the kind, today's date, the next number of today, an empty draft, the
    // buttons enabled.
    void PrepareNew();
    // The document query's read-only showing of a stored document: the
    // header shown, its own lines read by its number into the draft, every
    // button but "关闭" disabled; shown modally.
    void ShowStored(const StockDocumentHeader &header);
    bool IsReadOnly() const { return FReadOnly; }

    const std::vector<DraftLine> &DraftShown() const { return FDraft; }
    int CurrentLineIndex() const;   // -1: none
    // The kind the document would be saved as now.
    virtual DocumentKind Kind() const = 0;

    QLabel *Label1;   // title
    QLabel *Label2;   // 货单编号：
    QLabel *Label3;   // the number
    DateField *DateEdit1;
    QPushButton *BitBtn1;   // add
    QPushButton *BitBtn2;   // edit
    QPushButton *BitBtn3;   // delete
    QPushButton *BitBtn4;   // print
    QTableView *DBGrid1;    // draft lines
    RowSetModel *DBGrid1Model;
    QLineEdit *Edit2;       // 货单备注
    QPushButton *BitBtn5;   // 保存
    QPushButton *BitBtn6;   // 关闭

public Q_SLOTS:
    void BitBtn1Click();
    void BitBtn2Click();   // also a double click on a line
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();

protected:
    // The four captions of the line buttons ("添加采购商品", ...).
    StockDocForm(const QString &caption, const QStringList &lineButtons);
    // The window's layout: the header boxes above the grid, the boxes of the
    // foot (amounts, employee) beside the remark.
    void layOut(QLayout *header, QLayout *foot);
    // The layout of the windows with two lists before the date (transfer,
    // loss and overage) and the handling employee in the foot, with the tab
    // order through them.
    void layOutTwoLists(const QString &firstCaption, QComboBox *first, const QString &secondCaption, QComboBox *second,
                        QComboBox *handler);

    // the header fields of the save
    virtual StockDocumentRequest request() const = 0;
    // the boxes of a new document, and of a stored one
    virtual void fillNew() = 0;
    virtual void fillStored(const StockDocumentHeader &header) = 0;
    // the picker's captions of the kind and the line dialog's mode
    virtual QString pickCaption() const = 0;
    virtual QString pickListCaption() const = 0;
    virtual int pickMode() const = 0;
    virtual int lineMode() const = 0;
    // the printed title of the kind
    virtual QString printedTitle() const = 0;
    // purchase and return: the running total moves by the amount
    virtual void moveTotal(Money) {}
    // the controls of the save's refusals
    virtual QWidget *destinationBox() const { return nullptr; }
    // closes the supplier list (purchase and return)
    virtual void closeExtras() {}

    // a list refilled with the names, the entry equal to `current` chosen (none when missing)
    static void fillList(QComboBox *box, const QStringList &names, const QString &current);
    static QComboBox *pickList(const QString &name);
    // the amount boxes of purchase and return
    static QLineEdit *amountBox(const QString &name);

    void reloadDraft(int keepRow);

    QGridLayout *gridArea = nullptr;   // the draft grid, and what is shown over it

private:
    void setButtonsEnabled(bool enabled);

    bool FReadOnly = false;
    std::vector<DraftLine> FDraft;
};

// The goods hub's opening of an entry window for a new document: prepared
// (StockDocForm::PrepareNew), then shown modally.
void PrepareAndShow(StockDocForm *window);

// Purchase and return: a supplier chosen from the supplier list, a
// warehouse, the running total and the amount paid or received now, which
// follows the total.
class SupplierDocForm : public StockDocForm {
    Q_OBJECT
public:
    DocumentKind Kind() const override { return FKind; }
    Money Total() const { return FTotal; }
    bool IsSupplierListShown() const;
    const RowSet &SuppliersShown() const;

    QLineEdit *Edit1;            // 供货单位 (read-only; a click opens the list)
    QPushButton *SpeedButton1;   // 查询选择供货商
    QComboBox *ComboBox1;        // 选择仓库
    QLineEdit *CurrencyEdit1;    // 应付帐款 / 应收帐款 (the total)
    QLineEdit *CurrencyEdit2;    // 实付帐款 / 实收帐款
    QComboBox *ComboBox2;        // 经手员工
    QWidget *Panel5;             // the supplier list
    QTableView *DBGrid2;
    RowSetModel *DBGrid2Model;
    QPushButton *BitBtn7;   // 确定
    QPushButton *BitBtn8;   // 取消

public Q_SLOTS:
    void SpeedButton1Click();   // also a click on Edit1
    void BitBtn7Click();        // also a double click on a supplier
    void BitBtn8Click();

protected:
    SupplierDocForm(DocumentKind kind);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    StockDocumentRequest request() const override;
    void fillNew() override;
    void fillStored(const StockDocumentHeader &header) override;
    QString pickCaption() const override;
    QString pickListCaption() const override;
    int pickMode() const override { return FKind == DocumentKind::Purchase ? 1 : 2; }
    int lineMode() const override { return FKind == DocumentKind::Purchase ? 2 : 3; }
    QString printedTitle() const override;
    void moveTotal(Money by) override;
    void closeExtras() override;

private:
    void setTotal(Money total);
    DocumentKind FKind;
    Money FTotal;
};
