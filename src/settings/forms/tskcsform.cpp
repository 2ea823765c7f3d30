/*
 * Asks how many uses of one item a card unit covers and writes the answer to the count card work
 * table. PrepareAdd or PrepareEdit stores the item or line to act on and sets FIsNew, which
 * BitBtn1Click uses to choose between adding a line and changing an existing one.
 */
#include "settings/forms/tskcsform.h"
#include "data/thalvexdm.h"
#include "settings/countcards.h"
#include "settings/forms/settingsui.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/refusals.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TskcsForm);

TskcsForm::TskcsForm()
{
    setObjectName(QStringLiteral("skcsForm"));
    setWindowTitle(QStringLiteral("可刷卡次数"));
    Label2 = new QLabel;
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    MakeNumericField(Edit1, NumericKind::Digits, QStringLiteral("0"));
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("项目名称："), Label2);
    form->addRow(QStringLiteral("刷卡次数："), Edit1);
    auto *buttons = OkCancelRow(BitBtn1, BitBtn2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(buttons);
    setFixedSize(260, 130);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TskcsForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TskcsForm::PrepareAdd(const QString &itemCode, const QString &itemName, qint64 unitPrice)
{
    FIsNew = 1;
    FItemCode = itemCode;
    FItemName = itemName;
    FUnitPrice = unitPrice;
    // A new item has no line yet; the add branch of BitBtn1Click does not read this value.
    FLineId = 0;
    Label2->setText(itemName);
    Edit1->setText(QStringLiteral("0"));
}

// Only the line number and the new count are used when saving an edit; the item's code and price
// are just kept, and its name is shown.
void TskcsForm::PrepareEdit(qint64 lineId, const QString &itemCode, const QString &itemName, qint64 unitPrice, int uses)
{
    FIsNew = 0;
    FItemCode = itemCode;
    FItemName = itemName;
    FUnitPrice = unitPrice;
    FLineId = lineId;
    Label2->setText(itemName);
    Edit1->setText(QString::number(uses));
}

void TskcsForm::BitBtn1Click()
{
    // A blank field counts as zero, so a field holding only spaces becomes "0" before it is
    // parsed.
    if (Edit1->text().trimmed().isEmpty())
        Edit1->setText(QStringLiteral("0"));
    try {
        // Parsing and writing share one try block, so a refusal from either keeps the dialog open.
        const int uses = ParseUsesPerUnit(Edit1->text());
        if (FIsNew == 1)
            AddCountCardWorkItem(DB(), FItemCode, FItemName, FUnitPrice, uses);
        else
            SetCountCardWorkUses(DB(), FLineId, uses);
    } catch (const Refusal &r) {
        // The map links the refused field to its widget.
        ShowRefusal(r, {{UsesField, Edit1}});
        return;
    }
    accept();
}
