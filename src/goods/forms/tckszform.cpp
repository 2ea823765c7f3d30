/*
 * Lists the warehouses in one grid and starts adding, renaming and deleting them. Adding and
 * renaming go through the TckszsForm dialog, which saves by itself; deleting asks here and calls
 * Warehouses directly. After a change the list is read again from the database by reload, so the
 * grid is not patched in place.
 */
#include "goods/forms/tckszform.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "goods/forms/goodsgrid.h"
#include "goods/forms/tckszsform.h"
#include "goods/warehouses.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TckszForm);

namespace {
const QList<int> kWidths{75, 100};
}

TckszForm::TckszForm()
{
    setObjectName(QStringLiteral("ckszForm"));
    setWindowTitle(QStringLiteral("仓库设置"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    DBGrid1 = GoodsGrid(QStringLiteral("DBGrid1"), &listModel, this);
    BitBtn1 = NamedButton(QStringLiteral("添加"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("修改"), QStringLiteral("BitBtn2"));
    BitBtn3 = NamedButton(QStringLiteral("删除"), QStringLiteral("BitBtn3"));
    BitBtn4 = NamedButton(QStringLiteral("关闭"), QStringLiteral("BitBtn4"));
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto *h = new QHBoxLayout(this);
    h->addWidget(DBGrid1, 1);
    h->addLayout(buttons);
    setFixedSize(330, 260);

    OnSignal(BitBtn1, &QPushButton::clicked, this, &TckszForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TckszForm::BitBtn2Click);
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, &TckszForm::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TckszForm::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the list again and then looks for keepNo, since adding or removing a row can shift the
// positions. An empty or unknown number leaves the current row as the fill set it.
void TckszForm::reload(const QString &keepNo)
{
    FillGoodsGrid(DBGrid1, listModel, Warehouses::List(DB()), kWidths);
    const RowSet &rows = listModel->rows();
    for (int i = 0; i < rows.size(); ++i)
        if (!keepNo.isEmpty() && rows.text(i, QStringLiteral("仓库编号")) == keepNo)
            DBGrid1->setCurrentIndex(listModel->index(i, 0));
}

void TckszForm::PrepareWindow() { reload(); }

void TckszForm::BitBtn1Click()
{
    auto *dialog = Forms::get<TckszsForm>();
    dialog->PrepareAdd();
    // The dialog object outlives its closing, so the number typed is still in its box. It is
    // trimmed to match the number in the list.
    if (ShowModal(dialog) == QDialog::Accepted)
        reload(dialog->Edit1->text().trimmed());
}

void TckszForm::BitBtn2Click()
{
    const int row = CurrentRow(DBGrid1);
    if (row < 0)
        return;
    const QString no = listModel->rows().text(row, QStringLiteral("仓库编号"));
    // Checked before the dialog opens, so a refused warehouse never gets as far as typing.
    if (auto refusal = Warehouses::CheckEditable(no)) {
        ShowRefusal(*refusal);
        return;
    }
    auto *dialog = Forms::get<TckszsForm>();
    dialog->PrepareEdit(no, listModel->rows().text(row, QStringLiteral("仓库名称")));
    if (ShowModal(dialog) == QDialog::Accepted)
        reload(no);
}

void TckszForm::BitBtn3Click()
{
    const int row = CurrentRow(DBGrid1);
    if (row < 0)
        return;
    const QString no = listModel->rows().text(row, QStringLiteral("仓库编号"));
    // The refusal comes before the question, so nobody confirms a deletion that is then turned
    // down.
    if (auto refusal = Warehouses::CheckDeletable(no)) {
        ShowRefusal(*refusal);
        return;
    }
    if (!Msg::ask(Warehouses::kDeleteQuestion))
        return;
    Warehouses::Delete(DB(), no);
    reload();
}
