/*
 * Shows consumption lines on two tabs, one for guests on site and one for departed guests. Each
 * tab keeps the rows last read apart from the rows in its grid model, so filtering and refreshing
 * work from memory while printing takes what the grid shows. PrepareForToday resets the inputs and
 * reads both sets. After that the departed search queries again for the typed period, whereas the
 * on-site search only filters what was read. Closing the dialog drops the rows.
 */
#include "finance/forms/tbkxfmxform.h"
#include "data/clock.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "finance/guestconsumption.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tbkxfmxreportform.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TbkxfmxForm);

using namespace QueryKit;

namespace {
// 编号, 帐单号 hidden, 场地号, 项目编码 hidden, 消费项目, 项目单价, 打折比例,
// 消费数量, 消费金额, 消费时间, 陪练, 记帐人, 计费方式 hidden
const QList<int> kOnSiteWidths{-1, -1, 80, -1, 110, 80, 80, 80, 80, 120, 80, 80, -1};
// 帐单号, 场地号, 结帐状态 hidden, 消费项目, 项目单价, 打折比例, 消费数量,
// 应收金额, 入帐时间, 消费结束时间, 记帐人, 陪练
const QList<int> kDepartedWidths{90, 80, -1, 100, 70, 70, 70, 80, 120, 120, 80, 80};

QComboBox *list(const QString &name)
{
    auto *c = new QComboBox;
    c->setObjectName(name);
    c->setMinimumWidth(100);
    return c;
}
}

TbkxfmxForm::TbkxfmxForm()
{
    setObjectName(QStringLiteral("bkxfmxForm"));
    setWindowTitle(QStringLiteral("宾客消费明细"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The page functions create the buttons and boxes that the connections below use, so both have
    // to run first. Each returns a page without a parent, which the tab widget then takes over.
    PageControl1->addTab(onSitePage(), QStringLiteral("在场宾客消费明细"));
    PageControl1->addTab(departedPage(), QStringLiteral("离场宾客消费明细"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(PageControl1);
    resize(1000, 580);

    OnClick(SpeedButton1, this, [this] { SpeedButton1Click(); });
    OnClick(SpeedButton2, this, [this] { SpeedButton2Click(); });
    OnClick(SpeedButton3, this, [this] { SpeedButton3Click(); });
    // Leaves through done, which also drops the rows.
    OnClick(SpeedButton9, this, [this] { reject(); });
    OnClick(SpeedButton4, this, [this] { SpeedButton4Click(); });
    OnClick(SpeedButton5, this, [this] { SpeedButton5Click(); });
    OnClick(SpeedButton6, this, [this] { SpeedButton6Click(); });
    OnClick(SpeedButton10, this, [this] { reject(); });
    OnEnter(Edit1, this, [this] { SpeedButton1Click(); });
    OnEnter(Edit2, this, [this] { SpeedButton4Click(); });
    // Enter in a period box runs the same search as the departed query button.
    period.onEnter(this, [this] { SpeedButton4Click(); });
    // In a QDialog push buttons are auto-default, so without this Enter in a box could also press
    // one of them.
    NoAutoDefaultButtons(this);
}

QWidget *TbkxfmxForm::onSitePage()
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("TabSheet1"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(120);
    // Stays empty until FormCreate fills it.
    ComboBox1 = list(QStringLiteral("ComboBox1"));
    SpeedButton1 = SpeedButton(QStringLiteral("查询"), QStringLiteral("SpeedButton1"));
    SpeedButton2 = SpeedButton(QStringLiteral("刷新"), QStringLiteral("SpeedButton2"));
    SpeedButton3 = SpeedButton(QStringLiteral("打印"), QStringLiteral("SpeedButton3"));
    SpeedButton9 = SpeedButton(QStringLiteral("退出"), QStringLiteral("SpeedButton9"));
    Panel3 = TitleStrip(QStringLiteral("在场宾客消费明细"), QStringLiteral("Panel3"));
    // The form is the parent and so owns the model, as the grid would not.
    m_onSite = new RowSetModel(this);
    m_onSite->setMoneyColumns({QStringLiteral("项目单价"), QStringLiteral("消费金额")});
    DBGrid1 = ListGrid(QStringLiteral("DBGrid1"), m_onSite);
    auto *tools = new QHBoxLayout;
    tools->addWidget(new QLabel(QStringLiteral("查询关键字：")));
    tools->addWidget(Edit1);
    tools->addWidget(new QLabel(QStringLiteral("选择查询条件：")));
    tools->addWidget(ComboBox1);
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton9})
        tools->addWidget(b);
    tools->addStretch();
    auto *v = new QVBoxLayout(w);
    v->addLayout(tools);
    v->addWidget(Panel3);
    v->addWidget(DBGrid1, 1);
    return w;
}

QWidget *TbkxfmxForm::departedPage()
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("TabSheet2"));
    // Has to come before the grid layout below, which places the boxes that this call creates.
    period.create(QStringLiteral("DateEdit1"), QStringLiteral("MaskEdit1"), QStringLiteral("DateEdit2"),
                  QStringLiteral("MaskEdit2"));
    ComboBox2 = list(QStringLiteral("ComboBox2"));
    ComboBox3 = list(QStringLiteral("ComboBox3"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    Edit2->setFixedWidth(120);
    SpeedButton4 = SpeedButton(QStringLiteral("查询"), QStringLiteral("SpeedButton4"));
    SpeedButton5 = SpeedButton(QStringLiteral("刷新"), QStringLiteral("SpeedButton5"));
    SpeedButton6 = SpeedButton(QStringLiteral("打印"), QStringLiteral("SpeedButton6"));
    SpeedButton10 = SpeedButton(QStringLiteral("退出"), QStringLiteral("SpeedButton10"));
    Panel5 = TitleStrip(QStringLiteral("离场宾客消费明细"), QStringLiteral("Panel5"));
    m_departed = new RowSetModel(this);
    m_departed->setMoneyColumns({QStringLiteral("项目单价"), QStringLiteral("应收金额")});
    DBGrid2 = ListGrid(QStringLiteral("DBGrid2"), m_departed);

    GroupBox1 = new QGroupBox(QStringLiteral("组合查询条件"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *g = new QGridLayout(GroupBox1);
    g->addWidget(new QLabel(QStringLiteral("起始时间：")), 0, 0);
    g->addWidget(period.fromDate, 0, 1);
    g->addWidget(period.fromTime, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("终止时间：")), 0, 3);
    g->addWidget(period.toDate, 0, 4);
    g->addWidget(period.toTime, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("结帐状态：")), 1, 0);
    g->addWidget(ComboBox2, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("查询条件：")), 1, 3);
    g->addWidget(ComboBox3, 1, 4, 1, 2);
    // the keyword's label stays beside its box, whatever the buttons above take
    auto *keyword = new QHBoxLayout;
    keyword->addWidget(new QLabel(QStringLiteral("查询关键字：")));
    keyword->addWidget(Edit2);
    keyword->addStretch();
    g->addLayout(keyword, 1, 6, 1, 2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton10})
        buttons->addWidget(b);
    g->addLayout(buttons, 0, 6, 1, 2);
    // The controls use columns 0 to 7; the empty column 8 takes the spare width and keeps them
    // together on the left.
    g->setColumnStretch(8, 1);
    auto *v = new QVBoxLayout(w);
    v->addWidget(GroupBox1);
    v->addWidget(Panel5);
    v->addWidget(DBGrid2, 1);
    return w;
}

// Each box is cleared first, so a second call does not double its choices. The search handlers
// pass the chosen index, not the text, to the filter functions, so the items must keep the order
// in which the lists supply them.
void TbkxfmxForm::FormCreate()
{
    ComboBox1->clear();
    ComboBox1->addItems(Queries::OnSiteKeyChoices());
    ComboBox2->clear();
    ComboBox2->addItems(Queries::DepartedStateChoices());
    ComboBox3->clear();
    ComboBox3->addItems(Queries::DepartedKeyChoices());
}

const RowSet &TbkxfmxForm::onSiteShown() const { return m_onSite->rows(); }

const RowSet &TbkxfmxForm::departedShown() const { return m_departed->rows(); }

void TbkxfmxForm::showOnSite(const RowSet &rows)
{
    m_onSite->setRows(rows);
    // Position 9 is 消费时间, with hidden columns counted too; it has to move along with any change to
    // the column order in kOnSiteWidths.
    LayOutGrid(DBGrid1, kOnSiteWidths, {9});
    // An empty result has no row 0 to select.
    if (!rows.isEmpty())
        DBGrid1->selectRow(0);
}

void TbkxfmxForm::showDeparted(const RowSet &rows)
{
    m_departed->setRows(rows);
    // Positions 0, 8 and 9 are 帐单号, 入帐时间 and 消费结束时间, counted like the entries of kDepartedWidths.
    LayOutGrid(DBGrid2, kDepartedWidths, {0, 8, 9});
    if (!rows.isEmpty())
        DBGrid2->selectRow(0);
}

// Closing clears the rows but not the boxes, so every input is set back here before the form is
// used again.
void TbkxfmxForm::PrepareForToday()
{
    // The choices must exist before the index is set to 0 below; on an empty box that call would
    // select nothing and the index would stay -1.
    if (ComboBox1->count() == 0)
        FormCreate();
    period.setToday();
    for (QComboBox *c : {ComboBox1, ComboBox2, ComboBox3})
        c->setCurrentIndex(0);
    Edit1->clear();
    Edit2->clear();
    // The full set is kept in the member as well as shown, since later searches and refreshes
    // start from it.
    m_onSiteRead = Queries::OnSiteLines(DB());
    showOnSite(m_onSiteRead);
    m_departedRead = Queries::DepartedLines(DB(), QueryDayPeriod(Clock::today()));
    showDeparted(m_departedRead);
    PageControl1->setCurrentIndex(0);
}

void TbkxfmxForm::SpeedButton1Click()
{
    // Filters the rows as read, not those shown, so each search starts afresh: after one keyword
    // has cut 40 lines to 5, the next still looks through all 40. Lines booked since the read do
    // not appear.
    showOnSite(Queries::FilterOnSiteLines(m_onSiteRead, ComboBox1->currentIndex(), Edit1->text()));
}

// Lifts the filter without a query; the keyword and the chosen condition stay in their boxes.
void TbkxfmxForm::SpeedButton2Click() { showOnSite(m_onSiteRead); }

// Prints the rows in the grid, so a filter in force applies to the report too. The flag is true
// for the on-site rows and false for the departed ones.
void TbkxfmxForm::SpeedButton3Click() { ShowPreview(TbkxfmxreportForm::layout(onSiteShown(), true)); }

void TbkxfmxForm::SpeedButton4Click()
{
    // The period goes into the query, while state and keyword are applied afterwards in memory.
    // After a refusal the member is already empty, and showing it clears the grid, so older rows
    // are not mistaken for the period now typed.
    if (!period.readRows(m_departedRead, [](const QueryPeriod &q) { return Queries::DepartedLines(DB(), q); })) {
        showDeparted(m_departedRead);
        return;
    }
    showDeparted(Queries::FilterDepartedLines(m_departedRead, ComboBox2->currentIndex(), ComboBox3->currentIndex(),
                                              Edit2->text()));
}

// Shows every line of the period last read, whatever the boxes say now; after a refused period
// that is nothing.
void TbkxfmxForm::SpeedButton5Click() { showDeparted(m_departedRead); }

void TbkxfmxForm::SpeedButton6Click() { ShowPreview(TbkxfmxreportForm::layout(departedShown(), false)); }

// QDialog brings accept, reject and the closing of the window here, so the rows are dropped in one
// place for all of them. The models hold the shown rows separately and need their own reset. The
// base call comes last, so the rows are gone by the time the dialog reports that it has finished.
void TbkxfmxForm::done(int r)
{
    m_onSiteRead = m_departedRead = RowSet();
    m_onSite->setRows(RowSet());
    m_departed->setRows(RowSet());
    QDialog::done(r);
}
