/*
 * Shows two revenue reports on two tabs: single bills over a range of times, and takings per day
 * over a range of days. Each tab has its own boxes, state filter, model and remembered period, and
 * both follow the same path: the query button reads the range and state, showBills or showDays
 * refills the model and then stores the period, and the print button lays out the stored rows and
 * period. PrepareReports sets both tabs to today before a showing, and done empties both lists.
 */
#include "finance/forms/tyybbform.h"
#include "data/clock.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "finance/forms/querykit.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tryybbreportform.h"
#include "reports/tyyybbreportform.h"
#include "ui/application.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/refusals.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TyybbForm);

namespace {
// showBills names columns 0, 2 and 14 of this list, counting from 0, with widths 90, 120 and 120.
// A column added before one of them means changing those indexes too.
const QList<int> kBillWidths{90, 70, 120, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 120};
const QList<int> kDayWidths{80, 78, 78, 78, 78, 78, 78, 78, 78, 78};

QRadioButton *radio(const QString &text, const QString &name)
{
    auto *r = new QRadioButton(text);
    r->setObjectName(name);
    return r;
}

// The button for all bills is not passed in, because All is the result when none of the three is
// checked. Only one button of a group can be checked, so the order of the tests does not matter.
BillStates statesOf(QRadioButton *settled, QRadioButton *onAccount, QRadioButton *free)
{
    if (settled->isChecked())
        return BillStates::Settled;
    if (onAccount->isChecked())
        return BillStates::OnAccount;
    if (free->isChecked())
        return BillStates::Free;
    return BillStates::All;
}
}

using namespace QueryKit;

TyybbForm::TyybbForm()
{
    setObjectName(QStringLiteral("yybbForm"));
    setWindowTitle(QStringLiteral("日/月  营业报表"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // Both models must exist before the pages are built, since dailyPage and monthlyPage hand them
    // to their grids.
    m_bills = new RowSetModel(this);
    m_bills->setMoneyColumns(RevenueMoneyColumns());
    m_days = new RowSetModel(this);
    m_days->setMoneyColumns(RevenueMoneyColumns());
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(dailyPage(), QStringLiteral("日营业报表"));
    PageControl1->addTab(monthlyPage(), QStringLiteral("月营业报表"));
    (new QVBoxLayout(this))->addWidget(PageControl1);
    NoAutoDefaultButtons(this);
    resize(960, 600);
}

QWidget *TyybbForm::dailyPage()
{
    auto *page = new QWidget;
    GroupBox1 = new QGroupBox(QStringLiteral("组合查询条件"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label3 = NamedLabel(QStringLiteral("Label3"), QStringLiteral("起始时间："));
    Label4 = NamedLabel(QStringLiteral("Label4"), QStringLiteral("终止时间："));
    // The period helper creates the four boxes. The form's own pointers below are second names for
    // the same widgets, so they can be set only after this call.
    m_period.create(QStringLiteral("DateEdit1"), QStringLiteral("MaskEdit1"), QStringLiteral("DateEdit2"),
                    QStringLiteral("MaskEdit2"));
    DateEdit1 = m_period.fromDate;
    MaskEdit1 = m_period.fromTime;
    DateEdit2 = m_period.toDate;
    MaskEdit2 = m_period.toTime;
    RadioButton1 = radio(QStringLiteral("全部帐单"), QStringLiteral("RadioButton1"));
    RadioButton2 = radio(QStringLiteral("已结帐单"), QStringLiteral("RadioButton2"));
    RadioButton3 = radio(QStringLiteral("挂帐单"), QStringLiteral("RadioButton3"));
    RadioButton4 = radio(QStringLiteral("免费单"), QStringLiteral("RadioButton4"));
    SpeedButton1 = SpeedButton(QStringLiteral("查询"), QStringLiteral("SpeedButton1"));
    SpeedButton2 = SpeedButton(QStringLiteral("打印"), QStringLiteral("SpeedButton2"));
    SpeedButton3 = SpeedButton(QStringLiteral("退出"), QStringLiteral("SpeedButton3"));
    Panel5 = QueryKit::TitleStrip(QStringLiteral("日营业数据"), QStringLiteral("Panel5"));
    DBGrid1 = ListGrid(QStringLiteral("DBGrid1"), m_bills);

    // Installing the layout on the group box makes the radio buttons its children. Qt keeps radio
    // buttons with the same parent exclusive, so the choice on this tab is independent of the one
    // on the other tab.
    auto *g = new QGridLayout(GroupBox1);
    g->addWidget(Label3, 0, 0);
    g->addWidget(DateEdit1, 0, 1);
    g->addWidget(MaskEdit1, 0, 2);
    g->addWidget(Label4, 1, 0);
    g->addWidget(DateEdit2, 1, 1);
    g->addWidget(MaskEdit2, 1, 2);
    g->addWidget(RadioButton1, 0, 3);
    g->addWidget(RadioButton2, 0, 4);
    g->addWidget(RadioButton3, 1, 3);
    g->addWidget(RadioButton4, 1, 4);
    auto *bar = new QHBoxLayout;
    bar->addWidget(GroupBox1);
    bar->addWidget(SpeedButton1);
    bar->addWidget(SpeedButton2);
    bar->addWidget(SpeedButton3);
    bar->addStretch(1);
    auto *v = new QVBoxLayout(page);
    v->addLayout(bar);
    v->addWidget(Panel5);
    v->addWidget(DBGrid1, 1);

    // The radio buttons have no handler of their own, so a changed filter takes effect at the next
    // query, not at the click.
    OnClick(SpeedButton1, this, [this] { SpeedButton1Click(); });
    OnClick(SpeedButton2, this, [this] { SpeedButton2Click(); });
    OnClick(SpeedButton3, this, [this] { reject(); });
    m_period.onEnter(this, [this] { SpeedButton1Click(); });
    return page;
}

QWidget *TyybbForm::monthlyPage()
{
    auto *page = new QWidget;
    GroupBox2 = new QGroupBox(QStringLiteral("组合查询条件"));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Label1 = NamedLabel(QStringLiteral("Label1"), QStringLiteral("起始日期："));
    Label2 = NamedLabel(QStringLiteral("Label2"), QStringLiteral("终止日期："));
    // This tab takes whole days, so it has two plain date fields and no time boxes.
    DateEdit3 = new DateField;
    DateEdit3->setObjectName(QStringLiteral("DateEdit3"));
    DateEdit4 = new DateField;
    DateEdit4->setObjectName(QStringLiteral("DateEdit4"));
    RadioButton5 = radio(QStringLiteral("全部帐单"), QStringLiteral("RadioButton5"));
    RadioButton6 = radio(QStringLiteral("已结帐单"), QStringLiteral("RadioButton6"));
    RadioButton7 = radio(QStringLiteral("挂帐单"), QStringLiteral("RadioButton7"));
    RadioButton8 = radio(QStringLiteral("免费单"), QStringLiteral("RadioButton8"));
    SpeedButton4 = SpeedButton(QStringLiteral("查询"), QStringLiteral("SpeedButton4"));
    SpeedButton5 = SpeedButton(QStringLiteral("打印"), QStringLiteral("SpeedButton5"));
    SpeedButton6 = SpeedButton(QStringLiteral("退出"), QStringLiteral("SpeedButton6"));
    Panel3 = QueryKit::TitleStrip(QStringLiteral("营业数据"), QStringLiteral("Panel3"));
    DBGrid2 = ListGrid(QStringLiteral("DBGrid2"), m_days);

    auto *g = new QGridLayout(GroupBox2);
    g->addWidget(Label1, 0, 0);
    g->addWidget(DateEdit3, 0, 1);
    g->addWidget(Label2, 1, 0);
    g->addWidget(DateEdit4, 1, 1);
    g->addWidget(RadioButton5, 0, 2);
    g->addWidget(RadioButton6, 0, 3);
    g->addWidget(RadioButton7, 1, 2);
    g->addWidget(RadioButton8, 1, 3);
    auto *bar = new QHBoxLayout;
    bar->addWidget(GroupBox2);
    bar->addWidget(SpeedButton4);
    bar->addWidget(SpeedButton5);
    bar->addWidget(SpeedButton6);
    bar->addStretch(1);
    auto *v = new QVBoxLayout(page);
    v->addLayout(bar);
    v->addWidget(Panel3);
    v->addWidget(DBGrid2, 1);

    OnClick(SpeedButton4, this, [this] { SpeedButton4Click(); });
    OnClick(SpeedButton5, this, [this] { SpeedButton5Click(); });
    OnClick(SpeedButton6, this, [this] { reject(); });
    // There is no period helper on this tab, so Enter is connected to the query for each date box
    // separately.
    for (QLineEdit *e : {DateEdit3->lineEdit(), DateEdit4->lineEdit()})
        OnEnter(e, this, [this] { SpeedButton4Click(); });
    return page;
}

// The filter is worked out from the buttons whenever a query runs; no copy is kept that could
// differ from what is checked.
BillStates TyybbForm::dailyStates() const { return statesOf(RadioButton2, RadioButton3, RadioButton4); }
BillStates TyybbForm::monthlyStates() const { return statesOf(RadioButton6, RadioButton7, RadioButton8); }

void TyybbForm::PrepareReports()
{
    WaitCursor wait;
    const QDate today = Clock::today();
    m_period.setToday();
    DateEdit3->setDate(today);
    DateEdit4->setDate(today);
    // Checking a button by code starts no query. The two calls below pass All themselves, which
    // matches the buttons checked here.
    RadioButton1->setChecked(true);
    RadioButton5->setChecked(true);
    showBills(QueryDayPeriod(today), BillStates::All);
    // The roll-up is read now although the first tab is the one shown, so the second tab already
    // has today's figures when it is opened.
    showDays(QueryDayPeriod(today), BillStates::All);
    PageControl1->setCurrentIndex(0);
}

void TyybbForm::showBills(const QueryPeriod &period, BillStates states)
{
    m_bills->setKeyedRows(KeyedRows());   // a failed read leaves the grid empty
    m_bills->setKeyedRows(PaidBills(DB(), period, states));
    // Stored only after the read has succeeded, so the printed range belongs to the rows in the
    // grid and not to a query that failed.
    m_billPeriod = period;
    LayOutGrid(DBGrid1, kBillWidths, {0, 2, 14});
}

// Works like showBills, but the rows are built per day by BuildDailyRevenue and set as plain rows
// without keys.
void TyybbForm::showDays(const QueryPeriod &period, BillStates states)
{
    m_days->setRows(RowSet());   // a failed roll-up leaves the grid empty
    m_days->setRows(BuildDailyRevenue(DB(), period, states));
    m_dayPeriod = period;
    LayOutGrid(DBGrid2, kDayWidths, {0});
}

void TyybbForm::SpeedButton1Click()
{
    const auto period = m_period.read();
    // A range that could not be read leaves the previous list and its period in place, so they can
    // still be printed.
    if (!period)
        return;
    WaitCursor wait;
    showBills(*period, dailyStates());
}

void TyybbForm::SpeedButton4Click()
{
    // Declared outside the try block because the query after it needs the value. A refusal returns
    // before the model is touched, so the last roll-up stays.
    QueryPeriod period;
    try {
        period = DaysFromTyped(DateEdit3->text(), DateEdit4->text());
    } catch (const Refusal &r) {
        // Each end of the range is paired with its own date box, so the refusal can be tied to the
        // box it concerns.
        ShowRefusal(r, {{PeriodFromDateField, DateEdit3->lineEdit()}, {PeriodToDateField, DateEdit4->lineEdit()}});
        return;
    }
    // The wait cursor starts after the range has been accepted, so a refusal is not shown under
    // it.
    WaitCursor wait;
    showDays(period, monthlyStates());
}

void TyybbForm::SpeedButton2Click()
{
    WaitCursor wait;   // the report reads every bill's cells
    // Rows and range both come from the last query, so dates typed since then do not appear on the
    // report.
    ShowPreview(TryybbreportForm::layout(m_bills->keyedRows(), m_billPeriod.from, m_billPeriod.to));
}

void TyybbForm::SpeedButton5Click()
{
    // left(10) keeps at most the first ten characters of each end. A text of nineteen characters
    // loses its last nine, and one of ten or fewer is passed whole.
    ShowPreview(TyyybbreportForm::layout(m_days->rows(), m_dayPeriod.from.left(10), m_dayPeriod.to.left(10)));
}

const KeyedRows &TyybbForm::billRows() const { return m_bills->keyedRows(); }
const RowSet &TyybbForm::dayRows() const { return m_days->rows(); }

void TyybbForm::done(int r)
{
    // leaving drops the filters and closes both lists
    m_bills->setKeyedRows(KeyedRows());
    m_days->setRows(RowSet());
    // The base call comes last because it hides the window and emits finished; a slot on that
    // signal already finds both lists empty.
    QDialog::done(r);
}
