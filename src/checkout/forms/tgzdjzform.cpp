/*
 * Lists the bills put on account, shows the lines of the current one and takes it to settlement.
 * m_all holds the list as last read from the database, m_bills the part of it on display, and
 * m_lines follows the current row of m_bills. Searching and the refresh button work on m_all,
 * while opening the form and a settlement attempt read the bills again through reloadList. The
 * form is reached by a command and by a hand-off, which differ only in the window caption.
 */
#include "checkout/forms/tgzdjzform.h"
#include "checkout/forms/tjcjzdform.h"
#include "checkout/forms/tsyjzform.h"
#include "checkout/onaccount.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "data/utf8.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tgzdreportform.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/handoffs.h"
#include "ui/modal.h"
#include "ui/refusals.h"
#include "ui/rightcheck.h"
#include "ui/titlestrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TgzdjzForm);

namespace {
const QList<int> kBillWidths{70, 97, 96, 70, 70, 70, 70, 70, 67, 70};
const QStringList kBillMoney{QStringLiteral("已收押金"), QStringLiteral("消费金额"), QStringLiteral("优惠金额"),
                             QStringLiteral("实收金额")};
const QStringList kLineMoney{QStringLiteral("项目单价"), QStringLiteral("应收金额")};

// the widths, widened where a bill number or a time would be cut
void setWidths(QTableView *grid, const QList<int> &widths, const QList<int> &wholeValues)
{
    SetColumnWidthsShowing(grid, widths, wholeValues);
    // A width of 0 stands for a hidden column: {0, 60, 0, 90} hides columns 0 and 2. The loop also
    // shows a column again when its width is not 0.
    for (int i = 0; i < widths.size(); ++i)
        grid->setColumnHidden(i, widths[i] == 0);
}
}

TgzdjzForm::TgzdjzForm()
{
    setObjectName(S("gzdjzForm"));
    setWindowTitle(S("挂帐单结帐"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    Label1 = new QLabel(S("宾客编号/姓名："));
    Label1->setObjectName(S("Label1"));
    Edit1 = NamedLineEdit(S("Edit1"));
    SpeedButton1 = NamedButton(S("查询"), S("SpeedButton1"));
    SpeedButton2 = NamedButton(S("结帐"), S("SpeedButton2"));
    SpeedButton3 = NamedButton(S("刷新"), S("SpeedButton3"));
    SpeedButton4 = NamedButton(S("打印"), S("SpeedButton4"));
    SpeedButton6 = NamedButton(S("退出"), S("SpeedButton6"));
    Panel3 = TitleStrip(S("会员挂帐单"), S("Panel3"));
    Panel1 = TitleStrip(S("消费明细"), S("Panel1"));
    DBGrid1 = NamedGrid(S("DBGrid1"));
    DBGrid2 = NamedGrid(S("DBGrid2"));
    m_bills = new RowSetModel(this);
    m_bills->setMoneyColumns(kBillMoney);
    m_lines = new RowSetModel(this);
    m_lines->setMoneyColumns(kLineMoney);
    DBGrid1->setModel(m_bills);
    DBGrid2->setModel(m_lines);

    auto *bar = new QHBoxLayout;
    bar->addWidget(Label1);
    bar->addWidget(Edit1);
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6})
        bar->addWidget(b);
    bar->addStretch();
    auto *v = new QVBoxLayout(this);
    v->addLayout(bar);
    v->addWidget(Panel3);
    v->addWidget(DBGrid1, 3);
    v->addWidget(Panel1);
    v->addWidget(DBGrid2, 2);
    resize(900, 560);

    OnSignal(DBGrid1, &QTableView::clicked, this, &TgzdjzForm::DBGrid1CellClick);
    // The selection model belongs to the model set above, so this connection has to come after
    // setModel and would be lost if another model were set. It covers moves by keyboard and by
    // selectRow, which emit no clicked signal; a click on the row that is already current arrives
    // only through clicked.
    OnSignal(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TgzdjzForm::DBGrid1CellClick);
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, &TgzdjzForm::DBGrid1DblClick);
    OnSignal(Edit1, &QLineEdit::returnPressed, this, &TgzdjzForm::SpeedButton1Click);
    OnSignal(SpeedButton1, &QPushButton::clicked, this, &TgzdjzForm::SpeedButton1Click);
    OnSignal(SpeedButton2, &QPushButton::clicked, this, &TgzdjzForm::SpeedButton2Click);
    OnSignal(SpeedButton3, &QPushButton::clicked, this, &TgzdjzForm::SpeedButton3Click);
    OnSignal(SpeedButton4, &QPushButton::clicked, this, &TgzdjzForm::SpeedButton4Click);
    OnSignal(SpeedButton6, &QPushButton::clicked, this, &TgzdjzForm::SpeedButton6Click);
}

const RowSet &TgzdjzForm::shownBills() const { return m_bills->rows(); }

void TgzdjzForm::showBills(const RowSet &bills)
{
    m_bills->setRows(bills);
    setWidths(DBGrid1, kBillWidths, {2, 8});
    if (!bills.isEmpty())
        DBGrid1->selectRow(0);
    // Called directly because an empty list selects no row, and the lines of the bill shown before
    // would otherwise stay in the lower grid.
    loadLines();
}

void TgzdjzForm::reloadList()
{
    m_all = OnAccountBills(DB());
    showBills(m_all);
}

QString TgzdjzForm::currentBillNo() const
{
    // An invalid index has row -1, so no current row and a row past the end both give an empty
    // number, which callers treat as no bill.
    const int row = DBGrid1->currentIndex().row();
    if (row < 0 || row >= m_bills->rowCount())
        return {};
    return m_bills->rows().text(row, S("帐单号"));
}

void TgzdjzForm::loadLines()
{
    const QString billNo = currentBillNo();
    // With no bill current the query still runs, with kNoMatchKey in place of an empty number, so
    // the former lines are replaced in this case too.
    m_lines->setRows(OnAccountBillLines(DB(), billNo.isEmpty() ? kNoMatchKey : billNo));
    setWidths(DBGrid2, {0, 60, 0, 90, 60, 60, 60, 60, 120, 120, 60, 60}, {8, 9});
}

// Does all of the opening except showing the dialog. The search box is emptied along with the
// reread so that it agrees with the unfiltered list.
void TgzdjzForm::Prepare(const QString &caption)
{
    Edit1->clear();
    setWindowTitle(caption);
    reloadList();
    Edit1->setFocus();
}

void TgzdjzForm::Open(const QString &caption)
{
    Prepare(caption);
    ShowModal(this);
}

void TgzdjzForm::DBGrid1CellClick() { loadLines(); }

void TgzdjzForm::DBGrid1DblClick() { SpeedButton2Click(); }

// Searches m_all and not the rows on display, so a second search is not confined to the results of
// the first.
void TgzdjzForm::SpeedButton1Click() { showBills(FilterOnAccountBills(m_all, Edit1->text())); }

void TgzdjzForm::SpeedButton3Click()
{
    // The bill number is remembered before the rows are replaced, because the same bill can sit
    // elsewhere in the full list: at row 1 of a search result, say, and at row 7 of m_all.
    const QString current = currentBillNo();
    m_bills->setRows(m_all);
    setWidths(DBGrid1, kBillWidths, {2, 8});
    // The model has just been given m_all, so an index in m_all is also the grid row. A bill that
    // is not found gives -1 and the first row is selected instead.
    const int row = m_all.texts(S("帐单号")).indexOf(current);
    if (row >= 0)
        DBGrid1->selectRow(row);
    else if (!m_all.isEmpty())
        DBGrid1->selectRow(0);
    // The bills come from memory here, but the lines of the selected one are read from the
    // database again.
    loadLines();
}

// The printout takes the bills on display, so a search narrows it as well.
void TgzdjzForm::SpeedButton4Click() { ShowPreview(TgzdreportForm::layout(shownBills())); }

void TgzdjzForm::SpeedButton6Click() { reject(); }

void TgzdjzForm::closeEvent(QCloseEvent *event)
{
    Edit1->clear();
    // Undoes a search without a database read; m_all is kept.
    m_bills->setRows(m_all);
    QDialog::closeEvent(event);
}

void TgzdjzForm::SpeedButton2Click()
{
    // A double-click on a bill comes through here too, so both ways pass this check before the
    // bill is looked at.
    CheckRight(S("宾客结帐"));
    const QString billNo = currentBillNo();
    if (billNo.isEmpty())
        return;
    // Declared outside the try block because the payment step below still needs it.
    PreparedCheckout prepared;
    try {
        prepared = PrepareOnAccountSettlement(DB(), billNo);
    } catch (const Refusal &r) {
        ShowRefusal(r);
        // A refused bill may mean that the list is out of date, so it is read again before the
        // cashier picks another.
        reloadList();
        return;
    }
    // a count-card member: the count-card lines first; once they are
    // confirmed the combined payment settles and the cashier is not shown
    if (!prepared.countCardOffered || SettleWithCountCard(prepared) == CountCardOutcome::NotConfirmed)
        Forms::get<TsyjzForm>()->Run(prepared);
    // a settlement leaves the list; the list is read again either way
    reloadList();
}

// ---- the openers ----

namespace {
void OpenOnAccountBills(const QString &caption) { Forms::get<TgzdjzForm>()->Open(caption); }
}

VARNEL_COMMAND(onAccountBills, "已挂帐单结帐", [] { OpenOnAccountBills(QStringLiteral("已挂帐单结帐")); });

// The comma expression makes the assignment run during static initialisation, so the hand-off is
// set without any call to this form; the constant itself merely ends up true. Callers of the
// hand-off get the same form as the command, under the query caption.
[[maybe_unused]] static const bool onAccountOffered = (
    HandOffs::openOnAccountBills = [] { OpenOnAccountBills(QStringLiteral("挂帐单查询")); }, true);
