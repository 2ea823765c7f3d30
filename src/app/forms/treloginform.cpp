#include "app/forms/treloginform.h"
#include "app/forms/thbdlform.h"
#include "app/login.h"
#include "board/forms/tmainform.h"
#include "data/prompter.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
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
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("操作人员："), ComboBox1);
    form->addRow(QStringLiteral("用户密码："), Edit1);
    BitBtn1 = new QPushButton(QStringLiteral("登录"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("取消"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    form->addRow(buttons);
    InstallEnterMovesFocus(this);
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { Edit1->setFocus(); });
    connect(BitBtn1, &QPushButton::clicked, this, &TreloginForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TreloginForm::Prepare()
{
    ComboBox1->clear();
    ComboBox1->addItems(OperatorNames(DB()));
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    Edit1->clear();
}

void TreloginForm::BitBtn1Click()
{
    const QString name = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    switch (CheckLogin(DB(), name, Edit1->text())) {
    case LoginResult::UnknownOperator:
        Msg::error(QStringLiteral("查无此人！"));
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setFocus();
        return;
    case LoginResult::WrongPassword:
        Msg::error(QStringLiteral("您输入的密码不对，不能换班登录！"));
        Edit1->clear();
        Edit1->setFocus();
        return;
    case LoginResult::Ok:
        break;
    }
    ThbdlForm *handover = Forms::get<ThbdlForm>();
    BookHandover(DB(), handover->figures(), name, handover->handedIn(), handover->passedOn(), Clock::now());
    Session::setOperatorName(name);
    Forms::get<TmainForm>()->StatusPanel1->setText(QStringLiteral(" 操作人员：") + name);
    accept();
    handover->accept();
}
