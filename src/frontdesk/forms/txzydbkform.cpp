/*
 * Offers the reservations of a court that is being opened and deletes those the operator ticks as
 * arrived. The free functions at the end choose the courts and show the dialog; the form loads the
 * picks into the database, and the grid is a view of them that is read again after each tick.
 * m_open tells whether a loaded list is on show, and neither ticking nor deleting happens without
 * it.
 */
#include "frontdesk/forms/txzydbkform.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "frontdesk/arrival.h"
#include "frontdesk/courtstate.h"
#include "frontdesk/reservations.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TxzydbkForm);

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }
}

TxzydbkForm::TxzydbkForm()
{
    setObjectName(QStringLiteral("xzydbkForm"));
    setWindowTitle(QStringLiteral("此场地预订情况"));
    auto *header = new QLabel(QStringLiteral("已预订此场地的宾客"));
    header->setAlignment(Qt::AlignCenter);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1Model = new RowSetModel(this);
    DBGrid1Model->setBoolColumns({s("选中要开单的宾客")});
    DBGrid1->setModel(DBGrid1Model);
    SetupGrid(DBGrid1, false);
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    auto *buttons = OkCancelRow(BitBtn1, BitBtn2);
    auto *v = new QVBoxLayout(this);
    v->addWidget(header);
    v->addWidget(DBGrid1, 1);
    v->addLayout(buttons);
    resize(460, 300);

    OnSignal(DBGrid1, &QTableView::clicked, this, &TxzydbkForm::DBGrid1CellClick);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TxzydbkForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TxzydbkForm::BitBtn2Click);
    // The rejected signal covers the cancel button, Esc and closing the window alike. Accepting
    // does not emit it, so BitBtn1Click does the same clean-up itself.
    OnSignal(this, &QDialog::rejected, this, [this] {
        m_open = false;
        DBGrid1Model->setRows(RowSet());
    });
}

// Reads the picks afresh and puts the cursor back on the given row, held within the list: row 5 of
// a list that now has 3 rows becomes row 2. An empty list gets no cursor.
void TxzydbkForm::showPicks(int row)
{
    DBGrid1Model->setRows(ReservedGuestPicks(DB()));
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColumnWidths(DBGrid1, {110, 70, 120, 100});
    DBGrid1->setColumnHidden(4, true);
    DBGrid1->setColumnHidden(5, true);
    if (DBGrid1Model->rowCount() > 0)
        DBGrid1->setCurrentIndex(DBGrid1Model->index(qBound(0, row, DBGrid1Model->rowCount() - 1), 0));
}

// The leading :: is needed: without it the name would resolve to this method instead of the free
// function that fills the picks. They must be filled before showPicks reads them.
void TxzydbkForm::LoadReservedGuests(const QString &courtTypeName, const QString &courtNo)
{
    ::LoadReservedGuests(DB(), courtTypeName, courtNo);
    m_open = true;
    showPicks();
}

void TxzydbkForm::DBGrid1CellClick(const QModelIndex &index)
{
    // Only a click in the first column, the tick, changes anything; clicks elsewhere just move the
    // cursor.
    if (!m_open || !index.isValid() || index.row() >= DBGrid1Model->rowCount() || index.column() != 0)
        return;
    // The pick is identified by its "行号" value, not by its position in the grid.
    ToggleReservedGuest(DB(), DBGrid1Model->rows().integer(index.row(), s("行号")));
    showPicks(index.row());
}

void TxzydbkForm::BitBtn1Click()
{
    if (m_open)
        DeleteArrivedReservations(DB());
    m_open = false;
    DBGrid1Model->setRows(RowSet());
    accept();
}

void TxzydbkForm::BitBtn2Click() { reject(); }

// Courts are handled one after another, each in its own modal dialog; those in any other state are
// skipped.
bool ReceiveReservedGuests(const QStringList &courtNos)
{
    for (const QString &courtNo : courtNos) {
        if (CourtStateOf(DB(), courtNo) != Reservation::kReserved)
            continue;
        PickArrivingGuests(CourtTypeOfCourt(DB(), courtNo), courtNo);
    }
    return true;
}

void PickArrivingGuests(const QString &courtTypeName, const QString &courtNo)
{
    TxzydbkForm *pick = Forms::get<TxzydbkForm>();
    pick->LoadReservedGuests(courtTypeName, courtNo);
    ShowModal(pick);
}
