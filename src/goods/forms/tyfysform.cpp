/*
 * Asks for one payment or receipt and books it on a stock document. Settle() sets captions,
 * number, open amount and mode for the kind, then runs the dialog; BitBtn1Click parses the amount
 * and calls AddSettlement. FSettleMode and the text of Label4 carry the kind and the document from
 * one to the other, so both must be set before the confirm button can book.
 */
#include "goods/forms/tyfysform.h"
#include "data/numbers.h"
#include "data/thalvexdm.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(TyfysForm);

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

QLabel *redBold(const QString &name)
{
    auto *l = new QLabel;
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: red"));
    return l;
}
}

TyfysForm::TyfysForm()
{
    setObjectName(QStringLiteral("yfysForm"));
    setWindowTitle(s("应付帐款"));
    Label1 = new QLabel(s("货单编号："));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label4 = redBold(QStringLiteral("Label4"));
    Label2 = new QLabel(s("应付帐款："));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label5 = redBold(QStringLiteral("Label5"));
    Label3 = new QLabel(s("本次付款："));
    Label3->setObjectName(QStringLiteral("Label3"));
    CurrencyEdit1 = NamedMoneyEdit(QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setAlignment(Qt::AlignLeft);
    BitBtn1 = NamedButton(s("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(s("取消"), QStringLiteral("BitBtn2"));
    // Enter moves from the amount to "确定", and Enter there confirms
    MakeDefaultButton(BitBtn1);

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label4, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Label5, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(CurrencyEdit1, 2, 1);
    FieldsAboveButtons(this, grid, OkCancelRow(BitBtn1, BitBtn2));
    setFixedSize(300, 160);
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TyfysForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// Mode 0 stands for no settlement chosen; while it lasts, BitBtn1Click closes the dialog without
// booking.
void TyfysForm::FormCreate() { FSettleMode = 0; }

bool TyfysForm::Settle(const StockDocumentHeader &header, Settlement kind)
{
    const bool payment = kind == Settlement::Payment;
    Label2->setText(payment ? s("应付帐款：") : s("应收帐款："));
    Label3->setText(payment ? s("本次付款：") : s("本次收款："));
    // The label is also the key that BitBtn1Click books under, so it must hold the bare number
    // without decoration.
    Label4->setText(header.docNo);
    Label5->setText(fmtMoney(OpenAmount(header, kind)));
    CurrencyEdit1->setText(QStringLiteral("0"));
    FSettleMode = payment ? 1 : 2;
    setWindowTitle(payment ? s("应付帐款") : s("应收账款"));
    CurrencyEdit1->setFocus();
    // Selecting the 0 lets the first typed digit replace it.
    CurrencyEdit1->selectAll();
    return ShowModal(this) == QDialog::Accepted;
}

void TyfysForm::BitBtn1Click()
{
    Money amount;
    try {
        // Text that does not parse keeps the dialog open with the focus back in the field, so that
        // the operator can correct it; a refused booking closes it.
        amount = Numbers::ParseAmount(CurrencyEdit1->text());
    } catch (const Refusal &r) {
        ShowRefusal(r);
        CurrencyEdit1->setFocus();
        return;
    }
    if (FSettleMode != 1 && FSettleMode != 2)
        return reject();
    try {
        AddSettlement(DB(), Label4->text(), FSettleMode == 1 ? Settlement::Payment : Settlement::Receipt, amount);
    } catch (const Refusal &r) {
        // the document is no longer there: nothing was written
        ShowRefusal(r);
        // Closing as rejected makes Settle return false, so the caller does not take the amount as
        // added.
        return reject();
    }
    accept();
}
