/*
 * Asks for a member's password in a modal prompt and reports whether the card is accepted.
 * AskMemberPassword drives it: it fills the form, shows it and reads FAccepted once the modal loop
 * has ended. The buttons only set that flag and close the dialog, and a wrong password keeps it
 * open for another try. The function is also published as HandOffs::askMemberPassword during
 * static initialisation.
 */
#include "members/forms/thymmform.h"
#include "data/prompter.h"
#include "members/memberpassword.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/handoffs.h"
#include "ui/modal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(ThymmForm);

// the front desk (and later checkout) asks a member's password through here
[[maybe_unused]] static const bool passwordOffered = (HandOffs::askMemberPassword = AskMemberPassword, true);

ThymmForm::ThymmForm()
{
    setObjectName(QStringLiteral("hymmForm"));
    setWindowTitle(QStringLiteral("会员密码输入窗口"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("会员卡号：")), 0, 0);
    Label3 = new QLabel;
    Label3->setObjectName(QStringLiteral("Label3"));
    grid->addWidget(Label3, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("会员密码：")), 1, 0);
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    grid->addWidget(Edit1, 1, 1);
    auto *buttons = new QHBoxLayout;
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    // Push buttons in a dialog are auto-default, so Enter in the password box could press one;
    // switching this off leaves Enter to the focus handler installed below.
    BitBtn1->setAutoDefault(false);
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    grid->addLayout(buttons, 2, 0, 1, 2);
    setFixedSize(300, 130);
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &ThymmForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &ThymmForm::BitBtn2Click);
}

void ThymmForm::BitBtn1Click()
{
    if (!CheckMemberPassword(Edit1->text(), FExpectedPassword)) {
        Msg::error(QStringLiteral("密码错误，请重新输入！"));
        Edit1->setFocus();
        return;
    }
    FAccepted = 1;
    accept();
}

// Esc runs the same as the button: QDialog::reject
void ThymmForm::BitBtn2Click()
{
    FAccepted = 0;
    reject();
}

bool AskMemberPassword(const QString &cardNo, const QString &storedPassword)
{
    if (storedPassword.isEmpty())
        return true;
    auto *f = Forms::get<ThymmForm>();
    f->Edit1->clear();
    f->Edit1->setFocus();   // the password typed goes here at every showing
    f->Label3->setText(cardNo);
    f->FExpectedPassword = storedPassword;
    // Esc reaches reject without passing through BitBtn2Click, so the flag must be reset before
    // showing; a 1 left from an earlier card would otherwise count for this one.
    f->FAccepted = 0;
    ShowModal(f);
    const bool accepted = f->FAccepted == 1;
    f->FExpectedPassword.clear();
    return accepted;
}
