/*
 * Moves a member to a new card number once the current card's password has been given. Prepare
 * fills the form; the confirm button then packs the label and both boxes into one CardReplacement,
 * which is checked, confirmed by the operator and written, in that order. FSaved turns true only
 * on the path where the write succeeded.
 */
#include "members/forms/thyhkform.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "members/memberrecord.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/refusals.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(ThyhkForm);

ThyhkForm::ThyhkForm()
{
    setObjectName(QStringLiteral("hyhkForm"));
    setWindowTitle(QStringLiteral("会员换卡"));
    Label4 = new QLabel;
    Label4->setObjectName(QStringLiteral("Label4"));
    Edit1 = NamedPasswordEdit(QStringLiteral("Edit1"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    auto *grid = new QGridLayout;
    LabelledRows(grid,
                 {{QStringLiteral("换卡前卡号："), Label4},
                  {QStringLiteral("当前卡密码："), Edit1},
                  {QStringLiteral("换卡后卡号："), Edit2}});
    FieldsAboveButtons(this, grid, OkCancelRow(BitBtn1, BitBtn2));
    setFixedSize(280, 135);
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &ThyhkForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void ThyhkForm::Prepare(const QString &memberNo, const QString &storedPassword)
{
    Label4->setText(memberNo);
    Edit1->clear();
    Edit2->clear();
    FCurrentPassword = storedPassword;
    Edit1->setFocus();
}

void ThyhkForm::BitBtn1Click()
{
    // One snapshot feeds both the check and the write, so the values that were checked are the
    // ones stored, even though a question box opens in between.
    const CardReplacement request{Label4->text(), Edit1->text(), Edit2->text()};
    const RefusalFields fields{{CardPasswordField, Edit1}, {NewCardNoField, Edit2}};
    if (const auto refusal = CardReplacementRefusal(DB(), request)) {
        // A refused password is emptied and has to be typed again, while a refused card number
        // stays in its box for correction.
        if (refusal->field == CardPasswordField)
            Edit1->clear();
        ShowRefusal(*refusal, fields);
        return;
    }
    if (!Msg::ask(QStringLiteral("确定换卡吗？")))
        return;
    if (!ReplaceMemberCard(DB(), request)) {   // the member was deleted meanwhile
        reject();
        return;
    }
    FSaved = true;
    accept();
}
