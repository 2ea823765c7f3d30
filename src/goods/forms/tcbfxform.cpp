/*
 * Computes costs and profit for a typed period and shows them in a grid that can be filtered and
 * printed. BitBtn1Click fills m_result from the database; the filters then derive m_shown from it,
 * and the printout takes m_shown with the dates kept from that run. Prepare puts the window in its
 * starting state, and done drops the rows when it closes.
 */
#include "goods/forms/tcbfxform.h"
#include "data/clock.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tcbfxreportform.h"
#include "settings/goods.h"
#include "ui/application.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/refusals.h"
#include "ui/titlestrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TcbfxForm);

namespace {
// 项目类别 and 进货标记 hidden
const QList<int> kWidths{0, 80, 140, 50, 70, 70, 70, 70, 70, 70, 0};

}

TcbfxForm::TcbfxForm()
{
    setObjectName(QStringLiteral("cbfxForm"));
    setWindowTitle(QStringLiteral("成本分析"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    Label1 = NamedLabel(QStringLiteral("Label1"), QStringLiteral("起始时间："));
    Label2 = NamedLabel(QStringLiteral("Label2"), QStringLiteral("终止时间："));
    Label4 = NamedLabel(QStringLiteral("Label4"), QStringLiteral("项目类型："));
    Label5 = NamedLabel(QStringLiteral("Label5"), QStringLiteral("项目名称："));
    DateEdit1 = new DateField;
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit2 = new DateField;
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    MaskEdit1 = MakeTimeField(QStringLiteral("MaskEdit1"));
    MaskEdit2 = MakeTimeField(QStringLiteral("MaskEdit2"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    CheckBox1 = new QCheckBox(QStringLiteral("只显示库存中的商品"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    BitBtn1 = NamedButton(QStringLiteral("核算"), QStringLiteral("BitBtn1"));
    BitBtn3 = NamedButton(QStringLiteral("打印"), QStringLiteral("BitBtn3"));
    Panel2 = TitleStrip(QStringLiteral("成本核算"), QStringLiteral("Panel2"));
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    SetupGrid(DBGrid1, false);
    m_model = new RowSetModel(this);
    // These columns are matched by heading, so a renamed heading in the row set has to be changed
    // here too.
    m_model->setMoneyColumns({QStringLiteral("单位成本"), QStringLiteral("平均售价"), QStringLiteral("销售成本"),
                              QStringLiteral("销售金额"), QStringLiteral("毛利")});
    DBGrid1->setModel(m_model);

    auto *range = new QHBoxLayout;
    range->addWidget(Label1);
    range->addWidget(DateEdit1);
    range->addWidget(MaskEdit1);
    range->addSpacing(12);
    range->addWidget(Label2);
    range->addWidget(DateEdit2);
    range->addWidget(MaskEdit2);
    range->addStretch();
    range->addWidget(BitBtn1);
    auto *filters = new QHBoxLayout;
    filters->addWidget(Label4);
    filters->addWidget(ComboBox1);
    filters->addSpacing(8);
    filters->addWidget(Label5);
    filters->addWidget(Edit1);
    filters->addSpacing(8);
    filters->addWidget(CheckBox1);
    filters->addStretch();
    filters->addWidget(BitBtn3);
    // As the window's own layout, this one makes the window the parent of the widgets created
    // above without one, such as DateEdit1.
    auto *v = new QVBoxLayout(this);
    v->addLayout(range);
    v->addLayout(filters);
    v->addWidget(Panel2);
    v->addWidget(DBGrid1, 1);
    resize(820, 540);

    OnSignal(BitBtn1, &QPushButton::clicked, this, &TcbfxForm::BitBtn1Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TcbfxForm::BitBtn3Click);
    // activated and clicked fire only on the user's action, so the setCurrentIndex and setChecked
    // calls in Prepare start no filtering of their own.
    OnSignal(ComboBox1, &QComboBox::activated, this, &TcbfxForm::ComboBox1Change);
    OnSignal(CheckBox1, &QCheckBox::clicked, this, &TcbfxForm::CheckBox1Click);
    // Enter in the name box applies the name to the result, as a category change does
    OnEnter(Edit1, this, [this] { ComboBox1Change(); });
    // Enter in a range box runs the analysis
    for (QLineEdit *e : {DateEdit1->lineEdit(), DateEdit2->lineEdit(), MaskEdit1, MaskEdit2})
        OnEnter(e, this, [this] { BitBtn1Click(); });
}

void TcbfxForm::PrepareWindow() { Prepare(Clock::today()); }

void TcbfxForm::Prepare(const QDate &today)
{
    {
        const QSignalBlocker block(ComboBox1);
        ComboBox1->clear();
        // Added before the names from the database, so index 0 selects this entry even when there
        // are no categories.
        ComboBox1->addItem(Goods::kAllItems);
        ComboBox1->addItems(Goods::CategoryNames(DB()));
        ComboBox1->setCurrentIndex(0);
    }
    DateEdit1->setDate(today);
    DateEdit2->setDate(today);
    MaskEdit1->setText(QStringLiteral("00:00:00"));
    MaskEdit2->setText(QStringLiteral("23:59:59"));
    Edit1->clear();
    CheckBox1->setChecked(false);
    ClearCostAnalysis(DB());
    m_result.clear();
    // Gives the printout a date even before the first analysis.
    m_fromDate = m_toDate = DateEdit1->text();
    showRows({});
}

void TcbfxForm::showRows(const QVector<CostAnalysisRow> &rows)
{
    // m_shown and the grid change together here, which keeps the printout equal to the rows on
    // screen. An empty list takes the same path and simply selects nothing.
    m_shown = rows;
    m_model->setRows(CostRowSet(m_shown));
    // kWidths holds 0 at places 0 and 10, the two columns hidden just below, so a change in column
    // order must be made in both places.
    SetColumnWidthsShowing(DBGrid1, kWidths);
    for (int c : {0, 10})
        DBGrid1->setColumnHidden(c, true);
    if (!m_shown.isEmpty())
        DBGrid1->selectRow(0);
}

void TcbfxForm::BitBtn1Click()
{
    QueryPeriod period;
    try {
        // The period is parsed before anything is cleared, so a refused entry leaves the previous
        // result and its dates standing. The map below ties each refused field to its box.
        period = QueryPeriodFromTyped(DateEdit1->text(), MaskEdit1->text(), DateEdit2->text(), MaskEdit2->text());
    } catch (const Refusal &r) {
        ShowRefusal(r,
                    {{PeriodFromDateField, DateEdit1},
                     {PeriodFromTimeField, MaskEdit1},
                     {PeriodToDateField, DateEdit2},
                     {PeriodToTimeField, MaskEdit2}});
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, also when the analysis throws.
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    // The old rows go before the dates change, so a failing analysis cannot leave them on show
    // under the new range.
    m_result.clear();
    showRows({});
    // Keeps the date part only: "2024-03-05 08:30:00" becomes "2024-03-05".
    m_fromDate = period.from.left(10);
    m_toDate = period.to.left(10);
    m_result = RunCostAnalysis(DB(), period);
    // Applies the category, name and tick already set to the new result, and fills the grid
    // through showRows.
    ComboBox1Change();
}

void TcbfxForm::ComboBox1Change()
{
    // Filters from m_result and not from m_shown, so loosening a filter brings back the rows it
    // had removed.
    showRows(FilterCostRows(m_result, ComboBox1->currentText(), Edit1->text(), CheckBox1->isChecked()));
}

void TcbfxForm::CheckBox1Click()
{
    // Has to come before the filtering, which reads this box. Clearing it starts no filtering
    // itself, since only Enter is connected.
    Edit1->clear();
    ComboBox1Change();
}

// Uses the dates of the last run, not those now in the boxes, which may have been edited since.
void TcbfxForm::BitBtn3Click() { ShowPreview(TcbfxreportForm::layout(CostRowSet(m_shown), m_fromDate, m_toDate)); }

// Accepting, rejecting and closing the window all pass through here. The rows are dropped before
// the base class ends the dialog.
void TcbfxForm::done(int r)
{
    m_result.clear();
    showRows({});
    QDialog::done(r);
}
