/*
 * Lets the user gather occupied courts in a merge area and join their bills under one main court.
 * The two grids show work tables in the database: each move changes those tables and reload()
 * reads both sides again, so the models hold no picks of their own. Edit2 holds the main court and
 * follows the merge area through the add, remove and click handlers. Prepare() has to run before
 * the window is shown, and MergeBills runs after the user confirms.
 */
#include "frontdesk/forms/tbtjsform.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "data/utf8.h"
#include "frontdesk/mergebills.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TbtjsForm);
VARNEL_COMMAND(mergeBills, "合并帐单", [] { OpenMergeBills(); });

namespace {
// Falls back to the first row when the grid has rows but no current one, so the move buttons work
// without a prior selection. An empty grid gives -1, which the callers must test before reading a
// row.
int currentRow(QTableView *g, RowSetModel *m)
{
    if (m->rowCount() == 0)
        return -1;
    return g->currentIndex().isValid() ? g->currentIndex().row() : 0;
}
}

TbtjsForm::TbtjsForm()
{
    setObjectName(S("btjsForm"));
    setWindowTitle(S("合并帐单"));
    Edit1 = new QLineEdit;
    Edit1->setObjectName(S("Edit1"));
    Edit2 = new QLineEdit;
    Edit2->setObjectName(S("Edit2"));
    // Read-only because the text must be a court from the merge area; it changes through the
    // handlers, not by typing.
    Edit2->setReadOnly(true);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(S("DBGrid1"));
    DBGrid2 = new QTableView;
    DBGrid2->setObjectName(S("DBGrid2"));
    SetupGrid(DBGrid1, true);
    SetupGrid(DBGrid2, true);
    leftModel = new RowSetModel(this);
    rightModel = new RowSetModel(this);
    DBGrid1->setModel(leftModel);
    DBGrid2->setModel(rightModel);
    SpeedButton1 = new QToolButton;
    SpeedButton1->setObjectName(S("SpeedButton1"));
    SpeedButton1->setText(S(">>"));
    SpeedButton1->setToolTip(S("添加到合并区"));
    SpeedButton2 = new QToolButton;
    SpeedButton2->setObjectName(S("SpeedButton2"));
    SpeedButton2->setText(S("<<"));
    SpeedButton2->setToolTip(S("从合并区删除"));
    BitBtn1 = new QPushButton(S("确定"));
    BitBtn1->setObjectName(S("BitBtn1"));
    BitBtn2 = new QPushButton(S("取消"));
    BitBtn2->setObjectName(S("BitBtn2"));
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(S("在场宾客")), 0, 0);
    g->addWidget(new QLabel(S("合并区")), 0, 2);
    g->addWidget(new QLabel(S("搜索场地编号：")), 1, 0);
    g->addWidget(Edit1, 2, 0);
    g->addWidget(new QLabel(S("合并后主单号：")), 1, 2);
    g->addWidget(Edit2, 2, 2);
    g->addWidget(DBGrid1, 3, 0);
    auto *mid = new QVBoxLayout;
    mid->addStretch();
    mid->addWidget(SpeedButton1);
    mid->addWidget(SpeedButton2);
    mid->addStretch();
    g->addLayout(mid, 3, 1);
    g->addWidget(DBGrid2, 3, 2);
    auto *b = OkCancelRow(BitBtn1, BitBtn2);
    g->addLayout(b, 4, 2);
    setFixedSize(702, 416);
    // Tab follows the work: search, pick, move, then the merged side and OK
    const QList<QWidget *> order{Edit1, DBGrid1, SpeedButton1, SpeedButton2, DBGrid2, Edit2, BitBtn1, BitBtn2};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    OnSignal(Edit1, &QLineEdit::textChanged, this, &TbtjsForm::Edit1Change);
    OnSignal(SpeedButton1, &QToolButton::clicked, this, &TbtjsForm::SpeedButton1Click);
    OnSignal(SpeedButton2, &QToolButton::clicked, this, &TbtjsForm::SpeedButton2Click);
    // The double click has already made its row current, so the button handlers find it through
    // currentRow().
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, &TbtjsForm::SpeedButton1Click);
    OnSignal(DBGrid2, &QTableView::doubleClicked, this, &TbtjsForm::SpeedButton2Click);
    OnSignal(DBGrid2, &QTableView::clicked, this, [this](const QModelIndex &i) { DBGrid2CellClick(i.row()); });
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TbtjsForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TbtjsForm::reload()
{
    // The search text narrows the left side alone; the merge area is shown whole, so a search does
    // not hide courts already picked.
    leftModel->setRows(MergeLeftRows(DB(), Edit1->text()));
    rightModel->setRows(MergeRightRows(DB()));
    // bill numbers differ in their last digits: they are shown whole
    SetColumnWidthsShowing(DBGrid1, {90, 70, 120}, {0});
    SetColumnWidthsShowing(DBGrid2, {90, 70, 120}, {0});
}

void TbtjsForm::Prepare()
{
    // The work tables are refilled before reload() reads them, so picks from an earlier, cancelled
    // use do not come back.
    FillMergeLeft(DB());
    // Clearing a filled search field would fire Edit1Change and load both grids once more than
    // needed; the reload() below does it once.
    Edit1->blockSignals(true);
    Edit1->clear();
    Edit1->blockSignals(false);
    Edit2->clear();
    reload();
}

void TbtjsForm::Edit1Change() { reload(); }

void TbtjsForm::SpeedButton1Click()
{
    const int row = currentRow(DBGrid1, leftModel);
    if (row < 0)
        return;
    const RowSet &r = leftModel->rows();
    // Taken from the row before reload() gives the model new rows, since the row number may then
    // mean another court.
    const QString court = r.text(row, S("场地号"));
    MoveToMergeArea(DB(), r.text(row, S("帐单号")), court);
    // The first court moved becomes the main one and later moves leave it: after 8 and then 12,
    // Edit2 still shows 8 until 12 is clicked.
    if (Edit2->text().isEmpty())
        Edit2->setText(court);
    reload();
}

void TbtjsForm::SpeedButton2Click()
{
    const int row = currentRow(DBGrid2, rightModel);
    if (row < 0)
        return;
    const RowSet &r = rightModel->rows();
    MoveBackFromMergeArea(DB(), r.text(row, S("帐单号")), r.text(row, S("场地号")));
    reload();
    // The main court is chosen anew after each removal, from the current row or else the first
    // one, so it cannot name a court that has just left. With an empty merge area it is cleared,
    // and the next court added becomes the main one.
    const int now = currentRow(DBGrid2, rightModel);
    Edit2->setText(now < 0 ? QString() : rightModel->rows().text(now, S("场地号")));
}

void TbtjsForm::DBGrid2CellClick(int row)
{
    // The range test keeps a row number that no longer exists from being read.
    if (row >= 0 && row < rightModel->rowCount())
        Edit2->setText(rightModel->rows().text(row, S("场地号")));
}

void TbtjsForm::BitBtn1Click()
{
    // Tested on the rows last loaded. As the handlers set Edit2 whenever a court is added or
    // removed, a filled merge area also means a main court is chosen.
    if (rightModel->rowCount() == 0) {
        Msg::error(S("合并区域不能为空！"));
        return;
    }
    // Declining leaves the window open with the picks as they are.
    if (!Msg::ask(S("合并后，主单将负责支付所有子单的消费款项！\r\r请确认，是否执行该操作？")))
        return;
    // Edit2 holds a court number, not a bill number, although its label speaks of the main bill.
    MergeBills(DB(), Edit2->text());
    accept();
}

void OpenMergeBills()
{
    auto *w = Forms::get<TbtjsForm>();
    // Must come before the window is shown: the constructor builds the grids but loads no rows.
    w->Prepare();
    ShowModal(w);
}
