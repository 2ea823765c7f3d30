/*
 * Adds or edits one member level: its name, starting points, two discount rates and an optional
 * daily limit. PrepareAdd resets the fields and PrepareEdit loads a stored level; both set FIsNew
 * and bring the limit's spin box in line with its check box. The OK button passes the entries to
 * SaveMemberLevel, and a Refusal leaves the dialog open.
 */
#include "settings/forms/thydjform.h"
#include "data/numbers.h"
#include "data/thalvexdm.h"
#include "settings/forms/settingsui.h"
#include "settings/memberlevels.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/refusals.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(ThydjForm);

ThydjForm::ThydjForm()
{
    setObjectName(QStringLiteral("hydjForm"));
    setWindowTitle(QStringLiteral("会员等级设置"));
    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    Edit1 = new QLineEdit;
    Edit2 = new QLineEdit;
    Edit3 = new QLineEdit;
    Edit4 = new QLineEdit;
    named(Edit1, "Edit1");
    named(Edit2, "Edit2");
    named(Edit3, "Edit3");
    named(Edit4, "Edit4");
    MakeNumericField(Edit2, NumericKind::Digits, QStringLiteral("0"));
    MakeNumericField(Edit3, NumericKind::Decimal, QStringLiteral("1"));
    MakeNumericField(Edit4, NumericKind::Decimal, QStringLiteral("1"));
    CheckBox1 = new QCheckBox(QStringLiteral("限制每天使用"));
    named(CheckBox1, "CheckBox1");
    SpinEdit1 = new QSpinBox;
    named(SpinEdit1, "SpinEdit1");
    // QSpinBox clamps setValue to this range, so the count passed to SaveMemberLevel lies between
    // 0 and 9999.
    SpinEdit1->setRange(0, 9999);
    BitBtn1 = new QPushButton(QStringLiteral("确定"));
    BitBtn2 = new QPushButton(QStringLiteral("取消"));
    named(BitBtn1, "BitBtn1");
    named(BitBtn2, "BitBtn2");
    BitBtn1->setDefault(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("会员等级："), Edit1);
    form->addRow(QStringLiteral("初始积分："), Edit2);
    form->addRow(QStringLiteral("商品打折："), Edit3);
    form->addRow(QStringLiteral("场地费打折："), Edit4);
    auto *limit = new QHBoxLayout;
    limit->addWidget(CheckBox1);
    limit->addWidget(SpinEdit1);
    limit->addWidget(new QLabel(QStringLiteral("次")));
    limit->addStretch();
    auto *note = new QLabel(QStringLiteral("注：0.8即为八折，1为不打折"));
    note->setStyleSheet(QStringLiteral("color: red"));
    auto *buttons = OkCancelRow(BitBtn1, BitBtn2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(limit);
    v->addWidget(note);
    v->addLayout(buttons);
    setFixedSize(300, 250);

    // clicked is emitted for user clicks but not for setChecked. The Prepare methods therefore
    // don't trigger CheckBox1Click and have to set the spin box themselves.
    OnSignal(CheckBox1, &QCheckBox::clicked, this, &ThydjForm::CheckBox1Click);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &ThydjForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    InstallEnterMovesFocus(this);
    RegisterInputMethodFields("ThydjForm", {QStringLiteral("Edit1")});
}

// Must also undo what PrepareEdit leaves behind, such as the disabled name field.
void ThydjForm::PrepareAdd()
{
    Edit1->clear();
    Edit1->setEnabled(true);
    Edit2->clear();
    // A rate of 1 means full price, so a new level gives no discount until a rate is changed.
    Edit3->setText(QStringLiteral("1"));
    Edit4->setText(QStringLiteral("1"));
    CheckBox1->setChecked(false);
    SpinEdit1->setValue(0);
    SpinEdit1->setEnabled(false);
    FIsNew = 1;
}

void ThydjForm::PrepareEdit(const QString &levelName)
{
    // If the level isn't found, a MemberLevel holding just the name is used, and the other fields
    // show that struct's defaults instead of values from an earlier use.
    const MemberLevel l = FindMemberLevel(DB(), levelName).value_or(MemberLevel{levelName});
    Edit1->setText(l.name);
    Edit1->setEnabled(false);
    Edit2->setText(QString::number(l.initialPoints));
    Edit3->setText(Numbers::ShortestText(l.goodsRate));
    Edit4->setText(Numbers::ShortestText(l.courtFeeRate));
    CheckBox1->setChecked(l.dailyLimitOn);
    SpinEdit1->setValue(l.dailyLimit);
    // Editable only while the limit is on, the same rule CheckBox1Click keeps.
    SpinEdit1->setEnabled(l.dailyLimitOn);
    FIsNew = 0;
}

// Switching the limit off also clears the count. With 5 entered, unticking gives 0, and ticking
// again enables the box at 0, not at 5.
void ThydjForm::CheckBox1Click()
{
    SpinEdit1->setEnabled(CheckBox1->isChecked());
    if (!CheckBox1->isChecked())
        SpinEdit1->setValue(0);
}

void ThydjForm::BitBtn1Click()
{
    try {
        // Points and rates go over as typed text, so turning them into numbers is left to
        // SaveMemberLevel.
        SaveMemberLevel(
            DB(),
            {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), CheckBox1->isChecked(), SpinEdit1->value()},
            FIsNew == 1);
    } catch (const Refusal &r) {
        // Just the level name is tied to a widget here; other refusals are shown without a field
        // of their own.
        ShowRefusal(r, {{LevelNameField, Edit1}});
        return;
    }
    accept();
}
