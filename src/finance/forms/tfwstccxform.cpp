/*
 * Shows commission totals per training partner for a period and, below them, the detail of one
 * partner. Both query buttons go through buildTotals, which rebuilds the totals and then lets
 * buildDetails read the first row's detail; a click on another row calls buildDetails again. The
 * partner's number, name and period are kept beside the detail, so that its printout is titled by
 * what is listed and not by what is typed. The lists are emptied before each read, so a refused
 * period or a failed query leaves them blank.
 */
#include "finance/forms/tfwstccxform.h"
#include "data/clock.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "finance/commissions.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tygtcmxreportform.h"
#include "reports/tygtctjreportform.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TfwstccxForm);

using namespace QueryKit;

namespace {
const QList<int> kTotalsWidths{211, 211, 211};
const QList<int> kDetailWidths{150, 120, 90, 90, 90, 90};

QGroupBox *groupAround(const QString &title, const QString &name, QTableView *grid)
{
    auto *g = new QGroupBox(title);
    g->setObjectName(name);
    auto *v = new QVBoxLayout(g);
    v->addWidget(grid);
    return g;
}
}

TfwstccxForm::TfwstccxForm()
{
    setObjectName(QStringLiteral("fwstccxForm"));
    setWindowTitle(QStringLiteral("陪练提成查询"));

    // The period boxes must exist before the layout below can take them in.
    period.create(QStringLiteral("DateEdit1"), QStringLiteral("MaskEdit1"), QStringLiteral("DateEdit2"),
                  QStringLiteral("MaskEdit2"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(100);
    SpeedButton1 = SpeedButton(QStringLiteral("查询"), QStringLiteral("SpeedButton1"));
    SpeedButton2 = SpeedButton(QStringLiteral("刷新"), QStringLiteral("SpeedButton2"));
    SpeedButton3 = SpeedButton(QStringLiteral("列清单"), QStringLiteral("SpeedButton3"));
    SpeedButton4 = SpeedButton(QStringLiteral("打印"), QStringLiteral("SpeedButton4"));
    m_totals = new RowSetModel(this);
    m_totals->setMoneyColumns({QStringLiteral("提成金额")});
    m_details = new RowSetModel(this);
    m_details->setMoneyColumns({QStringLiteral("消费总额"), QStringLiteral("提成金额")});
    DBGrid1 = ListGrid(QStringLiteral("DBGrid1"), m_totals);
    DBGrid2 = ListGrid(QStringLiteral("DBGrid2"), m_details);
    GroupBox2 = groupAround(QStringLiteral("员工提成汇总"), QStringLiteral("GroupBox2"), DBGrid1);
    GroupBox1 = groupAround(QStringLiteral("员工提成明细"), QStringLiteral("GroupBox1"), DBGrid2);

    auto *tools = new QHBoxLayout;
    tools->addWidget(new QLabel(QStringLiteral("起始时间：")));
    tools->addWidget(period.fromDate);
    tools->addWidget(period.fromTime);
    tools->addWidget(new QLabel(QStringLiteral("终止时间：")));
    tools->addWidget(period.toDate);
    tools->addWidget(period.toTime);
    tools->addStretch();
    auto *name = new QHBoxLayout;
    name->addWidget(new QLabel(QStringLiteral("陪练人姓名：")));
    name->addWidget(Edit1);
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        name->addWidget(b);
    name->addStretch();
    auto *v = new QVBoxLayout(this);
    v->addLayout(tools);
    v->addLayout(name);
    v->addWidget(GroupBox2, 1);
    v->addWidget(GroupBox1, 1);
    setFixedSize(780, 560);

    OnClick(SpeedButton1, this, [this] { SpeedButton1Click(); });
    OnClick(SpeedButton2, this, [this] { SpeedButton2Click(); });
    OnClick(SpeedButton3, this, [this] { SpeedButton3Click(); });
    OnClick(SpeedButton4, this, [this] { SpeedButton4Click(); });
    OnSignal(DBGrid1, &QTableView::clicked, this, [this] { DBGrid1CellClick(); });
    // Enter in the name box or in a period box does the same as the query button, so the name
    // filter applies.
    OnEnter(Edit1, this, [this] { SpeedButton1Click(); });
    period.onEnter(this, [this] { SpeedButton1Click(); });
    NoAutoDefaultButtons(this);
}

const RowSet &TfwstccxForm::totals() const { return m_totals->rows(); }

const KeyedRows &TfwstccxForm::details() const { return m_details->keyedRows(); }

void TfwstccxForm::showTotals(const RowSet &rows)
{
    m_totals->setRows(rows);
    LayOutGrid(DBGrid1, kTotalsWidths);
    // Selecting a row in code does not send clicked, so the detail is not read by this;
    // buildTotals calls buildDetails itself.
    if (!rows.isEmpty())
        DBGrid1->selectRow(0);
}

void TfwstccxForm::showDetails(const KeyedRows &rows)
{
    m_details->setKeyedRows(rows);
    LayOutGrid(DBGrid2, kDetailWidths, {0});
}

void TfwstccxForm::PrepareForToday()
{
    period.setToday();
    Edit1->clear();
    m_totalsPeriod = QueryDayPeriod(Clock::today());
    // Both lists are emptied before the build, so an error in it cannot leave an earlier visit's
    // figures on show.
    showTotals(RowSet());
    showDetails(KeyedRows());
    m_detailsNo.clear();
    m_detailsName.clear();
    {
        WaitCursor wait;
        showTotals(Queries::BuildCommissionSummary(DB(), m_totalsPeriod));
        // Only the totals are filled on opening. The stored detail is cleared to match the empty
        // lower list, although the first total is already selected.
        Queries::ClearCommissionDetail(DB());
    }
}

void TfwstccxForm::buildTotals(bool withName)
{
    // whatever goes wrong, neither a partial result nor the last period's stays shown
    showTotals(RowSet());
    showDetails(KeyedRows());
    m_detailsNo.clear();
    m_detailsName.clear();
    // No value means the period typed could not be used; the lists were emptied above and stay
    // that way.
    const auto p = period.read();
    if (!p)
        return;
    WaitCursor wait;
    // The summary is built for all partners each time, and the name only filters the result. If
    // the name matches nobody, the totals end up empty and the stored detail is cleared instead of
    // being rebuilt.
    const RowSet all = Queries::BuildCommissionSummary(DB(), *p);
    m_totalsPeriod = *p;
    showTotals(withName ? Queries::FilterPartners(all, Edit1->text()) : all);
    if (totals().isEmpty())
        Queries::ClearCommissionDetail(DB());
    else
        buildDetails(0, *p);
}

// The row must exist in the totals on show; buildTotals checks that they are not empty and
// DBGrid1CellClick that a row is selected.
void TfwstccxForm::buildDetails(int totalsRow, const QueryPeriod &p)
{
    showDetails(KeyedRows());
    m_detailsNo.clear();
    m_detailsName.clear();
    const QString no = totals().text(totalsRow, QStringLiteral("陪练编号"));
    showDetails(Queries::BuildCommissionDetail(DB(), p, no));
    // Number, name and period are set only after the read has succeeded, so they never describe a
    // detail that failed to load.
    m_detailsNo = no;
    m_detailsName = totals().text(totalsRow, QStringLiteral("陪练姓名"));
    m_detailsPeriod = p;
}

void TfwstccxForm::SpeedButton1Click() { buildTotals(true); }

// Lists everyone, but leaves the text in the name box, ready for the next query.
void TfwstccxForm::SpeedButton2Click() { buildTotals(false); }

void TfwstccxForm::DBGrid1CellClick()
{
    showDetails(KeyedRows());
    m_detailsNo.clear();
    m_detailsName.clear();
    const int row = SelectedRow(DBGrid1);
    if (row < 0)
        return;
    // The period is the one typed now, which may differ from that of the totals. With totals for
    // days 1 to 31 and 1 to 10 typed since, the click lists 1 to 10, and m_detailsPeriod keeps
    // this for the printout.
    const auto p = period.read();
    if (!p)
        return;
    WaitCursor wait;
    buildDetails(row, *p);
}

void TfwstccxForm::SpeedButton3Click()
{
    if (details().isEmpty())
        return;
    RowSet all;
    {
        WaitCursor wait;   // every row's cells, read for the print
        // The inner block ends the wait cursor before the preview opens, so it does not stay on
        // while the user reads.
        all = details();
    }
    ShowPreview(TygtcmxreportForm::layout(all, m_detailsName, m_detailsNo, QueryPeriodText(m_detailsPeriod)));
}

void TfwstccxForm::SpeedButton4Click()
{
    // Prints the totals as listed, so a name filter carries over, under the period they were built
    // for.
    ShowPreview(TygtctjreportForm::layout(totals(), m_totalsPeriod.from, m_totalsPeriod.to));
}

void TfwstccxForm::done(int r)
{
    // Only the rows are dropped here; PrepareForToday resets the periods and the partner's number
    // and name.
    m_totals->setRows(RowSet());
    m_details->setRows(RowSet());
    QDialog::done(r);
}
