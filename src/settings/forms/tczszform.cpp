/*
 * Shows the operators on the left and the rights of the current one on the right. Rights are
 * edited in the RightsCache member, and rightsModel is refilled from it after each change. Since
 * the cache holds one operator at a time, its ticks are saved before another operator is loaded.
 * Prepare must run before the window is shown, and done writes the last ticks and empties both
 * grids.
 */
#include "settings/forms/tczszform.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "settings/forms/tgzrysingleform.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/rightcheck.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TczszForm);

// The main window runs no check of its own for this command: the refusal is worded differently.
VARNEL_COMMAND(czsz, "操作权限", [] {
    // The right is checked before the form is fetched and filled.
    CheckRight(QStringLiteral("操作权限"), QStringLiteral("对不起，您无权进行操作权限设置！"));
    TczszForm *w = Forms::get<TczszForm>();
    w->Prepare();
    ShowModal(w);
});

namespace {
const QColor kBlue(0, 0, 255);
}

TczszForm::TczszForm()
{
    setObjectName(QStringLiteral("czszForm"));
    setWindowTitle(QStringLiteral("操作人员权限设置"));
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid2 = new QTableView;
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    SetupGrid(DBGrid1, false);
    SetupGrid(DBGrid2, false);
    operatorsModel = new RowSetModel(this);
    rightsModel = new RowSetModel(this);
    rightsModel->setBoolColumns({QStringLiteral("操作权限")});
    DBGrid1->setModel(operatorsModel);
    DBGrid2->setModel(rightsModel);
    for (QTableView *g : {DBGrid1, DBGrid2}) {
        QPalette p = g->palette();
        p.setColor(QPalette::Text, kBlue);
        g->setPalette(p);
    }
    BitBtn1 = NamedButton(QStringLiteral("增加"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("删除"), QStringLiteral("BitBtn2"));

    auto *left = new QVBoxLayout;
    left->addWidget(DBGrid1, 1);
    auto *buttons = OkCancelRow(BitBtn1, BitBtn2, ButtonRow::Spread);
    left->addLayout(buttons);
    auto *leftBox = new QGroupBox(QStringLiteral("操作人员"));
    leftBox->setLayout(left);
    auto *rightBox = new QGroupBox(QStringLiteral("操作权限"));
    auto *right = new QVBoxLayout(rightBox);
    right->addWidget(DBGrid2);
    auto *h = new QHBoxLayout(this);
    // the rights grid's three columns need the wider side
    h->addWidget(leftBox, 1);
    h->addWidget(rightBox, 3);
    resize(640, 480);

    OnSignal(DBGrid1, &QTableView::clicked, this, &TczszForm::DBGrid1CellClick);
    OnSignal(DBGrid2, &QTableView::clicked, this, &TczszForm::DBGrid2CellClick);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TczszForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TczszForm::BitBtn2Click);
}

// The first row becomes current again, so a caller has to run LoadRights afterwards to bring the
// rights grid in line with it.
void TczszForm::ReloadOperators()
{
    operatorsModel->setRows(OperatorList(DB()));
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColumnWidths(DBGrid1, {80});
    if (operatorsModel->rowCount() > 0)
        DBGrid1->setCurrentIndex(operatorsModel->index(0, 0));
}

int TczszForm::OperatorCount() const { return operatorsModel->rowCount(); }

QString TczszForm::CurrentOperator() const
{
    // Without a current cell the first row counts as chosen; with an empty list the range check
    // returns an empty name.
    const int row = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
    if (row < 0 || row >= operatorsModel->rowCount())
        return {};
    return operatorsModel->rows().text(row, QStringLiteral("操作人员"));
}

// Copies the cache into the grid and sets the hidden columns and widths again after the rows are
// replaced. Column 3 is the one DBGrid2CellClick toggles, so a change of column order must be made
// in both places.
void TczszForm::showRights()
{
    rightsModel->setRows(rights.rows());
    DBGrid2->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    DBGrid2->setColumnHidden(0, true);   // operator
    DBGrid2->setColumnHidden(4, true);   // row id
    DBGrid2->setColumnWidth(1, 120);
    DBGrid2->setColumnWidth(2, 150);
    DBGrid2->setColumnWidth(3, 80);
}

void TczszForm::LoadRights()
{
    // An empty operator list still loads the cache, with a key meant to match no operator, so the
    // grid keeps its columns but shows no rights.
    const QString name = OperatorCount() > 0 ? CurrentOperator() : kNoMatchKey;
    rights.load(DB(), name);
    showRights();
}

void TczszForm::Prepare()
{
    ReloadOperators();
    LoadRights();
}

void TczszForm::DBGrid1CellClick(const QModelIndex &index)
{
    if (OperatorCount() == 0)
        return;
    // Saving comes first because LoadRights replaces the cache, and ticks not yet saved would be
    // lost. The current index is set before LoadRights because CurrentOperator reads it.
    rights.save(DB());
    if (index.isValid())
        DBGrid1->setCurrentIndex(index);
    LoadRights();
}

void TczszForm::DBGrid2CellClick(const QModelIndex &index)
{
    // Clicks outside the tick column, or with no rights loaded, change nothing.
    if (!index.isValid() || index.column() != 3 || !rights.isOpen() || rights.rows().isEmpty())
        return;
    rights.toggle(index.row());
    // showRights replaces the rows in the model, so the row number is kept and the same cell made
    // current again afterwards.
    const int row = index.row();
    showRights();
    DBGrid2->setCurrentIndex(rightsModel->index(row, 3));
}

// Nothing is reloaded here: on success the new-operator dialog refreshes this form itself.
void TczszForm::BitBtn1Click()
{
    TgzrysingleForm *d = Forms::get<TgzrysingleForm>();
    d->Prepare();
    ShowModal(d);
}

void TczszForm::BitBtn2Click()
{
    if (OperatorCount() == 0)
        return;
    if (!Msg::ask(QStringLiteral("确定删除该操作人员吗？"), QStringLiteral("删除")))
        return;
    // Taken before the reload, which moves the current row to the top.
    const QString name = CurrentOperator();
    DeleteOperator(DB(), name);
    // If the cache belongs to the deleted operator it is dropped, since a later save would write
    // rights for a name that is gone. Another operator's cache is saved before LoadRights replaces
    // it.
    if (rights.operatorName() == name)
        rights.discard();
    else
        rights.save(DB());
    ReloadOperators();
    LoadRights();
}

// OK, cancel and the window's close button all end here, so ticks are kept however the window is
// closed; there is no way to abandon them.
void TczszForm::done(int r)
{
    if (rights.isOpen())
        rights.save(DB());
    rights.discard();
    rightsModel->setRows(RowSet());
    operatorsModel->setRows(RowSet());
    QDialog::done(r);
}
