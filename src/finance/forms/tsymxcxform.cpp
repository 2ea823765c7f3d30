/*
 * Lists the bills collected in a period, narrowed by cashier and means of payment, and prints the
 * list or one bill's lines. PrepareForToday fills the choices and shows today's bills; the query
 * and refresh buttons read again, and all three pass their rows to show, which refills the model
 * and lays out the grid. m_read is the period a refresh reads again and may be empty, while
 * m_period keeps the last period that could be read, for the printed report. Closing empties the
 * list and m_read.
 */
#include "finance/forms/tsymxcxform.h"
#include "data/clock.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "finance/collections.h"
#include "members/memberhistory.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tgrxfmxreportform.h"
#include "reports/tskmxreportform.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TsymxcxForm);

using namespace QueryKit;

namespace {
// 帐单号 90; 场地号 to 计次卡 70; 收款时间, 进场时间 120; 收款人, 结帐状态,
// 当前状态 70; 信用卡号 hidden; 会员编号 70; 会员姓名 90; 结帐备注 150
const QList<int> kWidths{90, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 120, 120, 70, 70, 70, -1, 70, 90, 150};
// These columns are named by title, whereas kWidths goes by position, so a column inserted into
// the query shifts the widths but not this list.
const QStringList kMoney{"押金", "消费金额", "优惠金额", "实收金额", "签单/抹零",
                         "现金", "储值卡",   "代金券",   "信用卡",   "计次卡"};
}

TsymxcxForm::TsymxcxForm()
{
    setObjectName(QStringLiteral("symxcxForm"));
    setWindowTitle(QStringLiteral("按收银员查询收款"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(110);
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setMinimumWidth(90);
    period.create(QStringLiteral("DateEdit1"), QStringLiteral("MaskEdit1"), QStringLiteral("DateEdit2"),
                  QStringLiteral("MaskEdit2"));
    SpeedButton1 = SpeedButton(QStringLiteral("查询"), QStringLiteral("SpeedButton1"));
    SpeedButton2 = SpeedButton(QStringLiteral("刷新"), QStringLiteral("SpeedButton2"));
    SpeedButton3 = SpeedButton(QStringLiteral("列清单"), QStringLiteral("SpeedButton3"));
    SpeedButton4 = SpeedButton(QStringLiteral("打印"), QStringLiteral("SpeedButton4"));
    SpeedButton6 = SpeedButton(QStringLiteral("退出"), QStringLiteral("SpeedButton6"));
    Panel4 = TitleStrip(QStringLiteral("收银员收款明细"), QStringLiteral("Panel4"));
    m_model = new RowSetModel(this);
    m_model->setMoneyColumns(kMoney);
    DBGrid1 = ListGrid(QStringLiteral("DBGrid1"), m_model);

    auto *tools = new QHBoxLayout;
    tools->addWidget(new QLabel(QStringLiteral("收款人：")));
    tools->addWidget(ComboBox1);
    tools->addWidget(new QLabel(QStringLiteral("收款方式：")));
    tools->addWidget(ComboBox2);
    tools->addWidget(new QLabel(QStringLiteral("起始时间：")));
    tools->addWidget(period.fromDate);
    tools->addWidget(period.fromTime);
    tools->addWidget(new QLabel(QStringLiteral("终止时间：")));
    tools->addWidget(period.toDate);
    tools->addWidget(period.toTime);
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6})
        tools->addWidget(b);
    tools->addStretch();
    // Widgets placed in a layout installed on the dialog become its children, so they are deleted
    // with it.
    auto *v = new QVBoxLayout(this);
    v->addLayout(tools);
    v->addWidget(Panel4);
    v->addWidget(DBGrid1, 1);
    resize(1100, 560);

    OnClick(SpeedButton1, this, [this] { SpeedButton1Click(); });
    OnClick(SpeedButton2, this, [this] { SpeedButton2Click(); });
    OnClick(SpeedButton3, this, [this] { SpeedButton3Click(); });
    OnClick(SpeedButton4, this, [this] { SpeedButton4Click(); });
    OnClick(SpeedButton6, this, [this] { reject(); });
    period.onEnter(this, [this] { SpeedButton1Click(); });
    NoAutoDefaultButtons(this);
}

void TsymxcxForm::FormCreate()
{
    ComboBox2->clear();
    ComboBox2->addItems(Queries::PayMethodChoices());
}

const KeyedRows &TsymxcxForm::shown() const { return m_model->keyedRows(); }

void TsymxcxForm::show(const KeyedRows &rows)
{
    m_model->setKeyedRows(rows);
    // Counting from 0, columns 0, 14 and 15 are the bill number and the two times, with widths 90,
    // 120 and 120. These indexes must move together with kWidths.
    LayOutGrid(DBGrid1, kWidths, {0, 14, 15});
    // With the first row selected, the bill's lines can be printed without a click in the grid
    // first.
    if (!rows.isEmpty())
        DBGrid1->selectRow(0);
}

void TsymxcxForm::PrepareForToday()
{
    ComboBox1->clear();
    ComboBox1->addItems(Queries::CashierChoices(DB()));
    // The means of payment are loaded once and kept, while the cashiers are read again at every
    // opening.
    if (ComboBox2->count() == 0)
        FormCreate();
    period.setToday();
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    m_period = QueryDayPeriod(Clock::today());
    m_read = m_period;
    show(Queries::CollectionRows(DB(), m_period));
}

void TsymxcxForm::SpeedButton1Click()
{
    // the cashier and the means narrow the bills in the query itself
    const QString cashier = ComboBox1->currentIndex() > 0 ? ComboBox1->currentText() : QString();
    // Index 0 stands for no filter. Index 2 passes that item's text, while 0, or -1 for an empty
    // box, passes a null string.
    const QString method = ComboBox2->currentIndex() > 0 ? ComboBox2->currentText() : QString();
    KeyedRows rows;
    const auto p =
        period.readRows(rows, [&](const QueryPeriod &q) { return Queries::CollectionRows(DB(), q, cashier, method); });
    // Assigned even when the period could not be read, so a refresh then shows no rows. m_period
    // changes only with a readable period.
    m_read = p;
    if (p)
        m_period = *p;
    show(rows);
}

void TsymxcxForm::SpeedButton2Click()
{
    WaitCursor wait;
    // Neither the cashier nor the means is passed, and the boxes are not read. After a query for
    // one cashier, a refresh lists every cashier's bills of that same period.
    show(m_read ? Queries::CollectionRows(DB(), *m_read) : KeyedRows());
}

void TsymxcxForm::SpeedButton3Click()
{
    const int row = SelectedRow(DBGrid1);
    if (row < 0)
        return;
    const RowSet lines = BillLines(DB(), shown().text(row, QStringLiteral("帐单号")));
    ShowPreview(TgrxfmxreportForm::layout(lines, lines.size()));
}

void TsymxcxForm::SpeedButton4Click()
{
    WaitCursor wait;   // the report reads every bill's cells
    // The range comes from m_period, not from the boxes, so dates typed after the last query do
    // not reach the report.
    ShowPreview(TskmxreportForm::layout(shown(), m_period.from, m_period.to));
}

// QDialog's accept, reject and close button all end here, so the rows are dropped whichever way
// the window is left.
void TsymxcxForm::done(int r)
{
    m_read.reset();
    m_model->setKeyedRows(KeyedRows());
    QDialog::done(r);
}
