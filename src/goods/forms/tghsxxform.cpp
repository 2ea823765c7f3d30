/*
 * Shows the suppliers in an upper grid with the account history of one of them below, and lets
 * suppliers be added, changed and deleted. Each refresh reads the suppliers again, filters them by
 * FSearch and then fills the history as a step of its own, since making a row current in code does
 * not run the click handler. Adding and changing happen in TghsxxsForm, whose boxes are still read
 * after it has closed. PrepareWindow must run before each showing, because closing empties both
 * models.
 */
#include "goods/forms/tghsxxform.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "goods/forms/goodsgrid.h"
#include "goods/forms/tghsxxsform.h"
#include "goods/suppliers.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tghsxxreportform.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TghsxxForm);

namespace {
const QList<int> kSupplierWidths{80, 120, 80, 100, 120, 160};
const QList<int> kHistoryWidths{70, 90, 50, 90, 70, 70, 70, 70, 70, 70, 120, 150};

}

TghsxxForm::TghsxxForm()
{
    setObjectName(QStringLiteral("ghsxxForm"));
    setWindowTitle(QStringLiteral("供货商信息"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    SpeedButton1 = FlatButton(QStringLiteral("增加"), QStringLiteral("SpeedButton1"));
    SpeedButton2 = FlatButton(QStringLiteral("修改"), QStringLiteral("SpeedButton2"));
    SpeedButton3 = FlatButton(QStringLiteral("删除"), QStringLiteral("SpeedButton3"));
    Label1 = new QLabel(QStringLiteral("单位编号/名称："));
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    BitBtn1 = NamedButton(QStringLiteral("查询"), QStringLiteral("BitBtn1"));
    BitBtn3 = NamedButton(QStringLiteral("打印"), QStringLiteral("BitBtn3"));
    MakeDefaultButton(BitBtn1);   // Enter in the search runs it
    // GoodsGrid sets the model pointer through its second argument, so supplierModel and
    // historyModel may be used only after these two calls.
    DBGrid1 = GoodsGrid(QStringLiteral("DBGrid1"), &supplierModel, this);
    DBGrid2 = GoodsGrid(QStringLiteral("DBGrid2"), &historyModel, this);
    historyModel->setMoneyColumns({QStringLiteral("应付帐款"), QStringLiteral("已付帐款"), QStringLiteral("应收帐款"),
                                   QStringLiteral("已收帐款")});
    GroupBox1 = BlueTitledBox(QStringLiteral("GroupBox1"), QStringLiteral("供货商信息"), DBGrid1);
    GroupBox2 = BlueTitledBox(QStringLiteral("GroupBox2"), QStringLiteral("往来帐务"), DBGrid2);

    auto *tools = new QHBoxLayout;
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3})
        tools->addWidget(b);
    tools->addSpacing(20);
    tools->addWidget(Label1);
    tools->addWidget(Edit1);
    tools->addWidget(BitBtn1);
    tools->addWidget(BitBtn3);
    tools->addStretch(1);
    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->addWidget(GroupBox1);
    splitter->addWidget(GroupBox2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(tools);
    v->addWidget(splitter, 1);
    resize(860, 560);

    OnSignal(SpeedButton1, &QPushButton::clicked, this, &TghsxxForm::SpeedButton1Click);
    OnSignal(SpeedButton2, &QPushButton::clicked, this, &TghsxxForm::SpeedButton2Click);
    // The double click has made its row current, and SpeedButton2Click goes by the current row, so
    // the index sent with the signal is not needed.
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, &TghsxxForm::SpeedButton2Click);
    OnSignal(SpeedButton3, &QPushButton::clicked, this, &TghsxxForm::SpeedButton3Click);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TghsxxForm::BitBtn1Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TghsxxForm::BitBtn3Click);
    OnSignal(DBGrid1, &QTableView::clicked, this, &TghsxxForm::DBGrid1CellClick);
}

// Reads and filters the suppliers anew, then makes the row with the number selectNo current. When
// selectNo is empty, or the search filters that supplier out, no row is chosen here.
void TghsxxForm::showSuppliers(const QString &selectNo)
{
    FillGoodsGrid(DBGrid1, supplierModel, Suppliers::Filter(Suppliers::List(DB()), FSearch), kSupplierWidths);
    const RowSet &rows = supplierModel->rows();
    for (int i = 0; i < rows.size(); ++i)
        if (!selectNo.isEmpty() && rows.text(i, QStringLiteral("单位编号")) == selectNo)
            DBGrid1->setCurrentIndex(supplierModel->index(i, 0));
}

// The history is looked up by the supplier's name, not the number. A null name stands for no
// supplier; a name that is empty but not null is still looked up.
void TghsxxForm::showHistory(const QString &supplierName)
{
    // with no supplier shown the history is empty but keeps its column titles
    RowSet history = Suppliers::History(DB(), supplierName);
    if (supplierName.isNull())
        history.rows.clear();
    FillGoodsGrid(DBGrid2, historyModel, history, kHistoryWidths, {0, 1, 10});   // dates and numbers shown whole
}

void TghsxxForm::showCurrentHistory()
{
    const int row = CurrentRow(DBGrid1);
    // QString() is null, which showHistory takes as no supplier and answers with an empty list.
    showHistory(row < 0 ? QString() : supplierModel->rows().text(row, QStringLiteral("单位名称")));
}

void TghsxxForm::PrepareWindow()
{
    Edit1->clear();
    // Has to be emptied along with the box: showSuppliers filters by FSearch, so the last search
    // would otherwise still narrow the list.
    FSearch.clear();
    showSuppliers();
    showCurrentHistory();
}

void TghsxxForm::SpeedButton1Click()
{
    auto *dialog = Forms::get<TghsxxsForm>();
    dialog->PrepareAdd();
    // Cancelling leaves both grids as they were, without a read.
    if (ShowModal(dialog) != QDialog::Accepted)
        return;
    // Rows are matched on the whole number, so blanks typed around it are cut first. The history
    // goes by the name in the dialog and not by the current row, so it is filled even when the
    // search hides the new supplier.
    showSuppliers(dialog->Edit1->text().trimmed());
    showHistory(dialog->Edit2->text().trimmed());
}

void TghsxxForm::SpeedButton2Click()
{
    const int row = CurrentRow(DBGrid1);
    if (row < 0)
        return;
    const QString no = supplierModel->rows().text(row, QStringLiteral("单位编号"));
    // Checked before the dialog is prepared, so a supplier that may not be edited never reaches
    // the input boxes.
    if (auto refusal = Suppliers::CheckEditable(no)) {
        ShowRefusal(*refusal);
        return;
    }
    auto *dialog = Forms::get<TghsxxsForm>();
    dialog->PrepareEdit(no);
    if (ShowModal(dialog) != QDialog::Accepted)
        return;
    // The dialog locks the number, so the old one still finds the row; the name may have changed,
    // so the history takes it from the dialog.
    showSuppliers(no);
    showHistory(dialog->Edit2->text().trimmed());
}

void TghsxxForm::SpeedButton3Click()
{
    const int row = CurrentRow(DBGrid1);
    if (row < 0)
        return;
    const QString no = supplierModel->rows().text(row, QStringLiteral("单位编号"));
    // The refusal comes before the question, so the user is not asked to confirm a delete that
    // would be turned down.
    if (auto refusal = Suppliers::CheckDeletable(no)) {
        ShowRefusal(*refusal);
        return;
    }
    if (!Msg::ask(Suppliers::kDeleteQuestion))
        return;
    Suppliers::Delete(DB(), no);
    // The deleted number can no longer be selected, so none is passed. The history then follows
    // whichever row is current after the refill, or is emptied when there is none.
    showSuppliers();
    showCurrentHistory();
}

void TghsxxForm::BitBtn1Click()
{
    // Must be set before showSuppliers, which filters by FSearch and does not look at the box.
    FSearch = Edit1->text();
    showSuppliers();
    showCurrentHistory();
}

// The click has already made its row current, so the handler needs no index.
void TghsxxForm::DBGrid1CellClick() { showCurrentHistory(); }

void TghsxxForm::BitBtn3Click()
{
    // Takes the rows from the model, so the printout holds the suppliers as filtered, without
    // another read.
    ShowPreview(TghsxxreportForm::layout(supplierModel->rows(), supplierModel->rowCount()));
}

void TghsxxForm::done(int r)
{
    Edit1->clear();
    FSearch.clear();
    // Drops suppliers and accounts on every way of closing; the search goes too, so the next
    // opening starts from the full list.
    supplierModel->setRows({});
    historyModel->setRows({});
    QDialog::done(r);
}
