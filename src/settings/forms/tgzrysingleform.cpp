/*
 * Takes the name and password of a new operator, checks them and adds the operator.
 * CheckNewOperator decides first whether the entries are acceptable; each rejected case shows its
 * message, sets the focus and leaves the dialog open. On success the handler works directly on the
 * shared TczszForm, saving its pending rights and refreshing its lists before this dialog closes.
 */
#include "settings/forms/tgzrysingleform.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "settings/forms/tczszform.h"
#include "settings/operators.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(TgzrysingleForm);

namespace {
// A global object whose constructor registers the name field during static initialisation, before
// any form is created.
struct Fields {
    Fields() { RegisterInputMethodFields("TgzrysingleForm", {QStringLiteral("Edit1")}); }
} fields;
}

TgzrysingleForm::TgzrysingleForm()
{
    setObjectName(QStringLiteral("gzrysingleForm"));
    setWindowTitle(QStringLiteral("操作人员"));
    auto *form = new QFormLayout(this);
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit2 = NamedPasswordEdit(QStringLiteral("Edit2"));
    Edit3 = NamedPasswordEdit(QStringLiteral("Edit3"));
    form->addRow(QStringLiteral("操作人员："), Edit1);
    form->addRow(QStringLiteral("操作密码："), Edit2);
    form->addRow(QStringLiteral("确认密码："), Edit3);
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    form->addRow(OkCancelRow(BitBtn1, BitBtn2, ButtonRow::Spread));
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TgzrysingleForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// Run before each showing, and again when the name is taken, so that no earlier name or password
// remains.
void TgzrysingleForm::Prepare()
{
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit1->setFocus();
}

void TgzrysingleForm::BitBtn1Click()
{
    const NewOperatorCheck c = CheckNewOperator(DB(), Edit1->text(), Edit2->text(), Edit3->text());
    switch (c) {
        case NewOperatorCheck::EmptyName:
            Msg::error(NewOperatorCheckText(c));
            Edit1->setFocus();
            return;
        case NewOperatorCheck::EmptyPassword:
            Msg::error(NewOperatorCheckText(c));
            Edit2->setFocus();
            return;
        case NewOperatorCheck::PasswordsDiffer:
            Msg::warn(NewOperatorCheckText(c));
            Edit2->clear();
            Edit3->clear();
            Edit2->setFocus();
            return;
        case NewOperatorCheck::NameTaken:
            Msg::warn(NewOperatorCheckText(c));
            // Starts over completely: the passwords are emptied along with the name.
            Prepare();
            return;
        case NewOperatorCheck::Ok:
            break;
    }
    TczszForm *rights = Forms::get<TczszForm>();
    // The LoadRights call below replaces the cache, so ticks the user has set for another operator
    // are saved first.
    rights->rights.save(DB());
    AddOperator(DB(), Edit1->text(), Edit2->text());
    // The order matters: reloading makes the first operator current, and LoadRights then loads the
    // rights of that one, which need not be the operator just added.
    rights->ReloadOperators();
    rights->LoadRights();
    accept();
}
