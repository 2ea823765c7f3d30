/*
 * Builds the window of present stock and fills it on two levels: a list of stock lines, and a
 * strip of movement sums for one line of that list. Prepare must run before the window is shown;
 * it sets the range of times and reads the all-warehouse stock into m_all. A query filters m_all,
 * or a fresh read of one warehouse, into m_shown, from which the grid, the strip and the printout
 * are taken. The range of times reaches only the strip. Closing empties both lists, so the next
 * opening has to read again.
 */
#include "goods/forms/tdqkccxform.h"
#include "data/clock.h"
#include "data/notifier.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "goods/stockquery.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tdqkcreportform.h"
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
#include <functional>

VARNEL_REGISTER_FORM(TdqkccxForm);

namespace {
// One width for each column, in column order; the 0 belongs to column 6, which showLines hides.
const QList<int> kWidths{120, 200, 60, 120, 80, 120, 0};

// Without a colour the label gets no style sheet and bold is ignored; "blue" with bold gives
// "color: blue; font-weight: bold;".
QLabel *named(const QString &text, const char *name, const char *colour = nullptr, bool bold = false)
{
    auto *l = new QLabel(text);
    l->setObjectName(QString::fromLatin1(name));
    if (colour)
        l->setStyleSheet(QStringLiteral("color: %1;%2")
                             .arg(QLatin1String(colour), bold ? QStringLiteral(" font-weight: bold;") : QString()));
    return l;
}
}

TdqkccxForm::TdqkccxForm()
{
    setObjectName(QStringLiteral("dqkccxForm"));
    setWindowTitle(QStringLiteral("当前库存查询"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    Label1 = named(QStringLiteral("起始时间："), "Label1");
    Label2 = named(QStringLiteral("终止时间："), "Label2");
    Label3 = named(QStringLiteral("选择仓库："), "Label3");
    Label4 = named(QStringLiteral("项目类型："), "Label4");
    Label5 = named(QStringLiteral("项目名称："), "Label5");
    DateEdit1 = new DateField;
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit2 = new DateField;
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    MaskEdit1 = MakeTimeField(QStringLiteral("MaskEdit1"));
    MaskEdit2 = MakeTimeField(QStringLiteral("MaskEdit2"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    BitBtn1 = NamedButton(QStringLiteral("查询"), QStringLiteral("BitBtn1"));
    BitBtn3 = NamedButton(QStringLiteral("打印"), QStringLiteral("BitBtn3"));

    auto *strip = TitleStrip(QStringLiteral("库存商品信息"), QStringLiteral("Panel2"));
    Panel2 = strip;
    Label6 = named(QStringLiteral("注：时间段设置只对以下统计栏有效"), "Label6", "red");
    auto *stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(6, 0, 6, 0);
    stripRow->addStretch();
    stripRow->addWidget(Label6);

    Panel3 = new QWidget;
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Label7 = named(QStringLiteral("统计项目："), "Label7", "blue", true);
    Label8 = named(QStringLiteral("当前库存："), "Label8", "red", true);
    Label9 = named(QStringLiteral("进货："), "Label9", "red", true);
    Label10 = named(QStringLiteral("退货："), "Label10", "red", true);
    Label11 = named(QStringLiteral("调拔："), "Label11", "red", true);
    Label12 = named(QStringLiteral("报损："), "Label12", "red", true);
    Label13 = named(QStringLiteral("报溢："), "Label13", "red", true);
    Label14 = named({}, "Label14", "blue");
    Label15 = named({}, "Label15");
    Label16 = named({}, "Label16");
    Label17 = named({}, "Label17");
    Label18 = named({}, "Label18");
    Label19 = named({}, "Label19");
    Label20 = named({}, "Label20");
    Label14->setMinimumWidth(120);
    // A least width keeps the headings from shifting about while the figures are short.
    for (QLabel *l : {Label15, Label16, Label17, Label18, Label19, Label20})
        l->setMinimumWidth(56);
    auto *figures = new QHBoxLayout(Panel3);
    figures->setContentsMargins(4, 2, 4, 2);
    const std::pair<QLabel *, QLabel *> pairs[] = {{Label7, Label14},  {Label8, Label15},  {Label9, Label16},
                                                   {Label10, Label17}, {Label11, Label18}, {Label12, Label19},
                                                   {Label13, Label20}};
    for (const auto &[heading, value] : pairs) {
        figures->addWidget(heading);
        figures->addWidget(value);
    }
    figures->addStretch();

    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    SetupGrid(DBGrid1, false);
    m_model = new RowSetModel(this);
    m_model->setMoneyColumns({QStringLiteral("单位成本"), QStringLiteral("库存总额")});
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
    auto *choices = new QHBoxLayout;
    choices->addWidget(Label3);
    choices->addWidget(ComboBox1);
    choices->addSpacing(8);
    choices->addWidget(Label4);
    choices->addWidget(ComboBox2);
    choices->addSpacing(8);
    choices->addWidget(Label5);
    choices->addWidget(Edit1);
    choices->addStretch();
    choices->addWidget(BitBtn1);
    choices->addWidget(BitBtn3);
    auto *v = new QVBoxLayout(this);
    v->addLayout(range);
    v->addLayout(choices);
    v->addWidget(Panel2);
    v->addWidget(DBGrid1, 1);
    v->addWidget(Panel3);
    resize(860, 560);

    OnSignal(BitBtn1, &QPushButton::clicked, this, &TdqkccxForm::BitBtn1Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TdqkccxForm::BitBtn3Click);
    // activated is sent only for a choice made by the user, so refilling the lists in Prepare runs
    // no query, while picking the same entry again does.
    OnSignal(ComboBox1, &QComboBox::activated, this, &TdqkccxForm::BitBtn1Click);
    OnSignal(ComboBox2, &QComboBox::activated, this, &TdqkccxForm::BitBtn1Click);
    // Enter in any box of the range or the name queries
    for (QLineEdit *e : {Edit1, DateEdit1->lineEdit(), MaskEdit1, DateEdit2->lineEdit(), MaskEdit2})
        OnEnter(e, this, [this] { BitBtn1Click(); });
    // A click or an activation (such as Enter) fills the strip. Moving through the rows with the
    // arrow keys sends neither signal, so the strip then stays on the line it last showed.
    const auto rowClicked = [this](const QModelIndex &i) { DBGrid1CellClick(i.row()); };
    OnSignal(DBGrid1, &QTableView::clicked, this, rowClicked);
    OnSignal(DBGrid1, &QTableView::activated, this, rowClicked);
    // stock booked elsewhere while the list is shown: read again, as filtered
    OnSignal(&Notify(), &Notifier::stockChanged, this, [this] {
        if (isVisible()) {
            // The kept list is renewed first, because BitBtn1Click only filters m_all when all
            // warehouses are chosen. The query then puts the grid back on its first line.
            m_all = AllWarehouseStock(DB());
            BitBtn1Click();
        }
    });
}

void TdqkccxForm::PrepareWindow()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt stacks override cursors, so each one set needs one restore; the guard gives it on every
    // way out, also when a read in Prepare throws.
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    Prepare(Clock::today());
}

// The order counts: the range boxes are filled before showLines, because filling the strip for the
// first line parses its period from them.
void TdqkccxForm::Prepare(const QDate &today)
{
    // The initialiser list is built whole before the loop starts, so both lists are read from the
    // database before either box is cleared.
    for (auto [combo, items] : {std::pair{ComboBox1, StockQueryWarehouseChoices(DB())},
                                std::pair{ComboBox2, QStringList{Goods::kAllItems} + Goods::CategoryNames(DB())}}) {
        // Holds back the index changes that clear, addItems and setCurrentIndex would send while
        // the box is half filled.
        const QSignalBlocker block(combo);
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(0);
    }
    DateEdit1->setDate(today);
    DateEdit2->setDate(today);
    MaskEdit1->setText(QStringLiteral("00:00:00"));
    MaskEdit2->setText(QStringLiteral("23:59:59"));
    Edit1->clear();
    // showLines does not touch the strip when there are no lines, so figures of an earlier use
    // have to be removed here.
    emptyStrip();
    m_all = AllWarehouseStock(DB());
    showLines(m_all);
}

// The list stands on its first line, whose figures the strip shows.
void TdqkccxForm::showLines(const QVector<StockLine> &lines)
{
    // Kept in step with the grid's rows, so that a row number from a click finds its StockLine.
    m_shown = lines;
    m_model->setRows(StockLineRows(m_shown, false));
    SetColumnWidthsShowing(DBGrid1, kWidths);
    DBGrid1->setColumnHidden(6, true);
    // For an empty list the strip stays as emptyStrip left it: name and stock blank, the five sums
    // "0.00".
    if (m_shown.isEmpty())
        return;
    DBGrid1->selectRow(0);
    // selectRow sends no clicked signal, so the strip has to be filled directly.
    fillStrip(m_shown.first());
}

void TdqkccxForm::emptyStrip()
{
    Label14->clear();
    Label15->clear();
    for (QLabel *l : {Label16, Label17, Label18, Label19, Label20})
        l->setText(QStringLiteral("0.00"));
}

// Takes name and stock from the line itself, then asks the database for the item's movements. That
// call gets the item code and the period but no warehouse, so the sums do not depend on ComboBox1,
// while the stock shown is that of the line.
void TdqkccxForm::fillStrip(const StockLine &line)
{
    Label14->setText(line.itemName);
    Label15->setText(line.stock.toString());
    QueryPeriod period;
    // The range boxes hold text, so the period is parsed again on each fill. A Refusal names the
    // field at fault, and the table ties each field to its box; name and stock are already set by
    // then.
    try {
        period = QueryPeriodFromTyped(DateEdit1->text(), MaskEdit1->text(), DateEdit2->text(), MaskEdit2->text());
    } catch (const Refusal &r) {
        ShowRefusal(r,
                    {{PeriodFromDateField, DateEdit1},
                     {PeriodFromTimeField, MaskEdit1},
                     {PeriodToDateField, DateEdit2},
                     {PeriodToTimeField, MaskEdit2}});
        return;
    }
    const QVector<Quantity> sums = ItemMovements(DB(), line.itemCode, period);
    // The labels stand in the order of the sums: sums[0] goes under "进货：", sums[4] under "报溢：".
    // ItemMovements must not give more than these five. A sum of 3 is shown as "3.00".
    QLabel *const labels[] = {Label16, Label17, Label18, Label19, Label20};
    for (int k = 0; k < sums.size(); ++k)
        labels[k]->setText(sums[k].toFixed(2));
}

// With all warehouses chosen nothing is read for the list: it is filtered from m_all, as of the
// opening or the last stockChanged. A single warehouse is read from the database on each query.
// Both then pass the same filter of category and name.
void TdqkccxForm::BitBtn1Click()
{
    emptyStrip();
    const QString warehouse = ComboBox1->currentText();
    const QVector<StockLine> lines = warehouse == kAllWarehouses ? m_all : OneWarehouseStock(DB(), warehouse);
    showLines(FilterStockLines(lines, ComboBox2->currentText(), Edit1->text()));
}

void TdqkccxForm::DBGrid1CellClick(int row)
{
    // Leaves the strip unchanged for a row outside the list, including the -1 of an invalid index.
    if (row >= 0 && row < m_shown.size())
        fillStrip(m_shown[row]);
}

void TdqkccxForm::BitBtn3Click()
{
    // Prints the lines as they are shown, without a new read. The warehouse named is the present
    // text of the box, which fits the lines because a choice there queries at once.
    ShowPreview(TdqkcreportForm::layout(StockLineRows(m_shown, false), ComboBox1->currentText()));
}

// QDialog leads accept, reject and the close button through done, so the lists are dropped
// whichever way the window ends. Once hidden it ignores stockChanged, and only Prepare fills it
// again.
void TdqkccxForm::done(int r)
{
    m_all.clear();
    m_shown.clear();
    m_model->setRows(StockLineRows({}, false));
    QDialog::done(r);
}
