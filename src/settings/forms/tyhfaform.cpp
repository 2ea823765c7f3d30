/*
 * Lets the user build one discount scheme: goods are filtered on the left, added with a rate to a
 * work list, and stored with a name and a spending amount on OK. The chosen items are held in a
 * database work table rather than in the dialog, so the right grid is reloaded after each change
 * to it. Prepare has to run before the dialog is shown, or rows from an earlier session could
 * still be in that table. A Refusal raised while adding or saving is shown and leaves the dialog
 * open.
 */
#include "settings/forms/tyhfaform.h"
#include "data/numbers.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "settings/discountschemes.h"
#include "settings/forms/goodspick.h"
#include "settings/forms/settingsui.h"
#include "settings/goodsfilter.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/refusals.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TyhfaForm);

namespace {
// BitBtn3Click reads 项目编码 and 项目名称 by name from the model this list fills, so both columns must
// stay in it under these names.
const QString kGoodsColumns = QStringLiteral("[项目编码],[项目名称],[预设单价] as [单价]");
}

TyhfaForm::TyhfaForm()
{
    setObjectName(QStringLiteral("yhfaForm"));
    setWindowTitle(QStringLiteral("按消费金额优惠"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    Edit3 = NamedLineEdit(QStringLiteral("Edit3"));
    MakeNumericField(Edit3, NumericKind::Decimal);
    CurrencyEdit1 = NamedLineEdit(QStringLiteral("CurrencyEdit1"));
    MakeNumericField(CurrencyEdit1, NumericKind::Decimal, QStringLiteral("0.00"));
    CheckBox1 = new QCheckBox(QStringLiteral("此方案仅作用于会员"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("此方案仅作用于非会员"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    BitBtn3 = NamedButton(QStringLiteral("添加到优惠项目"), QStringLiteral("BitBtn3"));
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    DBGrid1 = NamedGrid(QStringLiteral("DBGrid1"));
    DBGrid2 = NamedGrid(QStringLiteral("DBGrid2"));
    goodsModel = NewGoodsModel(DBGrid1, this);
    workModel = new RowSetModel(this);
    DBGrid2->setModel(workModel);

    QGroupBox *left = GoodsPickBox(Edit1, DBGrid1);
    auto *rate = new QHBoxLayout;
    rate->addWidget(new QLabel(QStringLiteral("打折比例：")));
    rate->addWidget(Edit3);
    rate->addWidget(BitBtn3);
    // The cast is unchecked: GoodsPickBox has to give its group box a QBoxLayout, and any other
    // layout type would make this call undefined behaviour.
    static_cast<QBoxLayout *>(left->layout())->addLayout(rate);

    auto *right = new QVBoxLayout;
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("方案名称："), Edit2);
    form->addRow(QStringLiteral("消费金额："), CurrencyEdit1);
    right->addLayout(form);
    right->addWidget(CheckBox1);
    right->addWidget(CheckBox2);
    right->addWidget(RedNote(QStringLiteral("(注1：达到以上消费金额后可对以下项目进行优惠)")));
    right->addWidget(RedNote(QStringLiteral("(注2：不要重复添加消费金额相等的优惠方案)")));
    right->addWidget(PickedItemsBox(QStringLiteral("优惠方案包含的项目"), DBGrid2), 1);
    right->addLayout(OkCancelRow(BitBtn1, BitBtn2));
    auto *h = new QHBoxLayout(this);
    h->addWidget(left, 1);
    h->addLayout(right, 1);
    setFixedSize(640, 420);

    // Ticking one box clears the other, while both may stay clear. The signal is clicked, which Qt
    // does not emit for setChecked, so clearing the other box does not run this handler again.
    for (QCheckBox *b : {CheckBox1, CheckBox2})
        OnSignal(b, &QCheckBox::clicked, this, [this, b](bool checked) {
            if (checked)
                (b == CheckBox1 ? CheckBox2 : CheckBox1)->setChecked(false);
        });
    OnSignal(Edit1, &QLineEdit::textChanged, this, &TyhfaForm::Edit1Change);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TyhfaForm::BitBtn3Click);
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, &TyhfaForm::BitBtn3Click);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TyhfaForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    RegisterInputMethodFields("TyhfaForm", {QStringLiteral("Edit1"), QStringLiteral("Edit2")});
}

void TyhfaForm::openGoods()
{
    FillGrid(DBGrid1, goodsModel, GoodsMatching(DB(), kGoodsColumns, Edit1->text(), QStringLiteral("rowid")),
             {80, 90, 60});
}

void TyhfaForm::reloadWork() { FillGrid(DBGrid2, workModel, SchemeWork(DB()), {90, 90, 80}); }

void TyhfaForm::Prepare()
{
    ClearFilterQuietly(Edit1);
    Edit2->clear();
    Edit3->clear();
    CurrencyEdit1->setText(QStringLiteral("0.00"));
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    // The goods are loaded explicitly, so the list is filled even if clearing Edit1 above raised
    // no change signal.
    openGoods();
    // The table is emptied before the reload; in the opposite order the grid would still show the
    // old rows.
    ClearSchemeWork(DB());
    reloadWork();
}

void TyhfaForm::Edit1Change() { openGoods(); }

void TyhfaForm::BitBtn3Click()
{
    const int row = CurrentRow(DBGrid1);
    // A negative row means there is no current goods row, and nothing is added.
    if (row < 0)
        return;
    const RowSet &goods = goodsModel->rows();
    try {
        // The rate goes in as typed text and is judged by the callee. A refusal returns before the
        // reload, so the grid keeps its rows.
        AddSchemeWorkItem(DB(), goods.text(row, QStringLiteral("项目编码")),
                          goods.text(row, QStringLiteral("项目名称")), Edit3->text());
    } catch (const Refusal &r) {
        ShowRefusal(r, {{SchemeRateField, Edit3}});
        return;
    }
    reloadWork();
}

void TyhfaForm::BitBtn1Click()
{
    try {
        // The amount is parsed inside the try, so a Refusal about its text is shown in the same
        // way as one from saving.
        SaveDiscountScheme(DB(),
                           {Edit2->text(), Numbers::ParseAmount(CurrencyEdit1->text()), CheckBox1->isChecked(),
                            CheckBox2->isChecked()});
    } catch (const Refusal &r) {
        ShowRefusal(r, {{SchemeNameField, Edit2}});
        return;
    }
    accept();
}

void TyhfaForm::done(int r)
{
    // QDialog routes both accept and reject through done, so the lists are emptied on OK and on
    // cancel alike.
    EmptyGoodsPick(Edit1, goodsModel, workModel);
    QDialog::done(r);
}
