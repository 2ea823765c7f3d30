/*
 * Lists the bills of a period and prints either that list or the lines of one bill. Two periods
 * tie the actions together: m_read is the one that the refresh and the state filters query again,
 * and m_period is the one printed over the list. PrepareForToday sets both, a keyword query
 * replaces m_read and, when its period was readable, m_period too. Each of these paths ends in
 * show, which replaces the grid's rows, and the report is laid out from the rows shown.
 */
#include "finance/forms/tjzdcxform.h"
#include "data/clock.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "finance/billquery.h"
#include "members/memberhistory.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tgrxfmxreportform.h"
#include "reports/tjzdcxreportform.h"
#include "ui/application.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TjzdcxForm);

using namespace QueryKit;

namespace {
// The widths go by column position, so their order has to follow the columns of the bill rows.
const QList<int> kWidths{90, 70, 90, 70, 70, 70, 120, 120, 70, 150};
}

TjzdcxForm::TjzdcxForm()
{
    setObjectName(QStringLiteral("jzdcxForm"));
    setWindowTitle(QStringLiteral("结帐单查询"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(120);
    Edit1->setToolTip(QStringLiteral("可以输入帐单号、场地号、宾客姓名进行查询"));
    period.create(QStringLiteral("DateEdit1"), QStringLiteral("MaskEdit1"), QStringLiteral("DateEdit2"),
                  QStringLiteral("MaskEdit2"));
    SpeedButton1 = SpeedButton(QStringLiteral("查询"), QStringLiteral("SpeedButton1"));
    SpeedButton2 = SpeedButton(QStringLiteral("过滤"), QStringLiteral("SpeedButton2"));
    SpeedButton3 = SpeedButton(QStringLiteral("刷新"), QStringLiteral("SpeedButton3"));
    SpeedButton4 = SpeedButton(QStringLiteral("列清单"), QStringLiteral("SpeedButton4"));
    SpeedButton5 = SpeedButton(QStringLiteral("打印"), QStringLiteral("SpeedButton5"));
    SpeedButton10 = SpeedButton(QStringLiteral("退出"), QStringLiteral("SpeedButton10"));
    Panel3 = TitleStrip(QStringLiteral("结帐状态信息"), QStringLiteral("Panel3"));
    m_model = new RowSetModel(this);
    m_model->setMoneyColumns({QStringLiteral("已收押金"), QStringLiteral("应收金额"), QStringLiteral("实收金额")});
    DBGrid1 = ListGrid(QStringLiteral("DBGrid1"), m_model);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto &choices = Queries::BillQueryStateChoices();
    for (int i = 0; i < choices.size(); ++i) {
        QAction *a = PopupMenu1->addAction(choices[i].caption);
        a->setObjectName(QStringLiteral("N%1").arg(i + 1));
        // The handler keeps the position, not the state, and StateFilter looks it up in the same
        // list. Names count from one: position 0 is N1, position 4 would be N5.
        OnSignal(a, &QAction::triggered, this, [this, i] { StateFilter(i); });
    }

    auto *tools = new QHBoxLayout;
    tools->addWidget(new QLabel(QStringLiteral("关键字：")));
    tools->addWidget(Edit1);
    tools->addWidget(new QLabel(QStringLiteral("起始：")));
    tools->addWidget(period.fromDate);
    tools->addWidget(period.fromTime);
    tools->addWidget(new QLabel(QStringLiteral("终止：")));
    tools->addWidget(period.toDate);
    tools->addWidget(period.toTime);
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton10})
        tools->addWidget(b);
    tools->addStretch();
    auto *v = new QVBoxLayout(this);
    v->addLayout(tools);
    v->addWidget(Panel3);
    v->addWidget(DBGrid1, 1);
    resize(1000, 560);

    OnClick(SpeedButton1, this, [this] { SpeedButton1Click(); });
    // This button only opens the menu at the mouse pointer; the bills are read once an item is
    // chosen.
    OnClick(SpeedButton2, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    OnClick(SpeedButton3, this, [this] { SpeedButton3Click(); });
    OnClick(SpeedButton4, this, [this] { SpeedButton4Click(); });
    OnClick(SpeedButton5, this, [this] { SpeedButton5Click(); });
    OnClick(SpeedButton10, this, [this] { reject(); });
    // Enter in the keyword or a period box runs the query
    OnEnter(Edit1, this, [this] { SpeedButton1Click(); });
    period.onEnter(this, [this] { SpeedButton1Click(); });
    NoAutoDefaultButtons(this);
}

const KeyedRows &TjzdcxForm::shown() const { return m_model->keyedRows(); }

void TjzdcxForm::show(const KeyedRows &rows)
{
    m_model->setKeyedRows(rows);
    LayOutGrid(DBGrid1, kWidths, {0, 6, 7});
    // Selecting the first row gives SpeedButton4Click a bill to list without a click in the grid.
    if (!rows.isEmpty())
        DBGrid1->selectRow(0);
}

void TjzdcxForm::PrepareForToday()
{
    period.setToday();
    Edit1->clear();
    m_period = QueryDayPeriod(Clock::today());
    // With m_read set here, the filters and the refresh work before the user has run a query.
    m_read = m_period;
    show(Queries::BillQueryRows(DB(), m_period));
}

void TjzdcxForm::SpeedButton1Click()
{
    // the keyword narrows the bills in the query itself
    const QString keyword = Edit1->text();
    KeyedRows rows;
    // m_read is overwritten even when the period cannot be read. It is then empty, and later
    // filters and refreshes show no bills, while m_period below keeps the last good period.
    m_read = period.readRows(rows, [&](const QueryPeriod &q) { return Queries::BillQueryRows(DB(), q, keyword); });
    if (m_read)
        m_period = *m_read;
    show(rows);
}

void TjzdcxForm::StateFilter(int item)
{
    const auto &choices = Queries::BillQueryStateChoices();
    // An item outside the list leaves the grid as it is.
    if (item < 0 || item >= choices.size())
        return;
    WaitCursor wait;
    // The state is applied by a new query over the whole period, not to the rows shown, so a
    // second filter replaces the first one and the keyword plays no part.
    show(m_read ? Queries::BillQueryRowsOfState(DB(), *m_read, choices[item].state) : KeyedRows());
}

void TjzdcxForm::SpeedButton3Click()
{
    WaitCursor wait;
    // The period comes from m_read, not from the boxes, so dates edited since the last query have
    // no effect here. The keyword is left out too, though its text stays in Edit1.
    show(m_read ? Queries::BillQueryRows(DB(), *m_read) : KeyedRows());
}

void TjzdcxForm::SpeedButton4Click()
{
    const int row = SelectedRow(DBGrid1);
    if (row < 0)
        return;
    // The lines are looked up by the bill number in the selected row, so the shown rows must keep
    // the column 帐单号.
    const RowSet lines = BillLines(DB(), shown().text(row, QStringLiteral("帐单号")));
    ShowPreview(TgrxfmxreportForm::layout(lines, lines.size()));
}

void TjzdcxForm::SpeedButton5Click()
{
    WaitCursor wait;   // the report reads every bill's cells
    // The heading uses the stored period, so editing the boxes after a query does not change what
    // is printed.
    ShowPreview(TjzdcxreportForm::layout(shown(), QueryPeriodText(m_period)));
}

// QDialog sends both accept and reject through done, so the exit button clears the form as well.
// m_period is left alone until the next good query or PrepareForToday.
void TjzdcxForm::done(int r)
{
    // closing drops the filter and the bills read
    m_read.reset();
    m_model->setKeyedRows(KeyedRows());
    QDialog::done(r);
}
