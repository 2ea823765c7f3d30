/*
 * Edits one supplier in a dialog that serves both for adding and for changing. The caller runs
 * PrepareAdd or PrepareEdit first; they fill the boxes and set FIsNew, which tells the save which
 * of the two is meant. The dialog ends as accepted only after the save has gone through, so the
 * caller can then take number and name from the boxes.
 */
#include "goods/forms/tghsxxsform.h"
#include "data/thalvexdm.h"
#include "goods/suppliers.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/refusals.h"
#include "ui/selectonfocus.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(TghsxxsForm);
// The comma expression runs the registration while statics are initialised, and yields true just
// to have a value to store. Memo1 is not among the registered fields.
static const bool kInputFields =
    (RegisterInputMethodFields("TghsxxsForm",
                               {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3"),
                                QStringLiteral("Edit4"), QStringLiteral("Edit5")}),
     true);

TghsxxsForm::TghsxxsForm()
{
    setObjectName(QStringLiteral("ghsxxsForm"));
    setWindowTitle(QStringLiteral("供货商信息"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    Edit3 = NamedLineEdit(QStringLiteral("Edit3"));
    Edit4 = NamedLineEdit(QStringLiteral("Edit4"));
    Edit5 = NamedLineEdit(QStringLiteral("Edit5"));
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Tab moves on to the next field instead of putting a tab character into the remark.
    Memo1->setTabChangesFocus(true);
    auto *g = new QGridLayout;
    LabelledRows(g,
                 {{QStringLiteral("单位编号："), Edit1},
                  {QStringLiteral("单位名称："), Edit2},
                  {QStringLiteral("联 系 人："), Edit3},
                  {QStringLiteral("联系电话："), Edit4},
                  {QStringLiteral("联系地址："), Edit5},
                  {QStringLiteral("备注信息："), Memo1}});
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    FieldsAboveButtons(this, g, OkCancelRow(BitBtn1, BitBtn2));
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TghsxxsForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    InstallEnterMovesFocus(this);
    setFixedSize(360, 300);
}

// The dialog is used again and again, so everything the last supplier left in the boxes is
// cleared.
void TghsxxsForm::PrepareAdd()
{
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->clear();
    Memo1->clear();
    FIsNew = 1;
    // An earlier PrepareEdit leaves this box disabled, and a disabled box cannot take the focus,
    // so it is enabled before setFocus.
    Edit1->setEnabled(true);
    Edit1->setFocus();
}

void TghsxxsForm::PrepareEdit(const QString &supplierNo)
{
    // If the supplier is not found, the dialog opens with the number alone and the other boxes
    // blank. FIsNew is 0 all the same, so confirming asks for a change and not for an addition.
    const auto s = Suppliers::Find(DB(), supplierNo).value_or(Suppliers::Supplier{supplierNo, {}, {}, {}, {}, {}});
    Edit1->setText(s.no);
    Edit2->setText(s.name);
    Edit3->setText(s.contact);
    Edit4->setText(s.phone);
    Edit5->setText(s.address);
    Memo1->setPlainText(s.remark);
    FIsNew = 0;
    // The number says which supplier is changed, so it cannot be typed over; its text still goes
    // to Save with the rest.
    Edit1->setEnabled(false);
    SelectForTyping(Edit2);   // a name typed replaces the old one
}

void TghsxxsForm::BitBtn1Click()
{
    // The texts are passed as typed, in the order number, name, contact, phone, address, remark. A
    // Refusal leaves the dialog open with all entries kept, so the user can correct them and
    // confirm again; any other exception passes on.
    try {
        Suppliers::Save(
            DB(), FIsNew == 1,
            {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(), Memo1->toPlainText()});
    } catch (const Refusal &r) {
        ShowRefusal(r, {{Suppliers::NumberField, Edit1}, {Suppliers::NameField, Edit2}});
        return;
    }
    accept();
}
