/*
 * Lets the operator who is logged in replace their own password. The command passes the session's
 * operator name to Prepare, which stores it in UserName and empties the fields; the OK button then
 * hands all three entries to ChangeOperatorPassword. That function's result decides which message
 * appears, which fields are emptied and where the cursor goes.
 */
#include "settings/forms/tchangemmform.h"
#include "data/prompter.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "settings/operators.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/modal.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(TchangemmForm);

VARNEL_COMMAND(changemm, "更改当前用户操作密码", [] {
    TchangemmForm *w = Forms::get<TchangemmForm>();
    // Must come before ShowModal: it sets whose password is changed and removes what an earlier
    // use left in the fields.
    w->Prepare(Session::operatorName());
    ShowModal(w);
});

TchangemmForm::TchangemmForm()
{
    setObjectName(QStringLiteral("changemmForm"));
    setWindowTitle(QStringLiteral("更改密码"));
    auto *form = new QFormLayout(this);
    Edit1 = NamedPasswordEdit(QStringLiteral("Edit1"));
    Edit2 = NamedPasswordEdit(QStringLiteral("Edit2"));
    Edit3 = NamedPasswordEdit(QStringLiteral("Edit3"));
    form->addRow(QStringLiteral("原密码："), Edit1);
    form->addRow(QStringLiteral("新密码："), Edit2);
    form->addRow(QStringLiteral("确认密码："), Edit3);
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    form->addRow(OkCancelRow(BitBtn1, BitBtn2, ButtonRow::Spread));
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TchangemmForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TchangemmForm::Prepare(const QString &userName)
{
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    UserName = userName;
    Edit1->setFocus();
}

// The dialog closes with accept on Ok alone; the other results return early and leave it open for
// another try.
void TchangemmForm::BitBtn1Click()
{
    const PasswordChange c = ChangeOperatorPassword(DB(), UserName, Edit1->text(), Edit2->text(), Edit3->text());
    switch (c) {
        case PasswordChange::WrongOldPassword:
            Msg::warn(PasswordChangeText(c));
            // The new password and its confirmation stay, so just the old one has to be typed
            // again.
            Edit1->clear();
            Edit1->setFocus();
            return;
        case PasswordChange::EmptyPassword:
            Msg::error(PasswordChangeText(c));
            Edit2->setFocus();
            return;
        case PasswordChange::PasswordsDiffer:
            Msg::warn(PasswordChangeText(c));
            // The entries are masked and the user can't see which one is mistyped, so both are
            // emptied.
            Edit2->clear();
            Edit3->clear();
            Edit2->setFocus();
            return;
        case PasswordChange::Ok:
            break;
    }
    accept();
}
