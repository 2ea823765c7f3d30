/*
 * Adds or edits one partner's master data in a single dialog. The caller runs PrepareAdd or
 * PrepareEdit first, which fill the fields and set FIsNew; BitBtn1Click then gathers the fields
 * into a PartnerInput and saves it as a new or an existing partner according to that flag. The
 * dialog closes as accepted only when the save is not refused.
 */
#include "settings/forms/tjsszform.h"
#include "data/errors.h"
#include "data/thalvexdm.h"
#include "settings/partners.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/refusals.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TjsszForm);
static const bool kImFields =
    (RegisterInputMethodFields("TjsszForm",
                               {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3"),
                                QStringLiteral("Edit4"), QStringLiteral("Memo1")}),
     true);

TjsszForm::TjsszForm()
{
    setObjectName(QStringLiteral("jsszForm"));
    setWindowTitle(QStringLiteral("陪练设置"));
    auto edit = [](const char *name) {
        auto *e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    Edit1 = edit("Edit1");
    Edit2 = edit("Edit2");
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("男"), QStringLiteral("女")});
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    Edit3 = edit("Edit3");
    Edit4 = edit("Edit4");
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    auto *group = new QGroupBox(QStringLiteral("基本情况"));
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("编号："), Edit1);
    form->addRow(QStringLiteral("姓名："), Edit2);
    form->addRow(QStringLiteral("性别："), ComboBox1);
    form->addRow(QStringLiteral("陪练级别："), ComboBox2);
    form->addRow(QStringLiteral("联系方式："), Edit3);
    form->addRow(QStringLiteral("身份证号："), Edit4);
    form->addRow(QStringLiteral("描述："), Memo1);
    auto *v = new QVBoxLayout(this);
    v->addWidget(group);
    auto *buttons = OkCancelRow(BitBtn1, BitBtn2);
    v->addLayout(buttons);
    InstallEnterMovesFocus(this);   // the memo keeps Enter for new lines
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TjsszForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// Undoes what an earlier edit may have left behind, including the read-only number field. The
// grade list is read again each time, so grades changed in the meantime show up.
void TjsszForm::PrepareAdd()
{
    ComboBox2->clear();
    ComboBox2->addItems(Partners::GradeNames(DB()));
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
        e->clear();
    Memo1->clear();
    ComboBox1->setCurrentIndex(0);
    // Picks the first grade if there is one; with an empty list the index is -1 and BitBtn1Click
    // sends an empty grade.
    ComboBox2->setCurrentIndex(ComboBox2->count() > 0 ? 0 : -1);
    Edit1->setReadOnly(false);
    FIsNew = 1;
}

void TjsszForm::PrepareEdit(const QString &partnerNo)
{
    const auto p = Partners::Partner(DB(), partnerNo);
    // Thrown before any field or FIsNew changes, so a missing partner leaves the form as it was.
    if (!p)
        throw SilentAbort();
    ComboBox2->clear();
    ComboBox2->addItems(Partners::GradeNames(DB()));
    Edit1->setText(p->text(QStringLiteral("编号")));
    Edit2->setText(p->text(QStringLiteral("姓名")));
    // A stored sex or grade that is not among the entries gives -1 from findText, so the box shows
    // no choice. Saving in that state sends an empty string, not the old value. The grade list
    // must be filled before its lookup.
    ComboBox1->setCurrentIndex(ComboBox1->findText(p->text(QStringLiteral("性别"))));
    ComboBox2->setCurrentIndex(ComboBox2->findText(p->text(QStringLiteral("陪练等级"))));
    Edit3->setText(p->text(QStringLiteral("联系方式")));
    Edit4->setText(p->text(QStringLiteral("身份证号")));
    Memo1->setPlainText(p->text(QStringLiteral("描述")));
    // The number identifies the partner being updated, so it can't be changed while editing.
    Edit1->setReadOnly(true);
    FIsNew = 0;
}

void TjsszForm::BitBtn1Click()
{
    Partners::PartnerInput in;
    in.no = Edit1->text();
    in.name = Edit2->text();
    in.sex = ComboBox1->currentIndex() < 0 ? QString() : ComboBox1->currentText();
    in.grade = ComboBox2->currentIndex() < 0 ? QString() : ComboBox2->currentText();
    in.contact = Edit3->text();
    in.idCardNo = Edit4->text();
    in.description = Memo1->toPlainText();
    try {
        // The flag, not the content of the number field, decides between adding and updating.
        Partners::SavePartner(DB(), FIsNew == 1, in);
    } catch (const Refusal &e) {
        ShowRefusal(e);
        // Focus goes to the number field whichever field was refused, and the entered data stays
        // for another try.
        Edit1->setFocus();
        return;
    }
    accept();
}
