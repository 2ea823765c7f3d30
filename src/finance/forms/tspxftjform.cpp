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
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/refusals.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TspxftjForm);

namespace {
const QList<int> kSummaryWidths{178, 150, 150, 150};
const QList<int> kLineWidths{120, 75, 75, 75, 80, 120, 80};

QLabel *named(const QString &text, const char *name)
{
    auto *l = new QLabel(text);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

DateField *dateField(const char *name)
{
    auto *d = new DateField;
    d->setObjectName(QString::fromLatin1(name));
    return d;
}

QPushButton *speedButton(const QString &caption, const char *name)
{
    QPushButton *b = NamedButton(caption, QString::fromLatin1(name));
    b->setFlat(true);
    return b;
}

QTableView *grid(const char *name, RowSetModel *model)
{
    auto *g = new QTableView;
    g->setObjectName(QString::fromLatin1(name));
    SetupGrid(g, true);
    g->setModel(model);
    return g;
}

// one tab: the range and name boxes with the three buttons above the grid
QWidget *page(QLabel *fromLabel, DateField *fromDate, QLineEdit *fromTime, QLabel *toLabel, DateField *toDate,
              QLineEdit *toTime, QLabel *nameLabel, QLineEdit *name, std::initializer_list<QPushButton *> buttons,
              QTableView *grid)
{
    auto *w = new QWidget;
    auto *row = new QHBoxLayout;
    row->addWidget(nameLabel);
    row->addWidget(name);
    row->addSpacing(8);
    for (QWidget *c : std::initializer_list<QWidget *>{fromLabel, fromDate, fromTime})
        row->addWidget(c);
    row->addSpacing(8);
    for (QWidget *c : std::initializer_list<QWidget *>{toLabel, toDate, toTime})
        row->addWidget(c);
    row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    auto *v = new QVBoxLayout(w);
    v->addLayout(row);
    v->addWidget(grid, 1);
    return w;
}

QueryPeriod typedPeriod(DateField *fromDate, QLineEdit *fromTime, DateField *toDate, QLineEdit *toTime)
{
    try {
        return QueryPeriodFromTyped(fromDate->text(), fromTime->text(), toDate->text(), toTime->text());
    } catch (const Refusal &r) {
        ShowRefusal(r, {{PeriodFromDateField, fromDate}, {PeriodFromTimeField, fromTime},
                        {PeriodToDateField, toDate}, {PeriodToTimeField, toTime}});
        throw SilentAbort();
    }
}

struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};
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
    m_linesModel->setTitles({QStringLiteral("消费项目"), QStringLiteral("项目单价"), QStringLiteral("打折比例"),
                             QStringLiteral("消费数量"), QStringLiteral("应收金额"), QStringLiteral("消费时间"),
                             QStringLiteral("记帐人")});

    Label4 = named(QStringLiteral("商品名称："), "Label4");
    Label3 = named(QStringLiteral("起始时间："), "Label3");
    Label1 = named(QStringLiteral("终止时间："), "Label1");
    Label2 = named(QStringLiteral("起始时间："), "Label2");
    Label5 = named(QStringLiteral("终止时间："), "Label5");
    Label6 = named(QStringLiteral("商品名称："), "Label6");
    DateEdit1 = dateField("DateEdit1");
    DateEdit2 = dateField("DateEdit2");
    DateEdit3 = dateField("DateEdit3");
    DateEdit4 = dateField("DateEdit4");
    MaskEdit1 = MakeTimeField(QStringLiteral("MaskEdit1"));
    MaskEdit2 = MakeTimeField(QStringLiteral("MaskEdit2"));
    MaskEdit3 = MakeTimeField(QStringLiteral("MaskEdit3"));
    MaskEdit4 = MakeTimeField(QStringLiteral("MaskEdit4"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    for (QLineEdit *e : {Edit1, Edit2})
        e->setMinimumWidth(120);
    SpeedButton1 = speedButton(QStringLiteral("统计"), "SpeedButton1");
    SpeedButton2 = speedButton(QStringLiteral("打印"), "SpeedButton2");
    SpeedButton3 = speedButton(QStringLiteral("退出"), "SpeedButton3");
    SpeedButton4 = speedButton(QStringLiteral("统计"), "SpeedButton4");
    SpeedButton5 = speedButton(QStringLiteral("打印"), "SpeedButton5");
    SpeedButton6 = speedButton(QStringLiteral("退出"), "SpeedButton6");
    DBGrid1 = grid("DBGrid1", m_summaryModel);
    DBGrid2 = grid("DBGrid2", m_linesModel);

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(page(Label3, DateEdit1, MaskEdit1, Label1, DateEdit2, MaskEdit2, Label4, Edit1,
                              {SpeedButton1, SpeedButton2, SpeedButton3}, DBGrid1),
                         QStringLiteral("商品消费汇总"));
    PageControl1->addTab(page(Label2, DateEdit3, MaskEdit3, Label5, DateEdit4, MaskEdit4, Label6, Edit2,
                              {SpeedButton4, SpeedButton5, SpeedButton6}, DBGrid2),
                         QStringLiteral("商品消费明细"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(PageControl1);
    resize(900, 560);

    const auto guarded = [this](void (TspxftjForm::*slot)()) { return [this, slot] { RunGuarded([this, slot] { (this->*slot)(); }); }; };
    connect(SpeedButton1, &QPushButton::clicked, this, guarded(&TspxftjForm::SpeedButton1Click));
    connect(SpeedButton2, &QPushButton::clicked, this, guarded(&TspxftjForm::SpeedButton2Click));
    connect(SpeedButton4, &QPushButton::clicked, this, guarded(&TspxftjForm::SpeedButton4Click));
    connect(SpeedButton5, &QPushButton::clicked, this, guarded(&TspxftjForm::SpeedButton5Click));
    connect(SpeedButton3, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpeedButton6, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in a box of a tab runs that tab's "统计"
    for (QLineEdit *e : {Edit1, DateEdit1->lineEdit(), MaskEdit1, DateEdit2->lineEdit(), MaskEdit2})
        connect(e, &QLineEdit::returnPressed, this, guarded(&TspxftjForm::SpeedButton1Click));
    for (QLineEdit *e : {Edit2, DateEdit3->lineEdit(), MaskEdit3, DateEdit4->lineEdit(), MaskEdit4})
        connect(e, &QLineEdit::returnPressed, this, guarded(&TspxftjForm::SpeedButton4Click));
}

void TspxftjForm::PrepareForToday()
{
    WaitCursor wait;
    Prepare(Clock::today());
}

void TspxftjForm::Prepare(const QDate &today)
{
    for (DateField *d : {DateEdit1, DateEdit2, DateEdit3, DateEdit4})
        d->setDate(today);
    for (QLineEdit *t : {MaskEdit1, MaskEdit3})
        t->setText(QStringLiteral("00:00:00"));
    for (QLineEdit *t : {MaskEdit2, MaskEdit4})
        t->setText(QStringLiteral("23:59:59"));
    Edit1->clear();
    Edit2->clear();
    const QueryPeriod day = QueryDayPeriod(today);
    showSummary(RunGoodsSalesSummary(DB(), day, {}));
    showLines(GoodsSalesLines(DB(), day, {}));
    PageControl1->setCurrentIndex(0);
}

void TspxftjForm::showSummary(const QVector<GoodsSalesRow> &rows)
{
    m_summary = rows;
    m_summaryModel->setRows(GoodsSalesRowSet(m_summary));
    SetColumnWidthsShowing(DBGrid1, kSummaryWidths);
}

void TspxftjForm::showLines(const QVector<SoldLine> &lines)
{
    m_lines = lines;
    m_linesModel->setRows(SoldLineRowSet(m_lines));
    SetColumnWidthsShowing(DBGrid2, kLineWidths);
}

QString TspxftjForm::rangeText(int tab) const
{
    const auto text = [](DateField *d, QLineEdit *t) { return d->text() + QLatin1Char(' ') + t->text(); };
    return tab == 0 ? text(DateEdit1, MaskEdit1) + QStringLiteral(" 至 ") + text(DateEdit2, MaskEdit2)
                    : text(DateEdit3, MaskEdit3) + QStringLiteral(" 至 ") + text(DateEdit4, MaskEdit4);
}

void TspxftjForm::SpeedButton1Click()
{
    const QueryPeriod period = typedPeriod(DateEdit1, MaskEdit1, DateEdit2, MaskEdit2);
    WaitCursor wait;
    showSummary({});
    showSummary(RunGoodsSalesSummary(DB(), period, Edit1->text()));
}

void TspxftjForm::SpeedButton4Click()
{
    const QueryPeriod period = typedPeriod(DateEdit3, MaskEdit3, DateEdit4, MaskEdit4);
    WaitCursor wait;
    showLines({});
    showLines(GoodsSalesLines(DB(), period, Edit2->text()));
}

void TspxftjForm::SpeedButton2Click() { ShowPreview(TspxfhzreportForm::layout(GoodsSalesRowSet(m_summary), rangeText(0))); }

void TspxftjForm::SpeedButton5Click() { ShowPreview(TspxfmxreportForm::layout(SoldLineRowSet(m_lines), rangeText(1))); }

void TspxftjForm::done(int r)
{
    showSummary({});
    showLines({});
    QDialog::done(r);
}
