/*
 * Asks how much of one bill line to take back and then has the return written. The opener calls
 * Prepare with the line and its returnable quantity before showing the dialog; confirming reads
 * that line again by id, checks the typed text and only then calls ReturnLine. The dialog is
 * accepted after a return and rejected when the line can no longer be found.
 */
#include "frontdesk/forms/tgktcform.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "data/utf8.h"
#include "frontdesk/returns.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/refusals.h"
#include "ui/selectonfocus.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

VARNEL_REGISTER_FORM(TgktcForm);

TgktcForm::TgktcForm()
{
    setObjectName(S("gktcForm"));
    setWindowTitle(S("退单窗口"));
    Edit1 = new QLineEdit;
    Edit1->setObjectName(S("Edit1"));
    // This limits the characters, not the form: an empty field or "1.2.3" still reaches
    // BitBtn1Click, so the check there gets the raw text.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9.]*")), Edit1));
    Label3 = new QLabel;
    Label3->setObjectName(S("Label3"));
    BitBtn1 = new QPushButton(S("确定"));
    BitBtn1->setObjectName(S("BitBtn1"));
    BitBtn2 = new QPushButton(S("取消"));
    BitBtn2->setObjectName(S("BitBtn2"));
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(S("退单数量：")), 0, 0);
    g->addWidget(Edit1, 0, 1);
    g->addWidget(Label3, 1, 0, 1, 2);
    auto *b = OkCancelRow(BitBtn1, BitBtn2, ButtonRow::Spread);
    g->addLayout(b, 2, 0, 1, 2);
    setFixedSize(280, 130);
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TgktcForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TgktcForm::Prepare(const QString &billNo, const BillLine &line, Quantity returnable)
{
    FBillNo = billNo;
    FCourtNo = line.courtNo;
    FUnitPrice = line.unitPrice;
    FPartner = line.partnerName;
    FBillingMode = line.billingMode;
    FLineId = line.id;
    FItemCode = line.itemCode;
    FItemName = line.itemName;
    FReturnableQty = returnable;
    Edit1->setText(S("1"));
    SelectForTyping(Edit1);   // the quantity typed replaces the 1
    Label3->setText(S("可退数量：") + returnable.toFixed(2));
}

void TgktcForm::BitBtn1Click()
{
    // The line is read again because the copy given to Prepare may be out of date by now.
    const auto line = ReadBillLine(DB(), FLineId);
    if (!line) {
        reject();
        return;
    }
    // A refusal leaves the dialog open with the cursor in the quantity, ready for another try.
    if (const auto refusal = ReturnRefusal(DB(), *line, Edit1->text())) {
        ShowRefusal(*refusal);
        Edit1->setFocus();
        return;
    }
    ReturnLine(DB(), FLineId, Edit1->text());
    accept();
}
