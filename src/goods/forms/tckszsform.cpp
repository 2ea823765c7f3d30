/*
 * Takes the number and name of one warehouse and saves them. The caller runs PrepareAdd or
 * PrepareEdit before showing the dialog; both set FIsNew, which tells the save whether to add or
 * rename. The dialog closes as accepted only after a save without a refusal.
 */
#include "goods/forms/tckszsform.h"
#include "data/thalvexdm.h"
#include "goods/warehouses.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/refusals.h"
#include "ui/selectonfocus.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(TckszsForm);
// The comma expression makes the registration run during static initialisation; the constant
// exists only to carry that call.
static const bool kInputFields =
    (RegisterInputMethodFields("TckszsForm", {QStringLiteral("Edit1"), QStringLiteral("Edit2")}), true);

TckszsForm::TckszsForm()
{
    setObjectName(QStringLiteral("ckszsForm"));
    setWindowTitle(QStringLiteral("仓库设置"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    auto *g = new QGridLayout;
    LabelledRows(g, {{QStringLiteral("仓库编号："), Edit1}, {QStringLiteral("仓库名称："), Edit2}});
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    FieldsAboveButtons(this, g, OkCancelRow(BitBtn1, BitBtn2));
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TckszsForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    InstallEnterMovesFocus(this);
    setFixedSize(280, 130);
}

void TckszsForm::PrepareAdd()
{
    Edit1->clear();
    Edit2->clear();
    // An earlier rename leaves this box disabled, and a disabled widget cannot take the focus set
    // below.
    Edit1->setEnabled(true);
    FIsNew = 1;
    Edit1->setFocus();
}

void TckszsForm::PrepareEdit(const QString &no, const QString &name)
{
    Edit1->setText(no);
    Edit2->setText(name);
    // The number identifies the warehouse being renamed, so it is shown but locked.
    Edit1->setEnabled(false);
    FIsNew = 0;
    SelectForTyping(Edit2);   // a name typed replaces the old one
}

void TckszsForm::BitBtn1Click()
{
    try {
        Warehouses::Save(DB(), FIsNew == 1, Edit1->text(), Edit2->text());
    } catch (const Refusal &r) {
        // Each field name is paired with its box, and the dialog stays open with the typed text
        // for another try.
        ShowRefusal(r, {{Warehouses::NumberField, Edit1}, {Warehouses::NameField, Edit2}});
        return;
    }
    accept();
}
