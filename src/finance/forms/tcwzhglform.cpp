/*
 * Runs a finance window of three tabs, each pairing an upper list with a lower list that details
 * one of its rows. A query handler reads the typed dates, has the finance rules build rows through
 * DB(), and puts them into the tab's RowSetModel. The range of each list is kept in its own
 * member, because the print handlers title the rows on show and not the dates typed since. The
 * kind list has to be filled by FormCreate before PrepareFinanceWindow selects its first entry.
 * Leaving the window passes through done(), which empties all six models.
 */
#include "finance/forms/tcwzhglform.h"
#include "data/clock.h"
#include "data/notifier.h"
#include "data/period.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "finance/businessstatement.h"
#include "finance/forms/querykit.h"
#include "finance/forms/tfyszform.h"
#include "finance/forms/tsrszform.h"
#include "finance/payables.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tfysrhzreportform.h"
#include "reports/tfysrmxreportform.h"
#include "reports/tjyqkreportform.h"
#include "reports/tysyfhzreportform.h"
#include "ui/application.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

VARNEL_REGISTER_FORM(TcwzhglForm);

// PrepareFinanceWindow runs before the window is shown, so each opening starts from today's data
// and not from the ranges and rows left by an earlier visit.
VARNEL_COMMAND(finance, "财务管理", [] {
    TcwzhglForm *w = Forms::get<TcwzhglForm>();
    w->PrepareFinanceWindow();
    ShowModal(w);
});

namespace {

// The grid drawing of the finance window: no row shading, the selected cell
// green with red text, the text of other cells in the colour the row asks for.
class RowColourDelegate : public GridDelegate {
public:
    // The colour callback gets a row number and is asked during painting, so it has to look the
    // row up in the model's current rows and not in a copy taken at set-up.
    RowColourDelegate(std::function<QColor(int row)> colour, QObject *parent)
        : GridDelegate(GridColours{}, parent), m_colour(std::move(colour))
    {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const bool selected = opt.state & QStyle::State_Selected;
        // The background is filled here and the selected flag is taken off below; with the flag
        // left on, the style would paint its own highlight over the green.
        painter->fillRect(opt.rect, selected ? colours().selectedFill : QColor(Qt::white));
        opt.state &= ~QStyle::State_Selected;
        opt.backgroundBrush = Qt::NoBrush;
        opt.palette.setColor(QPalette::Text, selected ? colours().selectedText : m_colour(index.row()));
        // This goes straight to the Qt base class and bypasses GridDelegate's own paint. The base
        // fills its option from the index once more, so a foreground or background role supplied
        // by the model would win over the colours set above.
        QStyledItemDelegate::paint(painter, opt, index);
        // The cell lines come last, since the fill covers the whole cell rectangle and would wipe
        // them out.
        DrawCellLines(painter, opt.rect, colours().line);
    }

private:
    std::function<QColor(int)> m_colour;
};

DateField *dateField(const QString &name)
{
    auto *d = new DateField;
    d->setObjectName(name);
    return d;
}

// Ties the two date keys a refusal can name to the boxes of the calling tab, so one helper serves
// all three tabs. Callers must pass the from box first.
void showDateRefusal(const Refusal &r, DateField *from, DateField *to)
{
    ShowRefusal(r, {{PeriodFromDateField, from->lineEdit()}, {PeriodToDateField, to->lineEdit()}});
}

QString rangeText(const DayRange &r) { return r.from + QStringLiteral(" 至 ") + r.to; }

// One width per column, in the order the row set delivers its columns; a change to a query's
// columns needs the same change here.
const QList<int> kSummaryWidths{160, 120, 120, 250};
const QList<int> kEntryWidths{100, 100, 100, 100, 250};
const QList<int> kStatementWidths{254, 200, 200};
const QList<int> kDetailWidths{150, 200, 150, 150};
const QList<int> kDocumentWidths{-1, 70, 100, 50, 70, 70, 70, 70, 150};   // the number hidden
const QList<int> kLineWidths{100, 100, 120, 80, 80, 80, 88};

}

using namespace QueryKit;

TcwzhglForm::TcwzhglForm()
{
    setObjectName(QStringLiteral("cwzhglForm"));
    setWindowTitle(QStringLiteral("财务管理"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // The models are made before the pages, because summaryPage, statementPage and payablesPage
    // hand them to their grids while building. Money columns are picked by heading, so the texts
    // must match the headings of the row sets exactly.
    m_summary = new RowSetModel(this);
    m_summary->setMoneyColumns({QStringLiteral("总金额")});
    m_entries = new RowSetModel(this);
    m_entries->setMoneyColumns({QStringLiteral("金额")});
    m_statement = new RowSetModel(this);
    m_detail = new RowSetModel(this);
    m_detail->setMoneyColumns({QStringLiteral("金额")});
    m_documents = new RowSetModel(this);
    m_documents->setMoneyColumns({QStringLiteral("应付帐款"), QStringLiteral("已付帐款"), QStringLiteral("应收帐款"),
                                  QStringLiteral("已收帐款")});
    m_lines = new RowSetModel(this);
    m_lines->setMoneyColumns({QStringLiteral("单价"), QStringLiteral("金额")});

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(summaryPage(), QStringLiteral("费用及收入统计表"));
    PageControl1->addTab(statementPage(), QStringLiteral("经营情况统计表"));
    PageControl1->addTab(payablesPage(), QStringLiteral("应收应付表"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    // Has to follow the building of the pages, whose buttons it is meant to reach. Push buttons in
    // a QDialog are auto-default, so Enter in a date box could press one of them as well as run
    // the query bound to that key.
    NoAutoDefaultButtons(this);
    resize(900, 600);
    // a saved income or expense entry: the summary over the range typed
    // (the entry dialogs are modal above this window, so it is the range
    // they were opened with)
    OnSignal(&Notify(), &Notifier::financeEntriesChanged, this, &TcwzhglForm::entriesChanged);
}

// Goes by m_kind, the kind of the last summary query, so a list narrowed to expenses stays
// narrowed after an entry is saved.
void TcwzhglForm::entriesChanged() { RefreshSummary(DayRangeFromTyped(DateEdit1->text(), DateEdit2->text())); }

namespace {
// A tab's tool bar: its buttons, a gap, then its period and query controls.
QHBoxLayout *ToolBar(std::initializer_list<QWidget *> buttons, std::initializer_list<QWidget *> query)
{
    // The bar is created without a parent; StackPage adds it to the page's layout, which then owns
    // it. A bar that is never added would leak.
    auto *bar = new QHBoxLayout;
    for (QWidget *w : buttons)
        bar->addWidget(w);
    bar->addSpacing(20);
    for (QWidget *w : query)
        bar->addWidget(w);
    bar->addStretch(1);
    return bar;
}

// A tab: the tool bar above its parts, each with its share of the height.
void StackPage(QWidget *page, QHBoxLayout *bar, std::initializer_list<std::pair<QWidget *, int>> parts)
{
    auto *v = new QVBoxLayout(page);
    v->addLayout(bar);
    // A stretch of 0 keeps a part at its own height. With the summary page's 3, 0 and 2 the title
    // strip stays thin and the two grids divide the remaining height at about 3 to 2.
    for (const auto &[w, stretch] : parts)
        v->addWidget(w, stretch);
}
}

QWidget *TcwzhglForm::summaryPage()
{
    auto *page = new QWidget;
    SpeedButton1 = SpeedButton(QStringLiteral("增加费用"), QStringLiteral("SpeedButton1"));
    SpeedButton2 = SpeedButton(QStringLiteral("增加收入"), QStringLiteral("SpeedButton2"));
    SpeedButton4 = SpeedButton(QStringLiteral("打印"), QStringLiteral("SpeedButton4"));
    SpeedButton5 = SpeedButton(QStringLiteral("退出"), QStringLiteral("SpeedButton5"));
    Label3 = NamedLabel(QStringLiteral("Label3"), QStringLiteral("统计日期："));
    DateEdit1 = dateField(QStringLiteral("DateEdit1"));
    Label4 = NamedLabel(QStringLiteral("Label4"), QStringLiteral("至"));
    DateEdit2 = dateField(QStringLiteral("DateEdit2"));
    Label21 = NamedLabel(QStringLiteral("Label21"), QStringLiteral("项目类型："));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    BitBtn5 = NamedButton(QStringLiteral("查询"), QStringLiteral("BitBtn5"));
    DBGrid1 = NamedGrid(QStringLiteral("DBGrid1"), false);
    DBGrid1->setModel(m_summary);
    Panel3 = QueryKit::TitleStrip(QString(), QStringLiteral("Panel3"));
    DBGrid2 = NamedGrid(QStringLiteral("DBGrid2"), false);
    DBGrid2->setModel(m_entries);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("费用及收入统计表"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = PopupMenu1->addAction(QStringLiteral("费用及收入明细表"));
    N2->setObjectName(QStringLiteral("N2"));

    StackPage(page,
              ToolBar({SpeedButton1, SpeedButton2, SpeedButton4, SpeedButton5},
                      {Label3, DateEdit1, Label4, DateEdit2, Label21, ComboBox1, BitBtn5}),
              {{DBGrid1, 3}, {Panel3, 0}, {DBGrid2, 2}});

    OnClick(BitBtn5, this, [this] { BitBtn5Click(); });
    OnClick(SpeedButton1, this, [this] { SpeedButton1Click(); });
    OnClick(SpeedButton2, this, [this] { SpeedButton2Click(); });
    // The print button only opens the menu; N1Click prints the upper list and N2Click the lower
    // one.
    OnClick(SpeedButton4, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    OnClick(SpeedButton5, this, [this] { reject(); });
    OnEnter(DateEdit1->lineEdit(), this, [this] { BitBtn5Click(); });
    OnEnter(DateEdit2->lineEdit(), this, [this] { BitBtn5Click(); });
    // activated is sent only for a choice made by the user, so the setCurrentIndex in
    // PrepareFinanceWindow does not start a second query.
    OnSignal(ComboBox1, &QComboBox::activated, this, [this] { BitBtn5Click(); });
    // clicked comes from the mouse and not from the arrow keys. Moving through the summary by
    // keyboard therefore leaves the lower list on the item read before, and m_entryItem records
    // which one that is.
    OnSignal(DBGrid1, &QTableView::clicked, this, [this] { DBGrid1CellClick(); });
    OnSignal(N1, &QAction::triggered, this, [this] { N1Click(); });
    OnSignal(N2, &QAction::triggered, this, [this] { N2Click(); });
    return page;
}

QWidget *TcwzhglForm::statementPage()
{
    auto *page = new QWidget;
    SpeedButton3 = SpeedButton(QStringLiteral("打印"), QStringLiteral("SpeedButton3"));
    SpeedButton6 = SpeedButton(QStringLiteral("退出"), QStringLiteral("SpeedButton6"));
    Label1 = NamedLabel(QStringLiteral("Label1"), QStringLiteral("统计日期："));
    DateEdit3 = dateField(QStringLiteral("DateEdit3"));
    Label2 = NamedLabel(QStringLiteral("Label2"), QStringLiteral("至"));
    DateEdit4 = dateField(QStringLiteral("DateEdit4"));
    SpeedButton7 = SpeedButton(QStringLiteral("查询"), QStringLiteral("SpeedButton7"));
    DBGrid3 = NamedGrid(QStringLiteral("DBGrid3"), false);
    DBGrid3->setModel(m_statement);
    // The grid does not take ownership through setItemDelegate, so DBGrid3 is also passed as the
    // delegate's parent. The colour is worked out from the label in column 0 each time a row is
    // painted.
    DBGrid3->setItemDelegate(new RowColourDelegate(
        [this](int row) -> QColor {
            switch (StatementLabelColour(m_statement->rows().value(row, 0).toString())) {
                case StatementColour::Red:
                    return Qt::red;
                case StatementColour::Navy:
                    return QColor(0, 0, 128);
                case StatementColour::Black:
                    break;
            }
            // Black leaves the switch by its break and ends here. There is no default branch, so a
            // compiler can warn when StatementColour gains a value that is not handled.
            return Qt::black;
        },
        DBGrid3));
    GroupBox1 = new QGroupBox(QStringLiteral("财务明细"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    DBGrid4 = NamedGrid(QStringLiteral("DBGrid4"), false);
    DBGrid4->setModel(m_detail);
    (new QVBoxLayout(GroupBox1))->addWidget(DBGrid4);

    StackPage(page, ToolBar({SpeedButton3, SpeedButton6}, {Label1, DateEdit3, Label2, DateEdit4, SpeedButton7}),
              {{DBGrid3, 3}, {GroupBox1, 2}});

    OnClick(SpeedButton7, this, [this] { SpeedButton7Click(); });
    OnClick(SpeedButton3, this, [this] { SpeedButton3Click(); });
    OnClick(SpeedButton6, this, [this] { reject(); });
    OnEnter(DateEdit3->lineEdit(), this, [this] { SpeedButton7Click(); });
    OnEnter(DateEdit4->lineEdit(), this, [this] { SpeedButton7Click(); });
    OnSignal(DBGrid3, &QTableView::clicked, this, [this] { DBGrid3CellClick(); });
    return page;
}

QWidget *TcwzhglForm::payablesPage()
{
    auto *page = new QWidget;
    SpeedButton8 = SpeedButton(QStringLiteral("打印"), QStringLiteral("SpeedButton8"));
    SpeedButton9 = SpeedButton(QStringLiteral("退出"), QStringLiteral("SpeedButton9"));
    Label5 = NamedLabel(QStringLiteral("Label5"), QStringLiteral("统计日期："));
    DateEdit5 = dateField(QStringLiteral("DateEdit5"));
    Label6 = NamedLabel(QStringLiteral("Label6"), QStringLiteral("至"));
    DateEdit6 = dateField(QStringLiteral("DateEdit6"));
    SpeedButton10 = SpeedButton(QStringLiteral("查询"), QStringLiteral("SpeedButton10"));
    DBGrid5 = NamedGrid(QStringLiteral("DBGrid5"), false);
    DBGrid5->setModel(m_documents);
    // Open documents are written in red, the others in black. The test reads m_documents at paint
    // time, so the colours follow each new query without any further call.
    DBGrid5->setItemDelegate(new RowColourDelegate(
        [this](int row) -> QColor { return IsOpenDocument(m_documents->rows(), row) ? Qt::red : Qt::black; }, DBGrid5));
    GroupBox2 = new QGroupBox(QStringLiteral("应收应付帐款明细"));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    DBGrid6 = NamedGrid(QStringLiteral("DBGrid6"), false);
    DBGrid6->setModel(m_lines);
    (new QVBoxLayout(GroupBox2))->addWidget(DBGrid6);

    StackPage(page, ToolBar({SpeedButton8, SpeedButton9}, {Label5, DateEdit5, Label6, DateEdit6, SpeedButton10}),
              {{DBGrid5, 3}, {GroupBox2, 2}});

    OnClick(SpeedButton10, this, [this] { SpeedButton10Click(); });
    OnClick(SpeedButton8, this, [this] { SpeedButton8Click(); });
    OnClick(SpeedButton9, this, [this] { reject(); });
    OnEnter(DateEdit5->lineEdit(), this, [this] { SpeedButton10Click(); });
    OnEnter(DateEdit6->lineEdit(), this, [this] { SpeedButton10Click(); });
    OnSignal(DBGrid5, &QTableView::clicked, this, [this] { DBGrid5CellClick(); });
    return page;
}

void TcwzhglForm::FormCreate()
{
    // The order is fixed: BitBtn5Click reads the choice by position, 1 for expense and 2 for
    // income. Clearing first keeps a repeated call from doubling the entries.
    ComboBox1->clear();
    ComboBox1->addItems({QStringLiteral("全部项目"), QStringLiteral("费用"), QStringLiteral("收入")});
}

void TcwzhglForm::PrepareFinanceWindow()
{
    WaitCursor wait;
    const QDate today = Clock::today();
    for (DateField *d : {DateEdit1, DateEdit2, DateEdit3, DateEdit4, DateEdit5, DateEdit6})
        d->setDate(today);
    // Setting the index in code does not run BitBtn5Click, so m_kind has to be reset by hand to
    // agree with the list.
    ComboBox1->setCurrentIndex(0);
    m_kind = SummaryKind::All;
    Panel3->clear();
    const DayRange day = OneDay(today);
    m_summaryRange = m_entryRange = m_statementRange = m_documentRange = day;
    RowSet summary;
    try {
        // A failed build empties the summary before the error goes on, so rows from an earlier
        // visit cannot pass for today's. The steps after it are then not reached.
        summary = BuildFinanceSummary(DB(), day, SummaryKind::All);
    } catch (...) {
        m_summary->setRows(RowSet());
        throw;
    }
    // The first row is selected but its entries are not read, so the lower list starts empty.
    // N2Click allows for this by taking its title from the current row while m_entryItem is empty.
    showSummary(summary, day, false);
    m_entries->setRows(NoFinanceEntries(DB()));
    m_entryItem.clear();
    LayOutGrid(DBGrid2, kEntryWidths);
    // The statement lives in a work table, which must be emptied before showStatement reads it
    // back; otherwise the last statement built would reappear under today's date.
    ClearBusinessStatement(DB());
    showStatement();
    m_documents->setRows(NoStockDocuments(DB()));
    // A key that matches no document gives an empty list that still has its columns, which the
    // widths set below rely on.
    m_lines->setRows(StockDocumentLines(DB(), kNoMatchKey));
    LayOutGrid(DBGrid5, kDocumentWidths, {1});
    LayOutGrid(DBGrid6, kLineWidths, {0});
    PageControl1->setCurrentIndex(0);
}

void TcwzhglForm::showSummary(const RowSet &rows, const DayRange &range, bool withEntries)
{
    // The range is stored together with the rows it produced, so N1Click prints the right dates
    // even after the boxes have been changed.
    m_summaryRange = range;
    m_summary->setRows(rows);
    LayOutGrid(DBGrid1, kSummaryWidths);
    selectFirstSummaryRow();
    // Row 0 is passed even when the summary is empty. showEntries then finds 0 is not below a size
    // of 0, looks up kNoMatchKey and so clears the lower list.
    if (withEntries)
        showEntries(0, range);
}

// A fresh summary stands on its first row, the item whose entries a query
// shows and "费用及收入明细表" prints until another row is clicked.
void TcwzhglForm::selectFirstSummaryRow()
{
    if (m_summary->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_summary->index(0, 0));
}

// Lists the entries of one summary row and records their item and range for N2Click. A row outside
// the summary is allowed: the title stays blank, m_entryItem stays empty and the lookup matches
// nothing.
void TcwzhglForm::showEntries(int row, const DayRange &range)
{
    m_entryRange = range;
    Panel3->clear();
    const RowSet &s = m_summary->rows();
    QString name = kNoMatchKey;
    m_entryItem.clear();
    if (row >= 0 && row < s.size()) {
        name = m_entryItem = s.text(row, QStringLiteral("项目名称"));
        Panel3->setText(QStringLiteral("[") + name + QStringLiteral("]明细"));
    }
    m_entries->setRows(FinanceEntriesOf(DB(), range, name));
    LayOutGrid(DBGrid2, kEntryWidths);
}

void TcwzhglForm::BitBtn5Click()
{
    DayRange range;
    // The dates are checked before anything is changed, so a refusal leaves both lists and m_kind
    // as they were and only points at the box concerned.
    try {
        range = DayRangeFromTyped(DateEdit1->text(), DateEdit2->text());
    } catch (const Refusal &r) {
        showDateRefusal(r, DateEdit1, DateEdit2);
        return;
    }
    // Every position other than 1 and 2 counts as all kinds, including the -1 of a list with
    // nothing selected.
    m_kind = ComboBox1->currentIndex() == 1 ? SummaryKind::Expense
        : ComboBox1->currentIndex() == 2    ? SummaryKind::Income
                                            : SummaryKind::All;
    RefreshSummary(range);
}

// Shared by the query button and by entriesChanged. The caller supplies a checked range, while the
// kind comes from m_kind.
void TcwzhglForm::RefreshSummary(const DayRange &range)
{
    WaitCursor wait;
    RowSet rows;
    try {
        rows = BuildFinanceSummary(DB(), range, m_kind);
    } catch (...) {
        // the roll-up rolled back: nothing shown
        m_summary->setRows(RowSet());
        // The entries go as well, because they belonged to an item of the summary just removed;
        // the item name and title are cleared to match.
        m_entries->setRows(RowSet());
        m_entryItem.clear();
        Panel3->clear();
        throw;
    }
    showSummary(rows, range, true);
}

void TcwzhglForm::DBGrid1CellClick()
{
    Panel3->clear();
    if (m_summary->rows().isEmpty())
        return;
    // the range typed now, as the list of an item is read afresh
    DayRange range;
    try {
        range = DayRangeFromTyped(DateEdit1->text(), DateEdit2->text());
    } catch (const Refusal &r) {
        showDateRefusal(r, DateEdit1, DateEdit2);
        return;
    }
    // The two lists can cover different ranges. After a summary of days 1 to 31, typing 1 to 10
    // and clicking an item lists its entries for 1 to 10, while m_summaryRange still holds 1 to 31
    // for the summary's printout.
    showEntries(SelectedRow(DBGrid1), range);
}

void TcwzhglForm::SpeedButton1Click()
{
    TfyszForm *d = Forms::get<TfyszForm>();
    // The dates are handed over as typed, without a check here. An entry saved in the dialog comes
    // back through financeEntriesChanged, which refreshes the summary behind it.
    d->Prepare(DateEdit1->text(), DateEdit2->text());
    ShowModal(d);
}

void TcwzhglForm::SpeedButton2Click()
{
    TsrszForm *d = Forms::get<TsrszForm>();
    d->Prepare(DateEdit1->text(), DateEdit2->text());
    ShowModal(d);
}

void TcwzhglForm::N1Click() { ShowPreview(TfysrhzreportForm::layout(m_summary->rows(), rangeText(m_summaryRange))); }

void TcwzhglForm::N2Click()
{
    // Without a current row nothing is printed, which also covers an empty summary.
    const int row = SelectedRow(DBGrid1);
    if (row < 0)
        return;
    // titled by the item whose entries are listed, which the arrow keys do
    // not change; before any item was read, by the current row
    const QString item = m_entryItem.isEmpty() ? m_summary->rows().text(row, QStringLiteral("项目名称")) : m_entryItem;
    // Titled with m_entryRange and not m_summaryRange, since a click on an item may have read its
    // entries for other dates.
    ShowPreview(TfysrmxreportForm::layout(m_entries->rows(), item, rangeText(m_entryRange)));
}

void TcwzhglForm::SpeedButton7Click()
{
    DayRange range;
    try {
        range = DayRangeFromTyped(DateEdit3->text(), DateEdit4->text());
    } catch (const Refusal &r) {
        showDateRefusal(r, DateEdit3, DateEdit4);
        return;
    }
    WaitCursor wait;
    try {
        // The build only fills the work table; showStatement reads the result from there. If it
        // fails, both grids are emptied so that no older statement stays under the new dates.
        BuildBusinessStatement(DB(), range);
    } catch (...) {
        m_statement->setRows(RowSet());
        m_detail->setRows(RowSet());
        throw;
    }
    // Set only after the build has succeeded, because DBGrid3CellClick uses this range to look up
    // details that must agree with the statement on show.
    m_statementRange = range;
    showStatement();
}

// The statement as the work table holds it, with no line's detail yet.
void TcwzhglForm::showStatement()
{
    m_statement->setRows(StatementRowSet(DB()));
    LayOutGrid(DBGrid3, kStatementWidths);
    // The detail on show belonged to a line of the previous statement, so it is replaced by an
    // empty list with the same columns.
    m_detail->setRows(NoStatementDetail(DB()));
    LayOutGrid(DBGrid4, kDetailWidths, {0, 1});
}

void TcwzhglForm::DBGrid3CellClick()
{
    const int row = SelectedRow(DBGrid3);
    if (row < 0)
        return;
    // Looks up by the label in column 0 and by the range the statement was built for, not by the
    // dates typed now as DBGrid1CellClick does. A label for which no detail comes back leaves the
    // lower grid unchanged.
    if (const auto detail = StatementDetail(DB(), m_statementRange, m_statement->rows().value(row, 0).toString())) {
        m_detail->setRows(*detail);
        LayOutGrid(DBGrid4, kDetailWidths, {0, 1});
    }
}

void TcwzhglForm::SpeedButton3Click()
{
    ShowPreview(TjyqkreportForm::layout(m_statement->rows(), rangeText(m_statementRange)));
}

void TcwzhglForm::SpeedButton10Click()
{
    DayRange range;
    try {
        range = DayRangeFromTyped(DateEdit5->text(), DateEdit6->text());
    } catch (const Refusal &r) {
        showDateRefusal(r, DateEdit5, DateEdit6);
        return;
    }
    WaitCursor wait;
    m_documentRange = range;
    m_documents->setRows(StockDocumentsOwed(DB(), range));
    LayOutGrid(DBGrid5, kDocumentWidths, {1});
    // Column 0 holds the document number and is hidden by its width of -1, so the current cell is
    // placed in column 1, the first one the user can see.
    if (m_documents->rowCount() > 0)
        DBGrid5->setCurrentIndex(m_documents->index(0, 1));
    // Also called when no document was found: no row is selected then, and the lines of the
    // previous query are cleared.
    showDocumentLines();
}

void TcwzhglForm::DBGrid5CellClick() { showDocumentLines(); }

void TcwzhglForm::showDocumentLines()
{
    const int row = SelectedRow(DBGrid5);
    // The number is read from the row set by heading, so it is available although its column is
    // hidden. With no row selected, kNoMatchKey gives an empty list.
    const QString docNo = row < 0 ? kNoMatchKey : m_documents->rows().text(row, QStringLiteral("单号"));
    m_lines->setRows(StockDocumentLines(DB(), docNo));
    LayOutGrid(DBGrid6, kLineWidths, {0});
}

void TcwzhglForm::SpeedButton8Click()
{
    ShowPreview(TysyfhzreportForm::layout(m_documents->rows(), rangeText(m_documentRange)));
}

// These return references to the models' rows. A later query or done() replaces what is behind
// them, so a caller has to copy rows it wants to keep.
const RowSet &TcwzhglForm::summaryRows() const { return m_summary->rows(); }
const RowSet &TcwzhglForm::entryRows() const { return m_entries->rows(); }
const RowSet &TcwzhglForm::statementRows() const { return m_statement->rows(); }
const RowSet &TcwzhglForm::statementDetailRows() const { return m_detail->rows(); }
const RowSet &TcwzhglForm::documentRows() const { return m_documents->rows(); }
const RowSet &TcwzhglForm::documentLineRows() const { return m_lines->rows(); }

// The exit buttons, Escape and the window's close button all arrive here by way of reject(). Only
// the rows are dropped; ranges, kind and item name keep their values until PrepareFinanceWindow
// resets them.
void TcwzhglForm::done(int r)
{
    // leaving closes every list of the window
    for (RowSetModel *m : {m_summary, m_entries, m_statement, m_detail, m_documents, m_lines})
        m->setRows(RowSet());
    QDialog::done(r);
}
