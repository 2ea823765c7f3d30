/*
 * Builds the goods item dialog, fills it for a new or a stored item and hands its contents to
 * Goods::SaveItem. PrepareAdd or PrepareEdit runs before each showing; both reload the combo lists
 * from the database first, then set the widgets and FIsNew. Ticking CheckBox1 opens the points
 * field Edit5, and clearing it resets and locks that field, so the order in which the Prepare
 * methods touch the two matters. A refusal keeps the dialog open.
 */
#include "settings/forms/tspszform.h"
#include "data/errors.h"
#include "data/numbers.h"
#include "data/thalvexdm.h"
#include "settings/forms/settingsui.h"
#include "settings/goods.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/refusals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

VARNEL_REGISTER_FORM(TspszForm);
// The comma expression runs the registration during static initialisation, before a form object is
// needed; the constant itself only holds true.
static const bool kImFields =
    (RegisterInputMethodFields("TspszForm",
                               {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3")}),
     true);

namespace {
QLineEdit *named(const char *name)
{
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    return e;
}
QLineEdit *currencyEdit(const char *name)
{
    QLineEdit *e = named(name);
    // Accepts an optional minus, digits and at most four decimals: 12.3456 can be typed, a fifth
    // decimal cannot. Empty text matches too. The validator is a child of the field and is deleted
    // with it.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*\\.?[0-9]{0,4}")), e));
    e->setAlignment(Qt::AlignRight);
    return e;
}
Money moneyOf(const QLineEdit *e) { return Numbers::ParseAmount(e->text().trimmed()); }
}

TspszForm::TspszForm()
{
    setObjectName(QStringLiteral("spszForm"));
    setWindowTitle(QStringLiteral("商品项目设置"));
    Edit1 = named("Edit1");
    Edit2 = named("Edit2");
    Edit3 = named("Edit3");
    CurrencyEdit1 = currencyEdit("CurrencyEdit1");
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    CurrencyEdit2 = currencyEdit("CurrencyEdit2");
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    Edit4 = named("Edit4");
    MakeNumericField(Edit4, NumericKind::Decimal, QStringLiteral("0"));
    CheckBox1 = new QCheckBox(QStringLiteral("允许兑换"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Edit5 = named("Edit5");
    MakeNumericField(Edit5, NumericKind::Digits, QStringLiteral("0"));
    CheckBox2 = new QCheckBox(QStringLiteral("允许进货(消费时自动减库存)"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3 = new QCheckBox(QStringLiteral("本商品不允许打折"));
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("编码："), Edit1);
    form->addRow(QStringLiteral("名称："), Edit2);
    form->addRow(QStringLiteral("单位："), Edit3);
    form->addRow(QStringLiteral("单位成本："), CurrencyEdit1);
    form->addRow(QStringLiteral("计费方式："), ComboBox1);
    form->addRow(QStringLiteral("预设单价："), CurrencyEdit2);
    form->addRow(QStringLiteral("项目类别："), ComboBox2);
    form->addRow(QStringLiteral("报警库存："), Edit4);
    form->addRow(CheckBox1);
    form->addRow(QStringLiteral("兑换积分："), Edit5);
    form->addRow(CheckBox2);
    form->addRow(CheckBox3);
    auto *buttons = OkCancelRow(BitBtn1, BitBtn2);
    form->addRow(buttons);
    InstallEnterMovesFocus(this);
    // The toggled signal also fires when code changes the box, not just on a user's click, so both
    // Prepare methods can trigger CheckBox1Click.
    OnSignal(CheckBox1, &QCheckBox::toggled, this, &TspszForm::CheckBox1Click);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TspszForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TspszForm::refillLists()
{
    // addItems appends, so without the clear each opening would list the entries again. Refilling
    // drops the selection, so callers choose the index afterwards.
    ComboBox1->clear();
    ComboBox1->addItems(Goods::BillingModes(DB()));
    ComboBox2->clear();
    ComboBox2->addItems(Goods::CategoryNames(DB()));
}

void TspszForm::PrepareAdd()
{
    refillLists();
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->clear();
    CurrencyEdit1->setText(QStringLiteral("0.00"));
    CurrencyEdit2->setText(QStringLiteral("0.00"));
    ComboBox1->setCurrentIndex(0);
    // With no categories the index is -1 and currentText is empty, which is what the save then
    // receives.
    ComboBox2->setCurrentIndex(ComboBox2->count() > 0 ? 0 : -1);
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    CheckBox3->setChecked(false);
    // Cleared a second time because unticking CheckBox1 above may have run CheckBox1Click, which
    // writes "0" here. If the box was already clear no signal fires, so the field is also disabled
    // explicitly.
    Edit5->clear();
    Edit5->setEnabled(false);
    Edit1->setReadOnly(false);
    FIsNew = 1;
}

void TspszForm::PrepareEdit(const QString &code)
{
    const auto item = Goods::Item(DB(), code);
    // Thrown before a widget or FIsNew is touched, so a code without a stored item leaves the
    // dialog as it was.
    if (!item)
        throw SilentAbort();
    refillLists();
    Edit1->setText(item->text(QStringLiteral("项目编码")));
    Edit2->setText(item->text(QStringLiteral("项目名称")));
    Edit3->setText(item->text(QStringLiteral("单位")));
    CurrencyEdit1->setText(fmtMoney(item->money(QStringLiteral("单位成本"))));
    // findText gives -1 for a stored mode that is no longer in the list; the combo then shows no
    // selection. The category below behaves the same.
    ComboBox1->setCurrentIndex(ComboBox1->findText(item->text(QStringLiteral("计费方式"))));
    CurrencyEdit2->setText(fmtMoney(item->money(QStringLiteral("预设单价"))));
    ComboBox2->setCurrentIndex(ComboBox2->findText(item->text(QStringLiteral("项目类别"))));
    Edit4->setText(Quantity::fromStored(item->value(QStringLiteral("报警库存"))).toString());
    const bool redeemable = item->boolean(QStringLiteral("允许兑换"));
    // Must come before the points are set: if the last item was redeemable and this one is not,
    // the toggle writes "0" into Edit5. With 50 stored, the next line puts 50 back.
    CheckBox1->setChecked(redeemable);
    Edit5->setText(QString::number(item->integer(QStringLiteral("兑换积分"))));
    Edit5->setEnabled(redeemable);
    CheckBox2->setChecked(item->boolean(QStringLiteral("进货标记")));
    CheckBox3->setChecked(item->boolean(QStringLiteral("不打折")));
    // The code identifies the stored item, so it cannot be changed while editing.
    Edit1->setReadOnly(true);
    FIsNew = 0;
}

void TspszForm::CheckBox1Click()
{
    Edit5->setEnabled(CheckBox1->isChecked());
    if (!CheckBox1->isChecked())
        Edit5->setText(QStringLiteral("0"));
}

void TspszForm::BitBtn1Click()
{
    Goods::ItemInput in;
    in.code = Edit1->text();
    in.name = Edit2->text();
    in.unit = Edit3->text();
    in.unitCost = moneyOf(CurrencyEdit1);
    in.billingMode = ComboBox1->currentText();
    in.unitPrice = moneyOf(CurrencyEdit2);
    in.category = ComboBox2->currentText();
    // Empty numeric fields become "0" in the widget itself, so the user sees the value that is
    // sent even if the save is refused.
    if (Edit4->text().isEmpty())
        Edit4->setText(QStringLiteral("0"));
    if (Edit5->text().isEmpty())
        Edit5->setText(QStringLiteral("0"));
    in.alarmStock = Edit4->text();
    in.redeemable = CheckBox1->isChecked();
    in.points = Edit5->text();
    in.stockTracked = CheckBox2->isChecked();
    in.noDiscount = CheckBox3->isChecked();
    try {
        // Alarm stock and points go in as text, the two prices already parsed. The list in the
        // handler ties field keys of a refusal to their widgets; unit, prices and billing mode
        // have no entry.
        Goods::SaveItem(DB(), FIsNew == 1, in);
    } catch (const Refusal &e) {
        ShowRefusal(e,
                    {{Goods::ItemCode, Edit1},
                     {Goods::ItemName, Edit2},
                     {Goods::ItemCategory, ComboBox2},
                     {Goods::ItemAlarm, Edit4},
                     {Goods::ItemPoints, Edit5}});
        return;
    }
    accept();
}
