/*
 * Queries stock documents on two pages: documents with the lines of the current one, and goods
 * lines with the document of the current one. Each query reads a period from the database into
 * FHeadersRead or FLinesRead, filters that by kind and text, and fills the upper grid, whose
 * current row then drives the lower one. From the first page a document can be opened in its entry
 * window, paid or received. OpenQuery must run first: it sets FOpen, which the buttons check, and
 * closeQuery clears it together with the rows.
 */
#include "goods/forms/tdjcxform.h"
#include "data/clock.h"
#include "data/notifier.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "goods/documentpayment.h"
#include "goods/forms/stockdocform.h"
#include "goods/forms/tbsbyform.h"
#include "goods/forms/tcgjhform.h"
#include "goods/forms/tcgthform.h"
#include "goods/forms/tkcdbform.h"
#include "goods/forms/tyfysform.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tdjhzreportform.h"
#include "reports/tdjmxreportform.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/refusals.h"
#include "ui/skin.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TdjcxForm);

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

const QList<int> kHeaderWidths{70, 95, 45, 100, 60, 60, 60, 60, 60, 60, 120, 200};
const QList<int> kPaneWidths{110, 100, 150, 80, 80, 80, 100, 0};
const QList<int> kLineWidths{95, 60, 80, 100, 60, 60, 60, 70, 120, 0};
const QStringList kHeaderMoney{QStringLiteral("应付帐款"), QStringLiteral("已付帐款"), QStringLiteral("应收帐款"),
                               QStringLiteral("已收帐款")};
const QStringList kLineMoney{QStringLiteral("单价"), QStringLiteral("金额")};

// The header list: the rows of open documents in red, but for the selected cell.
class OpenRowsDelegate : public GridDelegate {
public:
    OpenRowsDelegate(const RowSetModel *model, QObject *parent) : GridDelegate(GridColours{}, parent), m_model(model) {}

    // Paints the background itself and chooses the text colour in a fixed order: selected first,
    // then red for an open document, then black. A selected cell of an open document therefore
    // shows the selection colours.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const bool selected = opt.state & QStyle::State_Selected;
        painter->fillRect(opt.rect, selected ? colours().selectedFill : QColor(Qt::white));
        // With the selected state left in, the style would draw its own highlight and take the
        // highlighted text colour instead of the one set below.
        opt.state &= ~QStyle::State_Selected;
        opt.backgroundBrush = Qt::NoBrush;
        QColor text = Qt::black;
        if (selected)
            text = colours().selectedText;
        else if (index.row() < m_model->rows().size() && DocumentQuery::IsOpenHeader(m_model->rows(), index.row()))
            text = QColor(255, 0, 0);
        opt.palette.setColor(QPalette::Text, text);
        QStyledItemDelegate::paint(painter, opt, index);
        // Drawn last, so the cell's fill and text do not cover the lines.
        DrawCellLines(painter, opt.rect, colours().line);
    }

private:
    const RowSetModel *m_model;
};

DateField *dateField(const QString &name)
{
    auto *d = new DateField;
    d->setObjectName(name);
    // The width is measured in the field's own font, ten characters of a full date plus 40 pixels,
    // so a larger font still shows the whole date.
    d->setMinimumWidth(d->lineEdit()->fontMetrics().horizontalAdvance(QStringLiteral("8888-88-88")) + 40);
    return d;
}

QComboBox *kindList(const QString &name)
{
    auto *c = new QComboBox;
    c->setObjectName(name);
    c->setEditable(false);
    return c;
}

// the row whose number is docNo, else 0
int rowOf(const RowSet &rows, const QString &column, const QString &docNo)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows.text(i, column) == docNo)
            return i;
    // Row 0 is usable because showHeaders asks only when its list has rows. A document that the
    // filter no longer lets through thus hands over to the first row.
    return 0;
}
}

TdjcxForm::TdjcxForm()
{
    setObjectName(QStringLiteral("djcxForm"));
    setWindowTitle(s("单据查询"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    // ---- first page
    DateEdit1 = dateField(QStringLiteral("DateEdit1"));
    DateEdit2 = dateField(QStringLiteral("DateEdit2"));
    ComboBox1 = kindList(QStringLiteral("ComboBox1"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(110);
    BitBtn1 = NamedButton(s("查询"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(s("明细"), QStringLiteral("BitBtn2"));
    BitBtn3 = NamedButton(s("付款"), QStringLiteral("BitBtn3"));
    BitBtn4 = NamedButton(s("收款"), QStringLiteral("BitBtn4"));
    BitBtn6 = NamedButton(s("打印"), QStringLiteral("BitBtn6"));
    DBGrid1 = GoodsGrid(QStringLiteral("DBGrid1"), &DBGrid1Model, this);
    DBGrid1Model->setMoneyColumns(kHeaderMoney);
    DBGrid1->setItemDelegate(new OpenRowsDelegate(DBGrid1Model, DBGrid1));
    DBGrid2 = GoodsGrid(QStringLiteral("DBGrid2"), &DBGrid2Model, this);
    DBGrid2Model->setMoneyColumns(kLineMoney);
    // The numbers run against the layout: GroupBox2 holds the documents and stands above GroupBox1
    // with their lines. The second page does the same with GroupBox4 above GroupBox3.
    GroupBox2 = BlueTitledBox(QStringLiteral("GroupBox2"), s("单据明细"), DBGrid1);
    GroupBox1 = BlueTitledBox(QStringLiteral("GroupBox1"), s("货单明细"), DBGrid2);

    auto *strip1 = new QHBoxLayout;
    strip1->addWidget(new QLabel(s("起始日期：")));
    strip1->addWidget(DateEdit1);
    strip1->addWidget(new QLabel(s("终止日期：")));
    strip1->addWidget(DateEdit2);
    strip1->addWidget(new QLabel(s("类型：")));
    strip1->addWidget(ComboBox1);
    strip1->addWidget(new QLabel(s("单号：")));
    strip1->addWidget(Edit1);
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn6})
        strip1->addWidget(b);
    strip1->addStretch(1);
    auto *split1 = new QSplitter(Qt::Vertical);
    split1->setObjectName(QStringLiteral("Splitter1"));
    split1->addWidget(GroupBox2);
    split1->addWidget(GroupBox1);
    split1->setChildrenCollapsible(false);
    split1->setSizes({300, 180});
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *page1 = new QVBoxLayout(TabSheet1);
    page1->addLayout(strip1);
    page1->addWidget(split1, 1);

    // ---- second page
    DateEdit3 = dateField(QStringLiteral("DateEdit3"));
    MaskEdit1 = MakeTimeField(QStringLiteral("MaskEdit1"));
    DateEdit4 = dateField(QStringLiteral("DateEdit4"));
    MaskEdit2 = MakeTimeField(QStringLiteral("MaskEdit2"));
    ComboBox2 = kindList(QStringLiteral("ComboBox2"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    Edit2->setFixedWidth(110);
    BitBtn7 = NamedButton(s("查询"), QStringLiteral("BitBtn7"));
    BitBtn9 = NamedButton(s("打印"), QStringLiteral("BitBtn9"));
    DBGrid3 = GoodsGrid(QStringLiteral("DBGrid3"), &DBGrid3Model, this);
    DBGrid3Model->setMoneyColumns(kLineMoney);
    DBGrid4 = GoodsGrid(QStringLiteral("DBGrid4"), &DBGrid4Model, this);
    DBGrid4Model->setMoneyColumns(kHeaderMoney);
    GroupBox4 = BlueTitledBox(QStringLiteral("GroupBox4"), s("商品信息"), DBGrid3);
    GroupBox3 = BlueTitledBox(QStringLiteral("GroupBox3"), s("货单信息"), DBGrid4);

    auto *strip2 = new QHBoxLayout;
    strip2->addWidget(new QLabel(s("起始时间：")));
    strip2->addWidget(DateEdit3);
    strip2->addWidget(MaskEdit1);
    strip2->addWidget(new QLabel(s("终止时间：")));
    strip2->addWidget(DateEdit4);
    strip2->addWidget(MaskEdit2);
    strip2->addWidget(new QLabel(s("项目类型：")));
    strip2->addWidget(ComboBox2);
    strip2->addWidget(new QLabel(s("项目名称：")));
    strip2->addWidget(Edit2);
    strip2->addWidget(BitBtn7);
    strip2->addWidget(BitBtn9);
    strip2->addStretch(1);
    auto *split2 = new QSplitter(Qt::Vertical);
    split2->setObjectName(QStringLiteral("Splitter2"));
    split2->addWidget(GroupBox4);
    split2->addWidget(GroupBox3);
    split2->setChildrenCollapsible(false);
    split2->setSizes({330, 150});
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto *page2 = new QVBoxLayout(TabSheet2);
    page2->addLayout(strip2);
    page2->addWidget(split2, 1);

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(TabSheet1, s("单据查询（进退货、调拨、报损、报溢）"));
    PageControl1->addTab(TabSheet2, s("商品查询"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    resize(1000, 580);

    setTabOrder(DateEdit1, DateEdit2);
    setTabOrder(DateEdit2, ComboBox1);
    setTabOrder(ComboBox1, Edit1);
    setTabOrder(Edit1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    setTabOrder(BitBtn3, BitBtn4);
    setTabOrder(BitBtn4, BitBtn6);
    setTabOrder(BitBtn6, DBGrid1);
    setTabOrder(DBGrid1, DBGrid2);
    setTabOrder(DateEdit3, MaskEdit1);
    setTabOrder(MaskEdit1, DateEdit4);
    setTabOrder(DateEdit4, MaskEdit2);
    setTabOrder(MaskEdit2, ComboBox2);
    setTabOrder(ComboBox2, Edit2);
    setTabOrder(Edit2, BitBtn7);
    setTabOrder(BitBtn7, BitBtn9);
    setTabOrder(BitBtn9, DBGrid3);
    setTabOrder(DBGrid3, DBGrid4);

    OnSignal(BitBtn1, &QPushButton::clicked, this, &TdjcxForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TdjcxForm::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TdjcxForm::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &TdjcxForm::BitBtn4Click);
    OnSignal(BitBtn6, &QPushButton::clicked, this, &TdjcxForm::BitBtn6Click);
    OnSignal(BitBtn7, &QPushButton::clicked, this, &TdjcxForm::BitBtn7Click);
    OnSignal(BitBtn9, &QPushButton::clicked, this, &TdjcxForm::BitBtn9Click);
    // Enter in a box of the filter strip runs its page's query
    for (QLineEdit *e : {DateEdit1->lineEdit(), DateEdit2->lineEdit(), Edit1})
        OnSignal(e, &QLineEdit::returnPressed, this, &TdjcxForm::BitBtn1Click);
    for (QLineEdit *e : {DateEdit3->lineEdit(), MaskEdit1, DateEdit4->lineEdit(), MaskEdit2, Edit2})
        OnSignal(e, &QLineEdit::returnPressed, this, &TdjcxForm::BitBtn7Click);
    // the panes follow the current row, moved by the mouse or the keyboard
    OnSignal(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
             [this](const QModelIndex &current) { showLinesOf(current.isValid() ? current.row() : -1); });
    // An invalid index, meaning no current row, is passed on as -1, for which showHeaderOf looks
    // up no line. The connection hangs on the selection model, so it has to be made after
    // GoodsGrid has given the view its model.
    OnSignal(DBGrid3->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
             [this](const QModelIndex &current) { showHeaderOf(current.isValid() ? current.row() : -1); });
    // finished is emitted however the window is closed, so the rows are dropped and FOpen cleared
    // each time.
    OnSignal(this, &QDialog::finished, this, &TdjcxForm::closeQuery);
    // a payment, receipt or deletion shows at once in the rows read
    OnSignal(&Notify(), &Notifier::stockDocumentsChanged, this, [this] {
        // The connection lasts as long as the window object, so changes also arrive while it is
        // closed and holds no rows to refresh.
        if (!FOpen)
            return;
        // The document number is remembered rather than the row, because re-reading can drop or
        // move rows. If the document in row 4 moves to row 3, the number still finds it.
        const int row = CurrentHeaderRow();
        const QString current = row < 0 ? QString() : HeadersShown().text(row, s("单号"));
        // Uses the range of the last query, not what now stands in the date boxes, so a half-typed
        // date does not matter here.
        FHeadersRead = DocumentQuery::RereadHeaders(DB(), FHeaderRange, FHeadersRead);
        showHeaders(current);
        // The second page shows the header of its current line, whose paid or received amounts may
        // have changed too. The lines in FLinesRead are not read again.
        showHeaderOf(CurrentLineRow());
    });
}

void TdjcxForm::FormCreate()
{
    // Filled with signals blocked and connected only afterwards, so that adding the choices starts
    // no query.
    for (QComboBox *c : {ComboBox1, ComboBox2}) {
        c->blockSignals(true);
        c->clear();
        c->addItems(DocumentQuery::KindChoices());
        c->blockSignals(false);
    }
    // a change of the kind runs its page's query
    OnSignal(ComboBox1, &QComboBox::currentIndexChanged, this, &TdjcxForm::BitBtn1Click);
    OnSignal(ComboBox2, &QComboBox::currentIndexChanged, this, &TdjcxForm::BitBtn7Click);
}

const RowSet &TdjcxForm::HeadersShown() const { return DBGrid1Model->rows(); }
const RowSet &TdjcxForm::LinesPaneShown() const { return DBGrid2Model->rows(); }
const RowSet &TdjcxForm::LinesShown() const { return DBGrid3Model->rows(); }
const RowSet &TdjcxForm::LineHeaderShown() const { return DBGrid4Model->rows(); }
int TdjcxForm::CurrentHeaderRow() const { return CurrentRow(DBGrid1); }
int TdjcxForm::CurrentLineRow() const { return CurrentRow(DBGrid3); }

// Puts both pages back to today with no filters and runs both queries directly instead of through
// the buttons. ShowModal comes last, so the window appears with its lists already filled.
void TdjcxForm::OpenQuery()
{
    const QDate today = Clock::today();
    for (DateField *d : {DateEdit1, DateEdit2, DateEdit3, DateEdit4})
        d->setDate(today);
    MaskEdit1->setText(QStringLiteral("00:00:00"));
    MaskEdit2->setText(QStringLiteral("23:59:59"));
    Edit1->clear();
    Edit2->clear();
    // Going back to the first kind would otherwise signal a change and call the query handlers.
    // The handlers also stop while FOpen is false, and it turns true only below.
    for (QComboBox *c : {ComboBox1, ComboBox2}) {
        c->blockSignals(true);
        c->setCurrentIndex(0);
        c->blockSignals(false);
    }
    FOpen = true;
    // Range, kind and number are kept apart from the boxes. showHeaders filters by these copies,
    // so a number typed but not yet queried does not change the list when a payment refreshes it.
    FHeaderRange = {fmtDate(today), fmtDate(today)};
    FHeaderKind = ComboBox1->currentText();
    FHeaderNo = Edit1->text();
    FHeadersRead = DocumentQuery::ReadHeaders(DB(), FHeaderRange);
    showHeaders(QString());
    FLinePeriod = QueryDayPeriod(today);
    FLinesRead = DocumentQuery::ReadLines(DB(), FLinePeriod);
    showLines();
    PageControl1->setCurrentIndex(0);
    ShowModal(this);
}

// Filters the rows already read and does not query for headers itself. With a number given, that
// document becomes current again after the fill; an empty number leaves the row to the fill.
void TdjcxForm::showHeaders(const QString &keepDocNo)
{
    const RowSet shown = DocumentQuery::FilterHeaders(FHeadersRead, FHeaderKind, FHeaderNo);
    FillGoodsGrid(DBGrid1, DBGrid1Model, shown, kHeaderWidths, {0, 1, 10});
    // An empty list has no current row to drive the lower pane, so the lines of the previous
    // document are cleared here.
    if (shown.isEmpty())
        showLinesOf(-1);
    else if (!keepDocNo.isEmpty())
        DBGrid1->setCurrentIndex(DBGrid1Model->index(rowOf(shown, s("单号"), keepDocNo), 0));
}

void TdjcxForm::showLinesOf(int headerRow)
{
    // A row outside the list, such as -1, gives an empty document number instead of reading past
    // the rows. The lines come from the database at each call, so moving through the documents
    // reads once per row.
    const QString docNo =
        headerRow >= 0 && headerRow < HeadersShown().size() ? HeadersShown().text(headerRow, s("单号")) : QString();
    FillGoodsGrid(DBGrid2, DBGrid2Model, DocumentQuery::ReadLinesOf(DB(), docNo), kPaneWidths, {0});
}

// Unlike showHeaders, this takes kind and name straight from the boxes. That fits because it is
// called only while opening and by the query button's handler, not by a refresh in between.
void TdjcxForm::showLines()
{
    const RowSet shown = DocumentQuery::FilterLines(FLinesRead, ComboBox2->currentText(), Edit2->text());
    FillGoodsGrid(DBGrid3, DBGrid3Model, shown, kLineWidths, {0, 8});
    if (shown.isEmpty())
        showHeaderOf(-1);
}

void TdjcxForm::showHeaderOf(int lineRow)
{
    // The line carries the number of its document in 货单编号, and that number fetches the header. A
    // row outside the list gives an empty number, as in showLinesOf.
    const QString docNo =
        lineRow >= 0 && lineRow < LinesShown().size() ? LinesShown().text(lineRow, s("货单编号")) : QString();
    FillGoodsGrid(DBGrid4, DBGrid4Model, DocumentQuery::ReadHeader(DB(), docNo), kHeaderWidths, {0, 1, 10});
}

void TdjcxForm::BitBtn1Click()
{
    if (!FOpen)
        return;
    DocumentQuery::DateRange range;
    // A refused date returns before any member changes, so the old rows stay on screen together
    // with the range they were read for. The refusal is tied to the date box it concerns.
    try {
        range = DocumentQuery::DateRangeFromTyped(DateEdit1->text(), DateEdit2->text());
    } catch (const Refusal &r) {
        ShowRefusal(r, {{PeriodFromDateField, DateEdit1->lineEdit()}, {PeriodToDateField, DateEdit2->lineEdit()}});
        return;
    }
    // a failed read leaves the list empty until the next good query
    FHeadersRead = RowSet();
    FHeaderRange = range;
    FHeaderKind = ComboBox1->currentText();
    FHeaderNo = Edit1->text();
    // Shows the emptied list before reading; if the read throws, no old rows stand under the new
    // range.
    showHeaders(QString());
    FHeadersRead = DocumentQuery::ReadHeaders(DB(), range);
    showHeaders(QString());
}

void TdjcxForm::BitBtn7Click()
{
    if (!FOpen)
        return;
    QueryPeriod period;
    // All four boxes are checked as one period, and a refusal leaves FLinesRead and FLinePeriod as
    // they were.
    try {
        period = QueryPeriodFromTyped(DateEdit3->text(), MaskEdit1->text(), DateEdit4->text(), MaskEdit2->text());
    } catch (const Refusal &r) {
        ShowRefusal(r,
                    {{PeriodFromDateField, DateEdit3->lineEdit()},
                     {PeriodFromTimeField, MaskEdit1},
                     {PeriodToDateField, DateEdit4->lineEdit()},
                     {PeriodToTimeField, MaskEdit2}});
        return;
    }
    // Emptied and shown before the read, in the same order as for the documents, so a failed read
    // cannot leave old lines beside the new period.
    FLinesRead = RowSet();
    FLinePeriod = period;
    showLines();
    FLinesRead = DocumentQuery::ReadLines(DB(), period);
    showLines();
}

void TdjcxForm::BitBtn2Click()
{
    const int row = CurrentHeaderRow();
    if (!FOpen || row < 0)
        return;
    // The grid row supplies only the number; the document is read afresh, since it may have
    // changed or gone since the query. If it no longer exists, or its kind text is unknown,
    // nothing opens.
    const std::optional<StockDocumentHeader> header = ReadStockDocument(DB(), HeadersShown().text(row, s("单号")));
    if (!header)
        return;
    const std::optional<DocumentKind> kind = DocumentKindFromText(header->kind);
    if (!kind)
        return;
    StockDocForm *window = nullptr;
    // Loss and overage share one window. A kind added to the enum needs its own case, because
    // window stays null without one and is used right after the switch.
    switch (*kind) {
        case DocumentKind::Purchase:
            window = Forms::get<TcgjhForm>();
            break;
        case DocumentKind::Return:
            window = Forms::get<TcgthForm>();
            break;
        case DocumentKind::Transfer:
            window = Forms::get<TkcdbForm>();
            break;
        case DocumentKind::Loss:
        case DocumentKind::Overage:
            window = Forms::get<TbsbyForm>();
            break;
    }
    window->ShowStored(*header);
}

// Both buttons come here and differ only in the settlement kind. The check runs on the header just
// read from the database, not on the amounts in the grid, so a document settled meanwhile is
// judged by its present state.
void TdjcxForm::settle(bool payment)
{
    const int row = CurrentHeaderRow();
    if (!FOpen || row < 0)
        return;
    const std::optional<StockDocumentHeader> header = ReadStockDocument(DB(), HeadersShown().text(row, s("单号")));
    if (!header)
        return;
    const Settlement kind = payment ? Settlement::Payment : Settlement::Receipt;
    if (const std::optional<Refusal> refusal = CheckSettlement(*header, kind)) {
        ShowRefusal(*refusal);
        return;
    }
    // No refresh follows here: the grid is brought up to date by the stockDocumentsChanged handler
    // set up in the constructor.
    Forms::get<TyfysForm>()->Settle(*header, kind);
}

void TdjcxForm::BitBtn3Click() { settle(true); }
void TdjcxForm::BitBtn4Click() { settle(false); }

void TdjcxForm::BitBtn6Click()
{
    if (!FOpen)
        return;
    // Prints the filtered rows on screen with the range they were queried for, so dates changed in
    // the boxes since then do not appear on the report.
    ShowPreview(TdjhzreportForm::layout(HeadersShown(), FHeaderRange.from, FHeaderRange.to));
}

void TdjcxForm::BitBtn9Click()
{
    if (!FOpen)
        return;
    // left(10) keeps the date, ten characters as in 8888-88-88, and drops the time after it. Lines
    // from part of a day are therefore headed by the date alone.
    ShowPreview(TdjmxreportForm::layout(LinesShown(), FLinePeriod.from.left(10), FLinePeriod.to.left(10)));
}

void TdjcxForm::closeQuery()
{
    // Cleared before the rows go, so a button or change notice arriving from here on finds the
    // window closed and reads nothing.
    FOpen = false;
    FHeadersRead = RowSet();
    FLinesRead = RowSet();
    for (RowSetModel *m : {DBGrid1Model, DBGrid2Model, DBGrid3Model, DBGrid4Model})
        m->setRows(RowSet());
}
