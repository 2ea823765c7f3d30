/*
 * Edits one court type: a name and four optional billing types, each a check box with a list that
 * is enabled only while the box is ticked. One slot number ties together the box, the list and the
 * entry in the saved billing array. PrepareAdd or PrepareEdit must run first, as they refill the
 * lists and set FIsNew and FRowId, which BitBtn1Click hands to the save.
 */
#include "settings/forms/tbjlxform.h"
#include "data/thalvexdm.h"
#include "settings/courtsetup.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/refusals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(TbjlxForm);
static const bool kInputFields = (RegisterInputMethodFields("TbjlxForm", {QStringLiteral("Edit1")}), true);

TbjlxForm::TbjlxForm()
{
    setObjectName(QStringLiteral("bjlxForm"));
    setWindowTitle(QStringLiteral("场地类型设置"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    auto *g = new QGridLayout;
    LabelledRows(g, {{QStringLiteral("场地名称："), Edit1}});
    const QStringList captions{QStringLiteral("指定标准计费方式"), QStringLiteral("普通节日1计费方式"),
                               QStringLiteral("普通节日2计费方式"), QStringLiteral("特殊节日计费方式")};
    for (int i = 0; i < 4; ++i) {
        boxes[size_t(i)] = new QCheckBox(captions[i]);
        boxes[size_t(i)]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        lists[size_t(i)] = new QComboBox;
        lists[size_t(i)]->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        g->addWidget(boxes[size_t(i)], i + 1, 0);
        g->addWidget(lists[size_t(i)], i + 1, 1);
        OnSignal(boxes[size_t(i)], &QCheckBox::clicked, this, [this, i] { CheckBoxClick(i); });
    }
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    FieldsAboveButtons(this, g, OkCancelRow(BitBtn1, BitBtn2));
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TbjlxForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    InstallEnterMovesFocus(this);
    setFixedSize(360, 230);
}

void TbjlxForm::fillLists()
{
    const QStringList names = CourtSetup::BillingTypeNames(DB());
    for (int i = 0; i < 4; ++i) {
        lists[size_t(i)]->clear();
        lists[size_t(i)]->addItems(names);
        // Filling an empty combo box selects its first entry, so the selection is taken away again
        // after addItems.
        lists[size_t(i)]->setCurrentIndex(-1);
        lists[size_t(i)]->setEnabled(false);
        boxes[size_t(i)]->setChecked(false);
    }
}

void TbjlxForm::PrepareAdd()
{
    fillLists();
    Edit1->clear();
    Edit1->setReadOnly(false);
    FIsNew = 1;
    FRowId = 0;
}

void TbjlxForm::PrepareEdit(qint64 rowId)
{
    fillLists();
    const auto type = CourtSetup::FindCourtType(DB(), rowId);
    Edit1->setText(type ? type->name : QString());
    Edit1->setReadOnly(true);
    // If the row is not found the loop does not run, and the slots stay off as fillLists left
    // them.
    for (int i = 0; i < 4 && type; ++i) {
        const QString value = type->billing[size_t(i)];
        // An empty name means that no billing type is set for this slot.
        if (value.isEmpty())
            continue;
        boxes[size_t(i)]->setChecked(true);
        lists[size_t(i)]->setEnabled(true);
        // a billing type deleted since leaves the list without a selection
        lists[size_t(i)]->setCurrentIndex(lists[size_t(i)]->findText(value));
    }
    FIsNew = 0;
    FRowId = rowId;
}

void TbjlxForm::CheckBoxClick(int slot)
{
    QComboBox *list = lists[size_t(slot)];
    if (boxes[size_t(slot)]->isChecked()) {
        list->setEnabled(true);
        // Ticking the box preselects the first billing type, so the slot has a value at once; -1
        // covers an empty list.
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    } else {
        list->setEnabled(false);
        list->setCurrentIndex(-1);
    }
}

void TbjlxForm::BitBtn1Click()
{
    CourtSetup::BillingSlots billing;
    // The selection decides, not the tick. A ticked box whose stored billing type is gone from the
    // list has index -1 and is saved as an empty name.
    for (int i = 0; i < 4; ++i)
        billing[size_t(i)] = lists[size_t(i)]->currentIndex() >= 0 ? lists[size_t(i)]->currentText() : QString();
    QString name;
    try {
        name = CourtSetup::SaveCourtType(DB(), FIsNew == 1, FRowId, Edit1->text(), billing);
    } catch (const Refusal &r) {
        // The form stays open with its entries, and the focus goes to the name whatever the
        // refusal was about.
        ShowRefusal(r);
        Edit1->setFocus();
        return;
    }
    accept();
}
