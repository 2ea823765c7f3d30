/*
 * Adds or edits a count card type together with the goods it can be used for. The left grid lists
 * goods filtered by Edit1; the right grid shows a work table in the database, not data held by the
 * form. Picking, changing or removing an item alters that table, and reloadWork then reads it
 * back. PrepareAdd or PrepareEdit must run first to set up the work table, the fields and FIsNew,
 * and the OK button saves through SaveCountCardType.
 */
#include "settings/forms/tjckszform.h"
#include "data/numbers.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "settings/countcards.h"
#include "settings/forms/goodspick.h"
#include "settings/forms/settingsui.h"
#include "settings/forms/tskcsform.h"
#include "settings/goodsfilter.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TjckszForm);

namespace {
// BitBtn3Click reads the code, name and price by these column names, so the alias for the price
// has to stay as it is there.
const QString kGoodsColumns = QStringLiteral("[项目编码],[项目名称],[预设单价] as [单价],[当前库存],[计费方式]");
}

TjckszForm::TjckszForm()
{
    setObjectName(QStringLiteral("jckszForm"));
    setWindowTitle(QStringLiteral("计次卡设置"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    Edit3 = NamedLineEdit(QStringLiteral("Edit3"));
    CurrencyEdit1 = NamedLineEdit(QStringLiteral("CurrencyEdit1"));
    MakeNumericField(CurrencyEdit1, NumericKind::Decimal, QStringLiteral("0.00"));
    BitBtn3 = NamedButton(QStringLiteral("增加"), QStringLiteral("BitBtn3"));
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    DBGrid1 = NamedGrid(QStringLiteral("DBGrid1"));
    DBGrid2 = NamedGrid(QStringLiteral("DBGrid2"));
    goodsModel = NewGoodsModel(DBGrid1, this);
    workModel = new RowSetModel(this);
    DBGrid2->setModel(workModel);

    QGroupBox *left = GoodsPickBox(Edit1, DBGrid1, BitBtn3);

    auto *right = new QVBoxLayout;
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("卡类编码："), Edit2);
    form->addRow(QStringLiteral("卡类名称："), Edit3);
    form->addRow(QStringLiteral("开卡金额："), CurrencyEdit1);
    right->addLayout(form);
    right->addWidget(RedNote(QStringLiteral("注：开卡金额是最低充值金额，或是此金额的倍数！")));
    right->addWidget(PickedItemsBox(QStringLiteral("可刷卡的项目"), DBGrid2), 1);
    right->addLayout(OkCancelRow(BitBtn1, BitBtn2));

    auto *h = new QHBoxLayout(this);
    h->addWidget(left, 1);
    h->addLayout(right, 1);
    setFixedSize(720, 400);

    OnSignal(Edit1, &QLineEdit::textChanged, this, &TjckszForm::Edit1Change);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TjckszForm::BitBtn3Click);
    // A double click on a goods row does the same as the add button.
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, &TjckszForm::BitBtn3Click);
    OnSignal(DBGrid2, &QTableView::doubleClicked, this, &TjckszForm::DBGrid2DblClick);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TjckszForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // Sends the grid's key presses through eventFilter, which picks out Ctrl+Delete.
    DBGrid2->installEventFilter(this);
    RegisterInputMethodFields("TjckszForm",
                              {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3")});
}

// Runs the query again with the present text of Edit1, so callers that change the filter do so
// first.
void TjckszForm::openGoods()
{
    FillGrid(DBGrid1, goodsModel, GoodsMatching(DB(), kGoodsColumns, Edit1->text(), QStringLiteral("[项目编码]")),
             {70, 90, 50, 60, 70});
}

// Column 0 is hidden again after each refill; the lines' own number is still read from the model
// by name.
void TjckszForm::reloadWork()
{
    FillGrid(DBGrid2, workModel, CountCardWork(DB()), {0, 60, 90, 40, 55});
    DBGrid2->setColumnHidden(0, true);
}

void TjckszForm::PrepareAdd()
{
    ClearFilterQuietly(Edit1);
    Edit2->clear();
    Edit2->setEnabled(true);
    Edit3->clear();
    CurrencyEdit1->setText(QStringLiteral("0.00"));
    openGoods();
    // The work table outlives the dialog, so lines from an earlier use are removed before the grid
    // reads it.
    ClearCountCardWork(DB());
    reloadWork();
    FIsNew = 1;
}

void TjckszForm::PrepareEdit(const QString &cardTypeNo)
{
    ClearFilterQuietly(Edit1);
    // An unknown number is not treated as an error: the name stays empty and the amount is a
    // default Money value.
    const auto type = FindCountCardType(DB(), cardTypeNo);
    Edit2->setText(cardTypeNo);
    Edit2->setEnabled(false);
    Edit3->setText(type ? type->cardTypeName : QString());
    CurrencyEdit1->setText(fmtMoney(type ? type->openingAmount : Money()));
    openGoods();
    // Copies the type's items into the work table, so it has to come before reloadWork.
    LoadCountCardWork(DB(), cardTypeNo);
    reloadWork();
    FIsNew = 0;
}

// The list follows the filter with every change of the text.
void TjckszForm::Edit1Change() { openGoods(); }

// Asks for the number of uses of the current goods row in a second dialog. An item already in the
// work table is turned away first, so a code can't be picked twice here.
void TjckszForm::BitBtn3Click()
{
    const int row = CurrentRow(DBGrid1);
    if (row < 0)
        return;
    const RowSet &goods = goodsModel->rows();
    const QString code = goods.text(row, QStringLiteral("项目编码"));
    if (CountCardWorkHasItem(DB(), code)) {
        Msg::warn(QStringLiteral("此商品项目已添加！"));
        return;
    }
    auto *uses = Forms::get<TskcsForm>();
    uses->PrepareAdd(code, goods.text(row, QStringLiteral("项目名称")),
                     WholeUnitPrice(goods.money(row, QStringLiteral("单价"))));
    ShowModal(uses);
    // Reads the table again whether the second dialog was confirmed or cancelled, so its result
    // need not be checked.
    reloadWork();
}

void TjckszForm::DBGrid2DblClick()
{
    const int row = CurrentRow(DBGrid2);
    if (row < 0)
        return;
    const RowSet &work = workModel->rows();
    auto *uses = Forms::get<TskcsForm>();
    // The line number identifies the work line to change; the other values fill the dialog.
    uses->PrepareEdit(work.integer(row, QStringLiteral("编号")), work.text(row, QStringLiteral("项目编号")),
                      work.text(row, QStringLiteral("项目名称")), work.integer(row, QStringLiteral("单价")),
                      int(work.integer(row, QStringLiteral("刷卡次数"))));
    ShowModal(uses);
    reloadWork();
    // The reload may leave fewer lines, so the row is checked before it is made current again.
    // With three lines, row 2 is restored; with two it is not. Column 1 is used because column 0
    // is hidden.
    if (row < workModel->rowCount())
        DBGrid2->setCurrentIndex(workModel->index(row, 1));
}

// Reached by Ctrl+Delete in the work grid. The line is removed by its number, not by its position
// in the grid.
void TjckszForm::DeleteWorkLine()
{
    const int row = CurrentRow(DBGrid2);
    if (row < 0)
        return;
    if (!Msg::ask(QStringLiteral("确定删除该项目吗？"), QStringLiteral("删除")))
        return;
    RemoveCountCardWorkItem(DB(), workModel->rows().integer(row, QStringLiteral("编号")));
    reloadWork();
}

bool TjckszForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid2 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must be exactly Ctrl: Delete alone or Ctrl+Shift+Delete goes on to the
        // grid as usual. Returning true keeps the grid from handling the key as well.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
            DeleteWorkLine();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TjckszForm::BitBtn1Click()
{
    try {
        // The record holds number, name and amount but not the picked items, which the form keeps
        // in the work table through DB().
        SaveCountCardType(DB(), {Edit2->text(), Edit3->text(), Numbers::ParseAmount(CurrencyEdit1->text())},
                          FIsNew == 1);
    } catch (const Refusal &r) {
        ShowRefusal(r, {{CardTypeNoField, Edit2}, {CardTypeNameField, Edit3}, {OpeningAmountField, CurrencyEdit1}});
        return;
    }
    accept();
}

// Runs for OK, cancel and the close button alike. Both lists are filled again by the next
// PrepareAdd or PrepareEdit.
void TjckszForm::done(int r)
{
    // the goods list loses its filter and closes; the work table keeps its lines
    EmptyGoodsPick(Edit1, goodsModel, workModel);
    QDialog::done(r);
}
