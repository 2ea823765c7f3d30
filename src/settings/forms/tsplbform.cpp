/*
 * Builds the dialog for one goods category and saves it when 确定 is pressed. A Prepare call must
 * run before each showing: it fills the widgets and sets FIsNew, and BitBtn1Click later reads that
 * flag to choose between adding and updating. A refused save leaves the dialog open with the typed
 * text kept.
 */
#include "settings/forms/tsplbform.h"
#include "data/thalvexdm.h"
#include "settings/goods.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/refusals.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

VARNEL_REGISTER_FORM(TsplbForm);
static const bool kImFields = (RegisterInputMethodFields("TsplbForm", {QStringLiteral("Edit1")}), true);

TsplbForm::TsplbForm()
{
    setObjectName(QStringLiteral("splbForm"));
    setWindowTitle(QStringLiteral("商品类别设置"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    RadioButton1 = new QRadioButton(QStringLiteral("需要提成"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("不需要提成"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("商品类别："), Edit1);
    auto *radios = new QHBoxLayout;
    radios->addWidget(RadioButton1);
    radios->addWidget(RadioButton2);
    form->addRow(radios);
    form->addRow(OkCancelRow(BitBtn1, BitBtn2));
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TsplbForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TsplbForm::PrepareAdd()
{
    Edit1->clear();
    Edit1->setReadOnly(false);
    // Both radio buttons share one parent, so checking one unchecks the other; a new category
    // starts as 不需要提成.
    RadioButton2->setChecked(true);
    FIsNew = 1;
}

void TsplbForm::PrepareEdit(qint64 rowId, const QString &name, const QString &flag)
{
    Edit1->setText(name);
    // The name is locked while editing, so only the commission choice can change; PrepareAdd
    // unlocks it again.
    Edit1->setReadOnly(true);
    (flag == Goods::kNeeded ? RadioButton1 : RadioButton2)->setChecked(true);
    FIsNew = 0;
    FRowId = rowId;
}

void TsplbForm::BitBtn1Click()
{
    try {
        // FRowId may still hold the row of an earlier edit when adding, so FIsNew decides.
        Goods::SaveCategory(DB(), FIsNew == 1, FRowId, Edit1->text(), RadioButton1->isChecked());
    } catch (const Refusal &e) {
        ShowRefusal(e);
        Edit1->setFocus();
        return;
    }
    accept();
}
