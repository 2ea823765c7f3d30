/*
 * Adds or edits one partner grade, made up of a number and a name. PrepareAdd or PrepareEdit must
 * run before the dialog is shown, because they fill the fields and set FIsNew, which tells
 * Partners::SaveGrade whether to add or change. The dialog closes once the save goes through
 * without a Refusal.
 */
#include "settings/forms/tfwsdjform.h"
#include "data/thalvexdm.h"
#include "settings/partners.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/refusals.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(TfwsdjForm);
static const bool kImFields =
    (RegisterInputMethodFields("TfwsdjForm", {QStringLiteral("Edit1"), QStringLiteral("Edit2")}), true);

TfwsdjForm::TfwsdjForm()
{
    setObjectName(QStringLiteral("fwsdjForm"));
    setWindowTitle(QStringLiteral("陪练等级设置"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("类型编号："), Edit1);
    form->addRow(QStringLiteral("陪练等级："), Edit2);
    form->addRow(OkCancelRow(BitBtn1, BitBtn2));
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TfwsdjForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfwsdjForm::PrepareAdd()
{
    Edit1->clear();
    Edit2->clear();
    // Undoes the lock that PrepareEdit puts on the number.
    Edit1->setReadOnly(false);
    FIsNew = 1;
}

void TfwsdjForm::PrepareEdit(const QString &no, const QString &name)
{
    Edit1->setText(no);
    Edit2->setText(name);
    // The number is fixed while editing, so the save gets the same number the opener passed in.
    Edit1->setReadOnly(true);
    FIsNew = 0;
}

void TfwsdjForm::BitBtn1Click()
{
    try {
        Partners::SaveGrade(DB(), FIsNew == 1, Edit1->text(), Edit2->text());
    } catch (const Refusal &e) {
        // The message comes first, then the focus: a refusal of the number goes to Edit1, and any
        // other refusal goes to Edit2.
        ShowRefusal(e);
        (e.field == Partners::GradeNo ? Edit1 : Edit2)->setFocus();
        return;
    }
    accept();
}
