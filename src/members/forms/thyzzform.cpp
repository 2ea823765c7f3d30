/*
 * Transfers stored value from the selected member's card to another member. Prepare fills in the
 * giving side, and each change of the receiver number looks up the name, so the operator sees who
 * will get the money. Confirming builds one TransferRequest and takes it through TransferReady,
 * CheckTransfer, the question and the booking in that order; each of these can stop the transfer
 * and leave the dialog open.
 */
#include "members/forms/thyzzform.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "members/transfer.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/refusals.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(ThyzzForm);

ThyzzForm::ThyzzForm()
{
    setObjectName(QStringLiteral("hyzzForm"));
    setWindowTitle(QStringLiteral("储值卡转帐"));
    Label7 = new QLabel;
    Label7->setObjectName(QStringLiteral("Label7"));
    Label8 = new QLabel;
    Label8->setObjectName(QStringLiteral("Label8"));
    Edit1 = NamedPasswordEdit(QStringLiteral("Edit1"));
    CurrencyEdit1 = NamedMoneyEdit(QStringLiteral("CurrencyEdit1"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    Edit3 = NamedLineEdit(QStringLiteral("Edit3"));
    Edit3->setEnabled(false);
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    auto *grid = new QGridLayout;
    LabelledRows(grid,
                 {{QStringLiteral("转帐编号："), Label7},
                  {QStringLiteral("当前余额："), Label8},
                  {QStringLiteral("转帐密码："), Edit1},
                  {QStringLiteral("转帐金额："), CurrencyEdit1},
                  {QStringLiteral("接收转帐人编号："), Edit2},
                  {QStringLiteral("接收转帐人姓名："), Edit3}});
    FieldsAboveButtons(this, grid, OkCancelRow(BitBtn1, BitBtn2));
    setFixedSize(300, 270);
    InstallEnterMovesFocus(this);
    // textChanged also fires for changes made by code, so emptying a filled Edit2 in Prepare runs
    // the lookup too.
    OnSignal(Edit2, &QLineEdit::textChanged, this, &ThyzzForm::Edit2Change);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &ThyzzForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void ThyzzForm::Prepare(const QString &memberNo, const QString &balanceText)
{
    Label7->setText(memberNo);
    Label8->setText(balanceText);
    Edit1->clear();
    CurrencyEdit1->setText(QStringLiteral("0"));
    Edit2->clear();
    Edit3->clear();
    Edit1->setFocus();
}

void ThyzzForm::Edit2Change() { Edit3->setText(TransferReceiverName(DB(), Edit2->text())); }

void ThyzzForm::BitBtn1Click()
{
    // An amount that cannot be parsed becomes zero here, so it is left to the checks below to
    // judge it.
    const TransferRequest request{Label7->text(), Edit1->text(), Money::parse(CurrencyEdit1->text()).value_or(Money()),
                                  Edit2->text()};
    // Refusals arrive in two ways, returned by CheckTransfer and thrown by the booking, and both
    // are shown through this lambda. Only a refused password is emptied; the other entries stay
    // for correction.
    const auto show = [this](const Refusal &r) {
        if (r.field == TransferPasswordField)
            Edit1->clear();
        ShowRefusal(
            r, {{TransferPasswordField, Edit1}, {TransferAmountField, CurrencyEdit1}, {TransferReceiverField, Edit2}});
    };
    if (!TransferReady(DB(), request))
        return;
    if (const auto refusal = CheckTransfer(DB(), request)) {
        show(*refusal);
        return;
    }
    if (!Msg::ask(QStringLiteral("确定转帐吗？")))
        return;
    // The check above was made before the question box opened, so the booking can still refuse. On
    // a throw or a false return FSaved is not set and the success message does not appear.
    try {
        if (!BookStoredValueTransfer(DB(), request))
            return;
    } catch (const Refusal &r) {
        show(r);
        return;
    }
    FSaved = true;
    Msg::warn(QStringLiteral("会员转帐成功！"));
    accept();
}
