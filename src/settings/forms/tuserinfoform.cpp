/*
 * Shows and saves the venue's contact data. N38Click, reached from the registered command, loads
 * the stored data into the fields and then shows the dialog; BitBtn1Click checks the name and
 * saves all five fields together. Cancelling saves nothing, and the next load overwrites what was
 * typed.
 */
#include "settings/forms/tuserinfoform.h"
#include "data/prompter.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "settings/companyinfo.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TuserinfoForm);
VARNEL_COMMAND(userinfo, "您的公司名称、地址、电话设置", [] { N38Click(); });

void N38Click()
{
    auto *f = Forms::get<TuserinfoForm>();
    // Must come before ShowModal, otherwise text left from a cancelled showing could reappear as
    // if stored.
    f->LoadCompanyInfo();
    ShowModal(f);
}

TuserinfoForm::TuserinfoForm()
{
    setObjectName(QStringLiteral("userinfoForm"));
    setWindowTitle(QStringLiteral("公司信息设置"));
    auto *group = new QGroupBox(QStringLiteral("公司信息"), this);
    auto *form = new QFormLayout(group);
    // Takes the pointer by reference so that the new field is stored in the member passed in, and
    // adds its captioned row.
    auto edit = [group, form](QLineEdit *&e, const char *name, const QString &caption) {
        e = new QLineEdit(group);
        e->setObjectName(QString::fromLatin1(name));
        e->setMinimumWidth(300);
        form->addRow(caption, e);
    };
    edit(Edit1, "Edit1", QStringLiteral("公司名称："));
    edit(Edit2, "Edit2", QStringLiteral("公司电话："));
    edit(Edit3, "Edit3", QStringLiteral("电子邮箱："));
    edit(Edit4, "Edit4", QStringLiteral("公司网址："));
    edit(Edit5, "Edit5", QStringLiteral("公司地址："));
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // In a QDialog an auto-default button is pressed by Enter; switching this off for both buttons
    // leaves Enter to the focus movement installed below.
    BitBtn1->setAutoDefault(false);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    auto *buttons = OkCancelRow(BitBtn1, BitBtn2);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(group);
    lay->addLayout(buttons);
    lay->setSizeConstraint(QLayout::SetFixedSize);

    OnSignal(BitBtn1, &QPushButton::clicked, this, &TuserinfoForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    InstallEnterMovesFocus(this);
    RegisterInputMethodFields("TuserinfoForm",
                              {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3"),
                               QStringLiteral("Edit4"), QStringLiteral("Edit5")});
}

// Comes from the session, not from Edit1, so unsaved typing does not show through it.
QString TuserinfoForm::FCompanyName() const { return Session::companyName(); }

void TuserinfoForm::LoadCompanyInfo()
{
    const CompanyInfo c = ReadCompanyInfo(DB());
    Edit1->setText(c.name);
    Edit2->setText(c.phone);
    Edit3->setText(c.email);
    Edit4->setText(c.website);
    Edit5->setText(c.address);
}

void TuserinfoForm::BitBtn1Click()
{
    // A name of blanks alone is refused, but the trimming serves just this test: the text is
    // handed on as typed. The save below takes five strings by position, so a swapped pair would
    // still compile.
    if (Edit1->text().trimmed().isEmpty()) {
        Msg::warn(QStringLiteral("公司名称不能为空！"));
        Edit1->setFocus();
        return;
    }
    // the title and the status bar follow the saved name at once
    SaveCompanyInfo(DB(), {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text()});
    accept();
}
