/*
 * Logs in the incoming operator and completes the handover begun in ThbdlForm. Prepare resets the
 * fields; an accepted password then leads to the booking, the change of operator in Session, its
 * announcement and the closing of both windows. The figures and amounts are read from ThbdlForm,
 * so that form must have been prepared first.
 */
#include "app/forms/treloginform.h"
#include "app/forms/loginrefusal.h"
#include "app/forms/thbdlform.h"
#include "app/login.h"
#include "data/notifier.h"
#include "data/prompter.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(TreloginForm);

TreloginForm::TreloginForm()
{
    setObjectName(QStringLiteral("reloginForm"));
    setWindowTitle(QStringLiteral("换班登录"));
    auto *form = new QFormLayout(this);
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Edit1 = NamedPasswordEdit(QStringLiteral("Edit1"));
    form->addRow(QStringLiteral("操作人员："), ComboBox1);
    form->addRow(QStringLiteral("用户密码："), Edit1);
    BitBtn1 = NamedButton(QStringLiteral("登录"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    MakeDefaultButton(BitBtn1);   // Enter moves through the fields, then logs in
    form->addRow(OkCancelRow(BitBtn1, BitBtn2, ButtonRow::Spread));
    InstallEnterMovesFocus(this);
    // activated comes only from a choice by the user, so Prepare's setCurrentIndex does not move
    // the focus.
    OnSignal(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { Edit1->setFocus(); });
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TreloginForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TreloginForm::Prepare()
{
    ComboBox1->clear();
    ComboBox1->addItems(OperatorNames(DB()));
    // -1 means no choice; BitBtn1Click then checks an empty name.
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    Edit1->clear();
}

void TreloginForm::BitBtn1Click()
{
    const QString name = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    if (!LoginAccepted(CheckLogin(DB(), name, Edit1->text()), ComboBox1, Edit1,
                       QStringLiteral("您输入的密码不对，不能换班登录！")))
        return;
    ThbdlForm *handover = Forms::get<ThbdlForm>();
    // Booked while Session still names the outgoing operator; should the booking throw, the
    // operator is unchanged and both windows stay open.
    BookHandover(DB(), handover->figures(), name, handover->handedIn(), handover->passedOn(), Clock::now());
    Session::setOperatorName(name);
    // Sent after Session is set, so a receiver that reads the name there finds the new one.
    Q_EMIT Notify().operatorChanged(name);
    accept();
    handover->accept();
}
