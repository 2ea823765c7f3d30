/*
 * Lets a member's password be changed after the old one is typed and the new one typed twice.
 * Prepare sets the member and empties the boxes; the OK button passes all four texts to
 * ChangeMemberPassword, and the window closes only when that succeeds.
 */
#include "members/forms/txgmmform.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "members/memberrecord.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/refusals.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(TxgmmForm);

TxgmmForm::TxgmmForm()
{
    setObjectName(QStringLiteral("xgmmForm"));
    setWindowTitle(QStringLiteral("修改密码"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    // Display only, yet BitBtn1Click reads the member number back from this box, so it must hold
    // exactly what Prepare was given.
    Edit1->setEnabled(false);
    Edit2 = NamedPasswordEdit(QStringLiteral("Edit2"));
    Edit3 = NamedPasswordEdit(QStringLiteral("Edit3"));
    Edit4 = NamedPasswordEdit(QStringLiteral("Edit4"));
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    auto *grid = new QGridLayout;
    LabelledRows(grid,
                 {{QStringLiteral("会员编号："), Edit1},
                  {QStringLiteral("旧密码："), Edit2},
                  {QStringLiteral("新密码："), Edit3},
                  {QStringLiteral("确认新密码："), Edit4}});
    FieldsAboveButtons(this, grid, OkCancelRow(BitBtn1, BitBtn2));
    setFixedSize(280, 190);
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TxgmmForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TxgmmForm::Prepare(const QString &memberNo)
{
    Edit1->setText(memberNo);
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    Edit2->setFocus();
}

void TxgmmForm::BitBtn1Click()
{
    try {
        // False leaves the window open with the typed texts kept; a Refusal clears boxes and shows
        // its message.
        if (!ChangeMemberPassword(DB(), {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text()}))
            return;
    } catch (const Refusal &r) {
        // A refused old password keeps the new pair; any other refusal keeps the old password and
        // clears both new boxes.
        if (r.field == OldPasswordField) {
            Edit2->clear();
        } else {
            Edit3->clear();
            Edit4->clear();
        }
        ShowRefusal(r, {{OldPasswordField, Edit2}, {PasswordField, Edit3}});
        return;
    }
    FSaved = true;
    Msg::warn(QStringLiteral("密码修改成功！"));
    accept();
}
