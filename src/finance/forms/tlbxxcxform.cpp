/*
 * Serves two guest tabs with one set of methods, each working on the GuestPage it is given. A
 * GuestPage holds its own boxes, grid, model and period, and its kind tells the database query
 * which guests to read. Query reads by period and then narrows the rows by the two texts, while
 * Refresh reads without a period. Both record in shownPeriod what filled the grid, and Print takes
 * its heading from there.
 */
#include "finance/forms/tlbxxcxform.h"
#include "data/clock.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tlbxxreportform.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TlbxxcxForm);

using namespace QueryKit;

namespace {
// Both tabs share these widths by position, so the rows of both kinds need the same column order.
const QList<int> kWidths{65, 65, 65, 65, 120, 120, 65, 90, 65, 108};
}

TlbxxcxForm::TlbxxcxForm()
{
    setObjectName(QStringLiteral("lbxxcxForm"));
    setWindowTitle(QStringLiteral("来宾信息查询"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // The kind is what makes the shared methods read different guests for the two tabs.
    onSite.kind = Queries::GuestTab::OnSite;
    departed.kind = Queries::GuestTab::Departed;
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(page(onSite, 1), QStringLiteral("在场宾客信息"));
    PageControl1->addTab(page(departed, 2), QStringLiteral("离场宾客信息"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(PageControl1);
    resize(980, 560);
    NoAutoDefaultButtons(this);
}

// The names of the designer: tab 1 and tab 2 number their controls apart.
QWidget *TlbxxcxForm::page(GuestPage &p, int tab)
{
    const bool first = tab == 1;
    auto *w = new QWidget;
    w->setObjectName(first ? QStringLiteral("TabSheet1") : QStringLiteral("TabSheet2"));
    p.name = NamedLineEdit(first ? QStringLiteral("Edit1") : QStringLiteral("Edit3"));
    p.operatorName = NamedLineEdit(first ? QStringLiteral("Edit2") : QStringLiteral("Edit4"));
    // Tab 1 starts at 1 and gets DateEdit1 and DateEdit2; tab 2 starts at 3 and gets DateEdit3 and
    // DateEdit4. The MaskEdit names run the same way.
    const int d = first ? 1 : 3;
    p.period.create(QStringLiteral("DateEdit%1").arg(d), QStringLiteral("MaskEdit%1").arg(d),
                    QStringLiteral("DateEdit%1").arg(d + 1), QStringLiteral("MaskEdit%1").arg(d + 1));
    p.query =
        SpeedButton(QStringLiteral("查询"), first ? QStringLiteral("SpeedButton1") : QStringLiteral("SpeedButton4"));
    p.print =
        SpeedButton(QStringLiteral("打印"), first ? QStringLiteral("SpeedButton2") : QStringLiteral("SpeedButton6"));
    p.refresh =
        SpeedButton(QStringLiteral("刷新"), first ? QStringLiteral("SpeedButton3") : QStringLiteral("SpeedButton8"));
    p.title = TitleStrip(QStringLiteral("宾客信息"), first ? QStringLiteral("Panel3") : QStringLiteral("Panel5"));
    p.model = new RowSetModel(this);
    p.model->setMoneyColumns({QStringLiteral("押金金额"), QStringLiteral("消费金额")});
    p.grid = ListGrid(first ? QStringLiteral("DBGrid1") : QStringLiteral("DBGrid2"), p.model);

    auto *boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("宾客姓名：")), 0, 0);
    boxes->addWidget(p.name, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("进场时间：")), 0, 2);
    boxes->addWidget(p.period.fromDate, 0, 3);
    boxes->addWidget(p.period.fromTime, 0, 4);
    boxes->addWidget(new QLabel(QStringLiteral("至")), 0, 5);
    boxes->addWidget(p.period.toDate, 0, 6);
    boxes->addWidget(p.period.toTime, 0, 7);
    boxes->addWidget(new QLabel(QStringLiteral("开单员工：")), 1, 0);
    boxes->addWidget(p.operatorName, 1, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {p.query, p.print, p.refresh})
        buttons->addWidget(b);
    buttons->addStretch();
    // The buttons start in column 2 and span six columns, 2 to 7, which is the width of the period
    // row above. The empty column 8 then takes the spare width.
    boxes->addLayout(buttons, 1, 2, 1, 6);
    boxes->setColumnStretch(8, 1);
    auto *v = new QVBoxLayout(w);
    v->addLayout(boxes);
    v->addWidget(p.title);
    v->addWidget(p.grid, 1);

    // The handlers keep this address, so the GuestPage must live as long as the form. onSite and
    // departed do, being members; a local one would leave the handlers with a dangling pointer.
    GuestPage *pp = &p;
    OnClick(p.query, this, [this, pp] { Query(*pp); });
    OnClick(p.print, this, [this, pp] { Print(*pp); });
    OnClick(p.refresh, this, [this, pp] { Refresh(*pp); });
    OnEnter(p.name, this, [this, pp] { Query(*pp); });
    OnEnter(p.operatorName, this, [this, pp] { Query(*pp); });
    p.period.onEnter(this, [this, pp] { Query(*pp); });
    return w;
}

const RowSet &TlbxxcxForm::shown(const GuestPage &page) const { return page.model->rows(); }

void TlbxxcxForm::show(GuestPage &p, const RowSet &rows)
{
    p.model->setRows(rows);
    LayOutGrid(p.grid, kWidths, {1, 4, 5, 7});
    if (!rows.isEmpty())
        p.grid->selectRow(0);
}

void TlbxxcxForm::PrepareForToday()
{
    // The day is taken once, so both tabs are queried for the same period and record that same
    // period.
    const QueryPeriod today = QueryDayPeriod(Clock::today());
    for (GuestPage *p : {&onSite, &departed}) {
        p->period.setToday();
        p->name->clear();
        p->operatorName->clear();
        p->shownPeriod = today;
        show(*p, Queries::GuestRows(DB(), p->kind, today));
    }
    PageControl1->setCurrentIndex(0);
}

void TlbxxcxForm::Query(GuestPage &p)
{
    // A period that cannot be read changes nothing: the earlier rows and their shownPeriod stay
    // together.
    const auto period = p.period.read();
    if (!period)
        return;
    RowSet rows;
    {
        // The block ends the wait cursor as soon as the rows are read, before they are filtered
        // and shown.
        WaitCursor wait;
        rows = Queries::GuestRows(DB(), p.kind, *period);
    }
    p.shownPeriod = period;
    // The name and the operator are applied to the rows in memory, after the database has selected
    // by period alone.
    show(p, Queries::FilterGuests(rows, p.name->text(), p.operatorName->text()));
}

void TlbxxcxForm::Refresh(GuestPage &p)
{
    RowSet rows;
    {
        WaitCursor wait;
        // Passing no period lifts the limit on the time of entry. The name and operator texts are
        // not applied either, but they stay in their boxes.
        rows = Queries::GuestRows(DB(), p.kind, std::nullopt);
    }
    // The old period no longer describes the rows, so it is dropped and Print passes an empty
    // text.
    p.shownPeriod.reset();
    show(p, rows);
}

void TlbxxcxForm::Print(GuestPage &p)
{
    // The stored period belongs to the rows in the grid, even when the boxes have been edited
    // since.
    ShowPreview(TlbxxreportForm::layout(shown(p), p.shownPeriod ? QueryPeriodText(*p.shownPeriod) : QString()));
}

void TlbxxcxForm::done(int r)
{
    // Both models are emptied before the dialog closes, so no guest rows are held while it is
    // hidden. The boxes and shownPeriod keep their values until PrepareForToday sets them again.
    onSite.model->setRows(RowSet());
    departed.model->setRows(RowSet());
    QDialog::done(r);
}
