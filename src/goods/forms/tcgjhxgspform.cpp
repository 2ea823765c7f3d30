/*
 * Asks for the unit cost and quantity of one item, then adds a draft line or changes an existing
 * one. PreparePick or PrepareEdit must run before each showing, as they load the boxes, the mode
 * and the item or row that BitBtn1Click works on. FOldAmount and FNewAmount hold the line's amount
 * before and after, so their difference is what the line adds to a total.
 */
#include "goods/forms/tcgjhxgspform.h"
#include "data/clock.h"
#include "data/numbers.h"
#include "data/thalvexdm.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/refusals.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TcgjhxgspForm);

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }
}

void MakeQuantityBox(QLineEdit *box)
{
    // the keys the box takes; whether the text is a number is judged on "确定"
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.\\-]*")), box));
    // The pattern also matches empty text, so editingFinished still fires for an emptied box and
    // can put the 1 in.
    OnSignal(box, &QLineEdit::editingFinished, box, [box] {
        if (box->text().isEmpty())
            box->setText(QStringLiteral("1"));
    });
}

void MakeUnitCostBox(QLineEdit *box)
{
    AcceptRate(box);
    box->setAlignment(Qt::AlignRight);
}

TcgjhxgspForm::TcgjhxgspForm()
{
    setObjectName(QStringLiteral("cgjhxgspForm"));
    setWindowTitle(s("商品信息"));
    Label1 = new QLabel(s("商品名称："));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label4 = new QLabel;
    Label4->setObjectName(QStringLiteral("Label4"));
    Label2 = new QLabel(s("单位成本："));
    Label2->setObjectName(QStringLiteral("Label2"));
    CurrencyEdit1 = NamedLineEdit(QStringLiteral("CurrencyEdit1"));
    MakeUnitCostBox(CurrencyEdit1);
    Label3 = new QLabel(s("商品数量："));
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    MakeQuantityBox(Edit1);
    Label7 = new QLabel(s("注：在此输入单位成本和商品数量"));
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setStyleSheet(QStringLiteral("color: blue"));
    BitBtn1 = NamedButton(s("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(s("取消"), QStringLiteral("BitBtn2"));
    // Enter moves through the two boxes to "确定", and Enter there confirms
    MakeDefaultButton(BitBtn1);

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label4, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(CurrencyEdit1, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Edit1, 2, 1);
    grid->addWidget(Label7, 3, 0, 1, 2);
    FieldsAboveButtons(this, grid, OkCancelRow(BitBtn1, BitBtn2));
    setFixedSize(300, 190);
    setTabOrder(CurrencyEdit1, Edit1);
    setTabOrder(Edit1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TcgjhxgspForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TcgjhxgspForm::FormCreate()
{
    // Mode 0 means not prepared: confirming then writes nothing and closes the dialog as a cancel.
    FLineMode = 0;
    FOldAmount = Money();
}

void TcgjhxgspForm::PreparePick(const QString &itemCode, const QString &itemName, const QString &unit,
                                const QString &unitCost, const QString &quantity)
{
    CurrencyEdit1->setText(unitCost);
    Edit1->setText(quantity);
    Label4->setText(itemName);
    FItemCode = itemCode;
    FUnit = unit;
    // Mode 1 makes the confirm add a line. No row exists yet, hence row id 0 and an old amount of
    // zero, and the whole new amount counts as increase.
    FLineMode = 1;
    FOldAmount = Money();
    FRowId = 0;
    FNewAmount = Money();
    CurrencyEdit1->setFocus();
}

// The mode is stored as given; 2, 3 and 4 lead to a change of the row, while 1 would add a second
// line.
void TcgjhxgspForm::PrepareEdit(int lineMode, const DraftLine &line)
{
    CurrencyEdit1->setText(Numbers::ShortestText(line.line.unitPrice));
    Edit1->setText(line.line.quantity.toString());
    Label4->setText(line.line.itemName);
    FItemCode = line.line.itemCode;
    FUnit = line.line.unit;
    FOldAmount = line.line.amount;
    FLineMode = lineMode;
    FRowId = line.rowId;
    // Starts equal to the old amount, so a cancelled edit shows a difference of zero.
    FNewAmount = line.line.amount;
    CurrencyEdit1->setFocus();
}

void TcgjhxgspForm::BitBtn1Click()
{
    // Repeats the fallback of MakeQuantityBox, so an empty quantity counts as 1 even if
    // editingFinished has not run.
    if (Edit1->text().isEmpty())
        Edit1->setText(QStringLiteral("1"));
    Quantity q;
    Money price;
    // Quantity and cost are parsed in separate blocks so that a refusal can return the focus to
    // its own box. Nothing is written until both have passed.
    try {
        q = Numbers::ParseNumber(Edit1->text());
    } catch (const Refusal &r) {
        ShowRefusal(r);
        Edit1->setFocus();
        return;
    }
    try {
        price = Numbers::ParseAmount(CurrencyEdit1->text());
    } catch (const Refusal &r) {
        ShowRefusal(r);
        CurrencyEdit1->setFocus();
        return;
    }
    // A unit cost of 3.33 and a quantity of 1.25 give 4.1625, which becomes 4.16.
    const Money amount = price.timesRoundedToCents(q);
    switch (FLineMode) {
        case 1:
            AddPickLine(DB(), {FItemCode, Label4->text(), FUnit, price, q, amount, fmtDateTime(Clock::now())});
            // The name is read back from Label4, where PreparePick put it; there is no separate
            // field for it here.
            break;
        case 2:
        case 3:
        case 4:
            // The row is found by FRowId alone, and the three modes are treated alike here.
            ChangeDraftLine(DB(), FRowId, price, q);
            break;
        default:
            return reject();
    }
    // Set only once the write has returned, so an exception from it leaves the earlier value, and
    // before accept hands control back to the caller.
    FNewAmount = amount;
    accept();
}
