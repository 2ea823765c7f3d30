/*
 * Shows the reservation list and lets the operator filter, add, change, delete, cancel, restore
 * and print from it. FAll holds the rows as loaded and FFilter the filter in force; showRows
 * combines them into the grid's model, which the row actions and the report read. Row actions
 * write to the database without touching the grid: a change comes back through the
 * reservationsChanged signal, which reloads the list while FListOpen is set. OpenList starts a
 * showing and closeList, run on rejection, drops the rows again.
 */
#include "frontdesk/forms/tydglform.h"
#include "data/clock.h"
#include "data/notifier.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "frontdesk/forms/tsjcxform.h"
#include "frontdesk/forms/tyddjlrform.h"
#include "frontdesk/reservations.h"
#include "reports/forms/tydbjreportform.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TydglForm);

VARNEL_COMMAND(reservationList, "预订管理", [] { Forms::get<TydglForm>()->OpenList(); });

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

// Live rows blue, the others grey, no shading; the selected cell green with
// dark grey text; the orange cell edges of every grid.
class ReservationRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the whole cell itself and never calls the base painting, so the usual selection and
    // focus drawing doesn't appear.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        // Fills opt.text with the cell's display text, which is drawn further down.
        initStyleOption(&opt, index);
        const bool selected = opt.state & QStyle::State_Selected;
        painter->fillRect(opt.rect, selected ? QColor(50, 255, 50) : QColor(Qt::white));
        // The state is taken from column 1 of the same row whichever cell is painted, so the
        // colour depends on the state staying in that column.
        const bool live = index.sibling(index.row(), 1).data().toString() == Reservation::kLive;
        const QColor text = selected ? QColor(50, 50, 50) : live ? QColor(0, 0, 255) : QColor(128, 128, 128);
        painter->save();
        painter->setPen(text);
        painter->drawText(opt.rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, opt.text);
        painter->restore();
        // Drawn last, since the background fill would cover the lines.
        DrawCellLines(painter, opt.rect);
    }
};

}

TydglForm::TydglForm()
{
    setObjectName(QStringLiteral("ydglForm"));
    setWindowTitle(QStringLiteral("预订管理"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    BitBtn1 = NamedButton("添加预订", "BitBtn1");
    BitBtn2 = NamedButton("修改", "BitBtn2");
    BitBtn3 = NamedButton("删除", "BitBtn3");
    BitBtn4 = NamedButton("查询", "BitBtn4");
    BitBtn5 = NamedButton("过滤", "BitBtn5");
    BitBtn6 = NamedButton("刷新", "BitBtn6");
    BitBtn7 = NamedButton("打印", "BitBtn7");
    BitBtn8 = NamedButton("取消/还原", "BitBtn8");
    BitBtn9 = NamedButton("退出", "BitBtn9");
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1Model = new RowSetModel(this);
    DBGrid1->setModel(DBGrid1Model);
    SetupGrid(DBGrid1, false, QColor(50, 50, 50));
    DBGrid1->setItemDelegate(new ReservationRowDelegate(DBGrid1));

    PopupMenu1 = new QMenu(this);
    N1 = PopupMenu1->addAction(QStringLiteral("今天预订到达的宾客"));
    N2 = PopupMenu1->addAction(QStringLiteral("明天预订到达的宾客"));
    N3 = PopupMenu1->addAction(QStringLiteral("预订时间范围在......"));
    PopupMenu2 = new QMenu(this);
    N4 = PopupMenu2->addAction(QStringLiteral("取消"));
    N5 = PopupMenu2->addAction(QStringLiteral("还原"));
    N1->setObjectName(QStringLiteral("N1"));
    N2->setObjectName(QStringLiteral("N2"));
    N3->setObjectName(QStringLiteral("N3"));
    N4->setObjectName(QStringLiteral("N4"));
    N5->setObjectName(QStringLiteral("N5"));

    auto *header = new QLabel(QStringLiteral("宾客预订信息"));
    header->setAlignment(Qt::AlignCenter);
    QFont f = header->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    header->setFont(f);
    auto *tools = new QHBoxLayout;
    tools->addWidget(new QLabel(QStringLiteral("场地号/姓名：")));
    tools->addWidget(Edit1);
    // This order is the order on screen: the search button stands right after the search field,
    // ahead of the lower-numbered ones.
    for (QPushButton *b : {BitBtn4, BitBtn1, BitBtn2, BitBtn3, BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn9})
        tools->addWidget(b);
    auto *v = new QVBoxLayout(this);
    v->addWidget(header);
    v->addLayout(tools);
    v->addWidget(DBGrid1, 1);
    resize(1000, 560);

    OnSignal(BitBtn1, &QPushButton::clicked, this, &TydglForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TydglForm::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TydglForm::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &TydglForm::BitBtn4Click);
    OnSignal(BitBtn5, &QPushButton::clicked, this, &TydglForm::BitBtn5Click);
    OnSignal(BitBtn6, &QPushButton::clicked, this, &TydglForm::BitBtn6Click);
    OnSignal(BitBtn7, &QPushButton::clicked, this, &TydglForm::BitBtn7Click);
    OnSignal(BitBtn8, &QPushButton::clicked, this, &TydglForm::BitBtn8Click);
    OnSignal(BitBtn9, &QPushButton::clicked, this, &TydglForm::BitBtn9Click);
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, &TydglForm::BitBtn2Click);
    OnSignal(N1, &QAction::triggered, this, &TydglForm::N1Click);
    OnSignal(N2, &QAction::triggered, this, &TydglForm::N2Click);
    OnSignal(N3, &QAction::triggered, this, &TydglForm::N3Click);
    OnSignal(N4, &QAction::triggered, this, &TydglForm::N4Click);
    OnSignal(N5, &QAction::triggered, this, &TydglForm::N5Click);
    OnSignal(this, &QDialog::rejected, this, &TydglForm::closeList);
    RegisterInputMethodFields("TydglForm", {QStringLiteral("Edit1")});
    // an open list follows every booking, change, cancellation and expiry
    OnSignal(&Notify(), &Notifier::reservationsChanged, this, [this] {
        // The form goes on listening after it is closed. Without this test a booking made
        // elsewhere would load rows into the closed form, and ReloadList would mark it as open.
        if (FListOpen)
            ReloadList();
    });
}

const RowSet &TydglForm::ShownRows() const { return DBGrid1Model->rows(); }

// Filters the loaded rows without a query, so FAll and FFilter must be set before the call.
void TydglForm::showRows(int keepRow)
{
    DBGrid1Model->setRows(FilterReservations(FAll, FFilter));
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The first column is hidden but stays in the model. The widths therefore start at column 1:
    // the first 80 goes to column 1 and the final 200 to column 13.
    DBGrid1->setColumnHidden(0, true);
    const QList<int> widths{80, 80, 80, 80, 80, 120, 120, 80, 120, 120, 120, 120, 200};
    for (int i = 0; i < widths.size(); ++i)
        DBGrid1->setColumnWidth(i + 1, widths[i]);
    const int n = DBGrid1Model->rowCount();
    // The wanted row is held within the list: row 5 with 4 rows left becomes row 3. The cursor is
    // set in column 1 because column 0 is hidden.
    if (n > 0)
        DBGrid1->setCurrentIndex(DBGrid1Model->index(qBound(0, keepRow, n - 1), 1));
}

// Each showing starts with an empty search and no filter, whatever was set before.
void TydglForm::OpenList()
{
    Edit1->clear();
    FFilter = ReservationFilter::none();
    FAll = LoadReservationList(DB());
    FListOpen = true;
    showRows();
    ShowModal(this);
}

// Keeps the filter and the cursor's position. The position has to be read before the rows are
// replaced; it is a row number, so after a deletion the cursor stands on the row that moved up.
void TydglForm::ReloadList()
{
    const int row = CurrentRowIndex();
    FAll = LoadReservationList(DB());
    FListOpen = true;
    showRows(row < 0 ? 0 : row);
}

// The new filter replaces the previous one rather than narrowing it, and works on the rows already
// loaded.
void TydglForm::ApplyFilter(const ReservationFilter &filter)
{
    FFilter = filter;
    showRows();
}

// Clearing FListOpen also stops the reloads on later reservation changes.
void TydglForm::closeList()
{
    FFilter = ReservationFilter::none();
    FAll = RowSet();
    FListOpen = false;
    DBGrid1Model->setRows(RowSet());
}

// Gives -1 without a current row. The upper bound is tested too, so a row number beyond the
// model's rows is not passed on.
int TydglForm::CurrentRowIndex() const
{
    const QModelIndex i = DBGrid1->currentIndex();
    if (!i.isValid() || i.row() >= DBGrid1Model->rowCount())
        return -1;
    return i.row();
}

// Must be true before currentId or currentState is used, as those two pass the row number on
// without testing it.
bool TydglForm::hasCurrentRow() const { return FListOpen && CurrentRowIndex() >= 0; }
qint64 TydglForm::currentId() const { return ShownRows().integer(CurrentRowIndex(), s("编号")); }
QString TydglForm::currentState() const { return ShownRows().text(CurrentRowIndex(), s("预订状态")); }

// No court is given, so the entry starts with an empty picked list.
void TydglForm::BitBtn1Click()
{
    TyddjlrForm *entry = Forms::get<TyddjlrForm>();
    entry->PrepareReservationEntry();
    ShowModal(entry);
}

void TydglForm::BitBtn2Click()
{
    if (!hasCurrentRow())
        return;
    TyddjlrForm *entry = Forms::get<TyddjlrForm>();
    // The index counts the filtered rows in the grid, so it has to go with ShownRows and not with
    // FAll.
    entry->PrepareModify(ShownRows(), CurrentRowIndex());
    ShowModal(entry);
}

void TydglForm::BitBtn3Click()
{
    if (!hasCurrentRow())
        return;
    if (!Msg::ask(QStringLiteral("删除后将不能恢复，真的要删除？")))
        return;
    // Nothing is reloaded here; the list follows through the reservationsChanged handler, as it
    // does after cancelling and restoring.
    DeleteReservation(DB(), currentId());
}

void TydglForm::BitBtn4Click() { ApplyFilter(ReservationFilter::search(Edit1->text())); }

void TydglForm::BitBtn5Click() { PopupMenu1->popup(QCursor::pos()); }

void TydglForm::BitBtn6Click() { ApplyFilter(ReservationFilter::none()); }

// The report is built from the rows in the grid, so a filter in force limits it too.
void TydglForm::BitBtn7Click() { Forms::get<TydbjreportForm>()->Preview(BuildReservationReport(ShownRows())); }

void TydglForm::BitBtn8Click() { PopupMenu2->popup(QCursor::pos()); }

void TydglForm::BitBtn9Click() { reject(); }

void TydglForm::N1Click() { ApplyFilter(ReservationFilter::arrivingOn(Clock::today())); }

// The date is taken when the menu item is chosen, so a list left open past midnight still filters
// by the right day.
void TydglForm::N2Click() { ApplyFilter(ReservationFilter::arrivingOn(Clock::today().addDays(1))); }

void TydglForm::N3Click()
{
    TsjcxForm *range = Forms::get<TsjcxForm>();
    const QDateTime now = Clock::now();
    // Proposes the six hours up to now, for example 09:00 to 15:00 when opened at 15:00. If the
    // dialog is not accepted, the filter in force stays.
    range->SetRange(now.addSecs(-6 * 3600), now);
    range->Label1->setText(QStringLiteral("预订时间："));
    range->setWindowTitle(QStringLiteral("预订时间在...."));
    if (ShowModal(range) == QDialog::Accepted)
        ApplyFilter(ReservationFilter::arrivingBetween(range->From, range->To));
}

void TydglForm::N4Click()
{
    if (!hasCurrentRow())
        return;
    // Only a live reservation can be cancelled; the test comes before the question so that the
    // operator isn't asked in vain.
    if (currentState() != Reservation::kLive) {
        Msg::warn(QStringLiteral("只能取消预订状态的记录！"));
        return;
    }
    if (!Msg::ask(QStringLiteral("确认[取消]该预订吗？")))
        return;
    CancelReservation(DB(), currentId());
}

void TydglForm::N5Click()
{
    if (!hasCurrentRow())
        return;
    // The reverse test of N4Click: any state other than live may be restored, not just a cancelled
    // one.
    if (currentState() == Reservation::kLive) {
        Msg::warn(QStringLiteral("该预订没有取消，不需要还原！"));
        return;
    }
    if (!Msg::ask(QStringLiteral("确认[还原]该预订吗？")))
        return;
    RestoreReservation(DB(), currentId());
}
