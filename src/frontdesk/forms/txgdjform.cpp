/*
 * Lets the user add to the deposit of an occupied court and edit its remark. OpenAmendmentFor
 * stops at courts that OccupiedCourtRefusal objects to, Prepare loads the registration, and
 * confirming passes the court, the deposit shown, the further payment and the remark to
 * AmendRegistration. Amounts travel as text in the two line edits and are parsed back by amountOf.
 */
#include "frontdesk/forms/txgdjform.h"
#include "data/errors.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "data/utf8.h"
#include "frontdesk/courtchange.h"
#include "frontdesk/forms/boardcourt.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

VARNEL_REGISTER_FORM(TxgdjForm);
VARNEL_COMMAND(amendment, "修改登记", [] { OpenAmendmentFor(SelectedBoardCourt()); });

namespace {
// The comma expression runs the registration during static initialisation and leaves 0 in the
// constant; the constructor mentions it so that it counts as used.
const int kRegistered = (RegisterInputMethodFields("TxgdjForm", {QStringLiteral("Edit1")}), 0);

// An empty field counts as zero; text that Money::parse cannot read throws a Refusal quoting it.
Money amountOf(const QLineEdit *e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return Money();
    const auto m = Money::parse(t);
    if (!m)
        throw Refusal(QStringLiteral("'%1' 不是有效的金额").arg(t));
    return *m;
}
}

TxgdjForm::TxgdjForm()
{
    (void)kRegistered;
    setObjectName(S("xgdjForm"));
    setWindowTitle(S("修改登记"));
    Label1 = new QLabel;
    Label1->setObjectName(S("Label1"));
    CurrencyEdit1 = new QLineEdit;
    CurrencyEdit1->setObjectName(S("CurrencyEdit1"));
    CurrencyEdit1->setReadOnly(true);
    CurrencyEdit2 = new QLineEdit;
    CurrencyEdit2->setObjectName(S("CurrencyEdit2"));
    // Digits with at most two decimals: "12.50" and ".5" fit, "12.505" and a minus sign do not.
    CurrencyEdit2->setValidator(
        new QRegularExpressionValidator(QRegularExpression(S("[0-9]*\\.?[0-9]{0,2}")), CurrencyEdit2));
    Edit1 = new QLineEdit;
    Edit1->setObjectName(S("Edit1"));
    BitBtn1 = new QPushButton(S("确定"));
    BitBtn1->setObjectName(S("BitBtn1"));
    BitBtn2 = new QPushButton(S("取消"));
    BitBtn2->setObjectName(S("BitBtn2"));
    auto *g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0, 1, 2);
    g->addWidget(new QLabel(S("已交押金：")), 1, 0);
    g->addWidget(CurrencyEdit1, 1, 1);
    g->addWidget(new QLabel(S("续交押金：")), 2, 0);
    g->addWidget(CurrencyEdit2, 2, 1);
    g->addWidget(new QLabel(S("备注信息：")), 3, 0);
    g->addWidget(Edit1, 3, 1);
    auto *b = OkCancelRow(BitBtn1, BitBtn2, ButtonRow::Spread);
    g->addLayout(b, 4, 0, 1, 2);
    setFixedSize(300, 190);
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TxgdjForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TxgdjForm::Prepare(const QString &courtNo)
{
    Label1->setText(courtNo);
    Edit1->clear();
    // Zero goes in first, so a court without a registration shows no figures from an earlier one.
    // The further payment stays at zero either way.
    CurrencyEdit1->setText(Money().toString());
    CurrencyEdit2->setText(Money().toString());
    const Registration reg = ReadRegistration(DB(), courtNo);
    if (reg.found) {
        CurrencyEdit1->setText(reg.deposit.toString());
        Edit1->setText(reg.remark);
    }
}

void TxgdjForm::BitBtn1Click()
{
    // Both amounts are parsed before the call, so a Refusal from amountOf means nothing is amended
    // and neither the success message nor accept() is reached.
    AmendRegistration(DB(), Label1->text(), amountOf(CurrencyEdit1), amountOf(CurrencyEdit2), Edit1->text());
    Msg::warn(S("修改信息成功！"));
    accept();
}

void OpenAmendmentFor(const QString &courtNo)
{
    if (const auto refusal = OccupiedCourtRefusal(DB(), courtNo, S("请选择场地后修改登记！"))) {
        ShowRefusal(*refusal);
        return;
    }
    auto *w = Forms::get<TxgdjForm>();
    w->Prepare(courtNo);
    ShowModal(w);
}
