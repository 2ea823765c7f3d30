/*
 * Adds or edits one service shift with a name, a start and end time and a flag for automatic
 * rotation. The opener calls PrepareAdd or PrepareEdit first, which fill the fields and set
 * FIsNew; the OK button passes everything to Shifts::Save. A Refusal thrown there keeps the dialog
 * open with the entries intact.
 */
#include "settings/forms/tfwbcform.h"
#include "data/thalvexdm.h"
#include "settings/shifts.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/refusals.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(TfwbcForm);
// The comma expression runs the registration while static objects are initialised, before any form
// is created; the bool exists just to have something to initialise.
static const bool kImFields = (RegisterInputMethodFields("TfwbcForm", {QStringLiteral("Edit1")}), true);

QLineEdit *NewTimeEdit(const char *objectName) { return MakeTimeField(QString::fromLatin1(objectName)); }

TfwbcForm::TfwbcForm()
{
    setObjectName(QStringLiteral("fwbcForm"));
    setWindowTitle(QStringLiteral("服务班次"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    MaskEdit1 = NewTimeEdit("MaskEdit1");
    MaskEdit2 = NewTimeEdit("MaskEdit2");
    CheckBox1 = new QCheckBox(QStringLiteral("此班次不参与自动轮班"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("班次名称："), Edit1);
    auto *times = new QHBoxLayout;
    times->addWidget(MaskEdit1);
    times->addWidget(new QLabel(QStringLiteral("到")));
    times->addWidget(MaskEdit2);
    times->addStretch();
    form->addRow(QStringLiteral("服务时间："), times);
    form->addRow(CheckBox1);
    form->addRow(OkCancelRow(BitBtn1, BitBtn2));
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TfwbcForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// Resets every field, including the read-only state that an earlier PrepareEdit may have left on
// the name.
void TfwbcForm::PrepareAdd()
{
    Edit1->clear();
    Edit1->setReadOnly(false);
    MaskEdit1->setText(Shifts::kDayStart);
    MaskEdit2->setText(Shifts::kDayEnd);
    CheckBox1->setChecked(false);
    FIsNew = 1;
}

void TfwbcForm::PrepareEdit(const QString &name, const QString &start, const QString &end, bool noAutoRotation)
{
    Edit1->setText(name);
    // The name can be read but not changed while editing, so Save receives the name the opener
    // passed in.
    Edit1->setReadOnly(true);
    MaskEdit1->setText(start);
    MaskEdit2->setText(end);
    CheckBox1->setChecked(noAutoRotation);
    FIsNew = 0;
}

void TfwbcForm::BitBtn1Click()
{
    try {
        // FIsNew 1 asks Save to add, 0 to change an existing shift.
        Shifts::Save(DB(), FIsNew == 1, Edit1->text(), MaskEdit1->text(), MaskEdit2->text(), CheckBox1->isChecked());
    } catch (const Refusal &e) {
        // Pairs each field a refusal can name with its edit, so that ShowRefusal can relate the
        // message to the right one.
        ShowRefusal(e, {{Shifts::Name, Edit1}, {Shifts::Start, MaskEdit1}, {Shifts::End, MaskEdit2}});
        return;
    }
    accept();
}
