/*
 * Shows goods sales on two tabs that work independently: a roll-up per item and the single lines
 * behind such sales. Each tab has its own range, name box and model, and a vector of the rows last
 * read. showSummary and showLines are the only places that change these vectors, and they fill the
 * grid from them at once, so grid and report draw on the same rows. Prepare fills both tabs for
 * one day; after that each tab is queried and printed by its own buttons.
 */
#include "finance/forms/tspxftjform.h"
#include "data/clock.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tspxfhzreportform.h"
#include "reports/tspxfmxreportform.h"
#include "ui/application.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TspxftjForm);

namespace {
// Widths go by column position. The seven line widths must stay in step with the seven titles
// given to m_linesModel: position 5, for example, is 消费时间 with 120.
const QList<int> kSummaryWidths{178, 150, 150, 150};
const QList<int> kLineWidths{120, 75, 75, 75, 80, 120, 80};

// one tab: the name and range boxes with the three buttons above the grid
QWidget *page(QLabel *nameLabel, QLineEdit *name, QLabel *fromLabel, QLabel *toLabel,
              const QueryKit::PeriodBoxes &period, std::initializer_list<QPushButton *> buttons, QTableView *grid)
{
    // Putting the widgets into this page's layout makes the page their parent, and addTab later
    // hands the page to the tab widget. Qt therefore deletes them all along with the form.
    auto *w = new QWidget;
    auto *row = new QHBoxLayout;
    row->addWidget(nameLabel);
    row->addWidget(name);
    row->addSpacing(8);
    for (QWidget *c : std::initializer_list<QWidget *>{fromLabel, period.fromDate, period.fromTime})
        row->addWidget(c);
    row->addSpacing(8);
    for (QWidget *c : std::initializer_list<QWidget *>{toLabel, period.toDate, period.toTime})
        row->addWidget(c);
    row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    auto *v = new QVBoxLayout(w);
    v->addLayout(row);
    v->addWidget(grid, 1);
    return w;
}
}

TspxftjForm::TspxftjForm()
{
    setObjectName(QStringLiteral("spxftjForm"));
    setWindowTitle(QStringLiteral("商品消费统计"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    m_summaryModel = new RowSetModel(this);
    m_summaryModel->setMoneyColumns({QStringLiteral("销售单价"), QStringLiteral("销售金额")});
    m_linesModel = new RowSetModel(this);
    m_linesModel->setMoneyColumns({QStringLiteral("项目单价"), QStringLiteral("应收金额")});
    // The titles go by position, so a column added to the line rows or moved in them needs its
    // title and its width in kLineWidths changed as well.
    m_linesModel->setTitles({QStringLiteral("消费项目"), QStringLiteral("项目单价"), QStringLiteral("打折比例"),
                             QStringLiteral("消费数量"), QStringLiteral("应收金额"), QStringLiteral("消费时间"),
                             QStringLiteral("记帐人")});

    Label4 = NamedLabel(QStringLiteral("Label4"), QStringLiteral("商品名称："));
    Label3 = NamedLabel(QStringLiteral("Label3"), QStringLiteral("起始时间："));
    Label1 = NamedLabel(QStringLiteral("Label1"), QStringLiteral("终止时间："));
    Label2 = NamedLabel(QStringLiteral("Label2"), QStringLiteral("起始时间："));
    Label5 = NamedLabel(QStringLiteral("Label5"), QStringLiteral("终止时间："));
    Label6 = NamedLabel(QStringLiteral("Label6"), QStringLiteral("商品名称："));
    m_summaryPeriod.create(QStringLiteral("DateEdit1"), QStringLiteral("MaskEdit1"), QStringLiteral("DateEdit2"),
                           QStringLiteral("MaskEdit2"));
    m_linesPeriod.create(QStringLiteral("DateEdit3"), QStringLiteral("MaskEdit3"), QStringLiteral("DateEdit4"),
                         QStringLiteral("MaskEdit4"));
    // These members only point to the boxes that the two create calls above have made; they own
    // nothing, and the assignments must stay after those calls.
    DateEdit1 = m_summaryPeriod.fromDate;
    MaskEdit1 = m_summaryPeriod.fromTime;
    DateEdit2 = m_summaryPeriod.toDate;
    MaskEdit2 = m_summaryPeriod.toTime;
    DateEdit3 = m_linesPeriod.fromDate;
    MaskEdit3 = m_linesPeriod.fromTime;
    DateEdit4 = m_linesPeriod.toDate;
    MaskEdit4 = m_linesPeriod.toTime;
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    for (QLineEdit *e : {Edit1, Edit2})
        e->setMinimumWidth(120);
    SpeedButton1 = QueryKit::SpeedButton(QStringLiteral("统计"), QStringLiteral("SpeedButton1"));
    SpeedButton2 = QueryKit::SpeedButton(QStringLiteral("打印"), QStringLiteral("SpeedButton2"));
    SpeedButton3 = QueryKit::SpeedButton(QStringLiteral("退出"), QStringLiteral("SpeedButton3"));
    SpeedButton4 = QueryKit::SpeedButton(QStringLiteral("统计"), QStringLiteral("SpeedButton4"));
    SpeedButton5 = QueryKit::SpeedButton(QStringLiteral("打印"), QStringLiteral("SpeedButton5"));
    SpeedButton6 = QueryKit::SpeedButton(QStringLiteral("退出"), QStringLiteral("SpeedButton6"));
    DBGrid1 = QueryKit::ListGrid(QStringLiteral("DBGrid1"), m_summaryModel);
    DBGrid2 = QueryKit::ListGrid(QStringLiteral("DBGrid2"), m_linesModel);

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(
        page(Label4, Edit1, Label3, Label1, m_summaryPeriod, {SpeedButton1, SpeedButton2, SpeedButton3}, DBGrid1),
        QStringLiteral("商品消费汇总"));
    PageControl1->addTab(
        page(Label6, Edit2, Label2, Label5, m_linesPeriod, {SpeedButton4, SpeedButton5, SpeedButton6}, DBGrid2),
        QStringLiteral("商品消费明细"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(PageControl1);
    resize(900, 560);

    QueryKit::OnClick(SpeedButton1, this, [this] { SpeedButton1Click(); });
    QueryKit::OnClick(SpeedButton2, this, [this] { SpeedButton2Click(); });
    QueryKit::OnClick(SpeedButton4, this, [this] { SpeedButton4Click(); });
    QueryKit::OnClick(SpeedButton5, this, [this] { SpeedButton5Click(); });
    // The exit buttons go straight to reject, which ends in done, where both tabs are emptied.
    OnSignal(SpeedButton3, &QPushButton::clicked, this, &QDialog::reject);
    OnSignal(SpeedButton6, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in a box of a tab runs that tab's "统计", also in a time box not
    // filled in (which gives no returnPressed)
    for (QLineEdit *e : {Edit1, DateEdit1->lineEdit(), MaskEdit1, DateEdit2->lineEdit(), MaskEdit2})
        OnEnter(e, this, [this] { SpeedButton1Click(); });
    // A DateField is not passed itself: the Enter key is caught on the line edit inside it, as the
    // loop handles QLineEdit pointers.
    for (QLineEdit *e : {Edit2, DateEdit3->lineEdit(), MaskEdit3, DateEdit4->lineEdit(), MaskEdit4})
        OnEnter(e, this, [this] { SpeedButton4Click(); });
}

void TspxftjForm::PrepareForToday()
{
    // The wait cursor lasts until this method returns, so it covers both queries in Prepare.
    const QueryKit::WaitCursor wait;
    Prepare(Clock::today());
}

void TspxftjForm::Prepare(const QDate &today)
{
    for (DateField *d : {DateEdit1, DateEdit2, DateEdit3, DateEdit4})
        d->setDate(today);
    // Boxes 1 and 3 hold the start of a range and boxes 2 and 4 its end, so tab 1 runs from 1 to 2
    // and tab 2 from 3 to 4.
    for (QLineEdit *t : {MaskEdit1, MaskEdit3})
        t->setText(QStringLiteral("00:00:00"));
    for (QLineEdit *t : {MaskEdit2, MaskEdit4})
        t->setText(QStringLiteral("23:59:59"));
    Edit1->clear();
    Edit2->clear();
    // The queries use this period and do not read the boxes back, so the dates and times set above
    // have to describe the same day.
    const QueryPeriod day = QueryDayPeriod(today);
    showSummary(RunGoodsSalesSummary(DB(), day, {}));
    showLines(GoodsSalesLines(DB(), day, {}));
    PageControl1->setCurrentIndex(0);
}

void TspxftjForm::showSummary(const QVector<GoodsSalesRow> &rows)
{
    // The rows are stored before the grid is filled, because the row set is built from m_summary.
    // SpeedButton2Click prints from it and summaryRows() returns it.
    m_summary = rows;
    m_summaryModel->setRows(GoodsSalesRowSet(m_summary));
    QueryKit::LayOutGrid(DBGrid1, kSummaryWidths);
}

void TspxftjForm::showLines(const QVector<SoldLine> &lines)
{
    // As with the roll-up, m_lines is the master copy: the grid, the report and listedLines() all
    // take their lines from it.
    m_lines = lines;
    m_linesModel->setRows(SoldLineRowSet(m_lines));
    QueryKit::LayOutGrid(DBGrid2, kLineWidths, {5});   // a time is never cut
}

void TspxftjForm::SpeedButton1Click()
{
    // An unreadable range returns before anything is cleared, so the earlier roll-up stays in the
    // grid.
    const std::optional<QueryPeriod> period = m_summaryPeriod.read();
    if (!period)
        return;
    const QueryKit::WaitCursor wait;
    // The old rows go first. Should the query below throw, the grid is left empty and does not
    // show sales of the earlier range as if they belonged to the new one.
    showSummary({});
    showSummary(RunGoodsSalesSummary(DB(), *period, Edit1->text()));
}

void TspxftjForm::SpeedButton4Click()
{
    // This tab reads only its own range and name, so it can list a single day while the roll-up
    // covers a month.
    const std::optional<QueryPeriod> period = m_linesPeriod.read();
    if (!period)
        return;
    const QueryKit::WaitCursor wait;
    // Cleared before the query for the same reason as the roll-up: a failed read must not leave
    // old lines standing.
    showLines({});
    showLines(GoodsSalesLines(DB(), *period, Edit2->text()));
}

void TspxftjForm::SpeedButton2Click()
{
    // The report is built from the stored rows without a new query, so sales booked since the last
    // 统计 are not in it.
    ShowPreview(TspxfhzreportForm::layout(
        GoodsSalesRowSet(m_summary), m_summaryPeriod.fromText() + QStringLiteral(" 至 ") + m_summaryPeriod.toText()));
}

void TspxftjForm::SpeedButton5Click()
{
    // The lines pass through the same SoldLineRowSet as for the grid, so a change to that row
    // set's columns reaches the report layout too.
    ShowPreview(TspxfmxreportForm::layout(SoldLineRowSet(m_lines),
                                          m_linesPeriod.fromText() + QStringLiteral(" 至 ") + m_linesPeriod.toText()));
}

void TspxftjForm::done(int r)
{
    // Empty rows clear the stored vectors as well as the grids, so summaryRows() and listedLines()
    // return nothing after closing. The range and name boxes keep their texts until Prepare resets
    // them.
    showSummary({});
    showLines({});
    QDialog::done(r);
}
