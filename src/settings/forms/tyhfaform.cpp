#include "settings/forms/tyhfaform.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "settings/discountschemes.h"
#include "settings/forms/settingsui.h"
#include "settings/goodsfilter.h"
#include "settings/numbers.h"
#include "settings/refusal.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/inputmethod.h"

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
const QString kGoodsColumns = QStringLiteral("[项目编码],[项目名称],[预设单价] as [单价]");

QLabel *redNote(const QString &text)
{
    auto *l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("color: red"));
    l->setWordWrap(true);
    return l;
}
}

TyhfaForm::TyhfaForm()
{
    setObjectName(QStringLiteral("yhfaForm"));
    setWindowTitle(QStringLiteral("按消费金额优惠"));
    auto line = [](const char *name) { auto *e = new QLineEdit; e->setObjectName(QString::fromLatin1(name)); return e; };
    auto button = [](const QString &text, const char *name) { auto *b = new QPushButton(text); b->setObjectName(QString::fromLatin1(name)); return b; };
    auto grid = [](const char *name) { auto *g = new QTableView; g->setObjectName(QString::fromLatin1(name)); SetupGrid(g, true); return g; };
    Edit1 = line("Edit1");
    Edit2 = line("Edit2");
    Edit3 = line("Edit3");
    MakeNumericField(Edit3, NumericKind::Decimal);
    CurrencyEdit1 = line("CurrencyEdit1");
    MakeNumericField(CurrencyEdit1, NumericKind::Decimal, QStringLiteral("0.00"));
    CheckBox1 = new QCheckBox(QStringLiteral("此方案仅作用于会员"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("此方案仅作用于非会员"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    BitBtn3 = button(QStringLiteral("添加到优惠项目"), "BitBtn3");
    BitBtn1 = button(QStringLiteral("确定"), "BitBtn1");
    BitBtn2 = button(QStringLiteral("取消"), "BitBtn2");
    DBGrid1 = grid("DBGrid1");
    DBGrid2 = grid("DBGrid2");
    goodsModel = new RowSetModel(this);
    goodsModel->setMoneyColumns({QStringLiteral("单价")});
    DBGrid1->setModel(goodsModel);
    workModel = new RowSetModel(this);
    DBGrid2->setModel(workModel);

    auto *left = new QGroupBox(QStringLiteral("消费项目"));
    auto *lv = new QVBoxLayout(left);
    auto *filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("编码/名称：")));
    filter->addWidget(Edit1);
    lv->addLayout(filter);
    lv->addWidget(DBGrid1);
    auto *rate = new QHBoxLayout;
    rate->addWidget(new QLabel(QStringLiteral("打折比例：")));
    rate->addWidget(Edit3);
    rate->addWidget(BitBtn3);
    lv->addLayout(rate);

    auto *right = new QVBoxLayout;
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("方案名称："), Edit2);
    form->addRow(QStringLiteral("消费金额："), CurrencyEdit1);
    right->addLayout(form);
    right->addWidget(CheckBox1);
    right->addWidget(CheckBox2);
    right->addWidget(redNote(QStringLiteral("(注1：达到以上消费金额后可对以下项目进行优惠)")));
    right->addWidget(redNote(QStringLiteral("(注2：不要重复添加消费金额相等的优惠方案)")));
    auto *items = new QGroupBox(QStringLiteral("优惠方案包含的项目"));
    (new QVBoxLayout(items))->addWidget(DBGrid2);
    right->addWidget(items, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    right->addLayout(buttons);
    auto *h = new QHBoxLayout(this);
    h->addWidget(left, 1);
    h->addLayout(right, 1);
    setFixedSize(640, 420);

    for (QCheckBox *b : {CheckBox1, CheckBox2})
        connect(b, &QCheckBox::clicked, this, [this, b](bool checked) {
            if (checked)
                (b == CheckBox1 ? CheckBox2 : CheckBox1)->setChecked(false);
        });
    connect(Edit1, &QLineEdit::textChanged, this, &TyhfaForm::Edit1Change);
    connect(BitBtn3, &QPushButton::clicked, this, &TyhfaForm::BitBtn3Click);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TyhfaForm::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TyhfaForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    RegisterInputMethodFields("TyhfaForm", {QStringLiteral("Edit1"), QStringLiteral("Edit2")});
}

void TyhfaForm::openGoods()
{
    FillGrid(DBGrid1, goodsModel, GoodsMatching(DB(), kGoodsColumns, Edit1->text(), QStringLiteral("rowid")), {80, 90, 60});
}

void TyhfaForm::reloadWork() { FillGrid(DBGrid2, workModel, SchemeWork(DB()), {90, 90, 80}); }

void TyhfaForm::Prepare()
{
    {
        const QSignalBlocker b(Edit1);
        Edit1->clear();
    }
    Edit2->clear();
    Edit3->clear();
    CurrencyEdit1->setText(QStringLiteral("0.00"));
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    openGoods();
    ClearSchemeWork(DB());
    reloadWork();
}

void TyhfaForm::Edit1Change() { openGoods(); }

void TyhfaForm::BitBtn3Click()
{
    const int row = CurrentRow(DBGrid1);
    if (row < 0)
        return;
    const RowSet &goods = goodsModel->rows();
    try {
        AddSchemeWorkItem(DB(), goods.text(row, QStringLiteral("项目编码")), goods.text(row, QStringLiteral("项目名称")), Edit3->text());
    } catch (const FieldRefusal &r) {
        ShowRefusal(r, this);
        return;
    }
    reloadWork();
}

void TyhfaForm::BitBtn1Click()
{
    try {
        SaveDiscountScheme(DB(), {Edit2->text(), Numbers::ParseAmount(CurrencyEdit1->text()), CheckBox1->isChecked(), CheckBox2->isChecked()});
    } catch (const FieldRefusal &r) {
        ShowRefusal(r, this);
        return;
    }
    accept();
}

void TyhfaForm::done(int r)
{
    {
        const QSignalBlocker b(Edit1);
        Edit1->clear();
    }
    goodsModel->setRows(RowSet());
    workModel->setRows(RowSet());
    QDialog::done(r);
}
