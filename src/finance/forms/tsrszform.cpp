/*
 * Builds the entry dialog shared by the finance kinds and saves what is typed in it as one entry.
 * TsrszForm supplies the kind Income, an object name and a title; the controls and handlers belong
 * to FinanceEntryDialog. Prepare loads the lists and defaults before a showing, then the save
 * button packs the fields into a request. A refused save leaves the dialog open, a completed one
 * accepts it. The kind fixed at construction picks the names listed, the kind saved and the kind
 * the item-type editor opens on.
 */
#include "finance/forms/tsrszform.h"
#include "data/clock.h"
#include "data/thalvexdm.h"
#include "finance/forms/tfyxmform.h"
#include "ui/application.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(TsrszForm);

TsrszForm::TsrszForm() : FinanceEntryDialog(FinanceKind::Income)
{
    setObjectName(QStringLiteral("srszForm"));
    setWindowTitle(QStringLiteral("增加收入"));
}

FinanceEntryDialog::FinanceEntryDialog(FinanceKind kind) : m_kind(kind)
{
    Label6 = NamedLabel(QStringLiteral("Label6"), QStringLiteral("日期："));
    Label1 = NamedLabel(QStringLiteral("Label1"), QStringLiteral("名称："));
    Label2 = NamedLabel(QStringLiteral("Label2"), QStringLiteral("金额："));
    Label3 = NamedLabel(QStringLiteral("Label3"), QStringLiteral("经办人："));
    Label5 = NamedLabel(QStringLiteral("Label5"), QStringLiteral("备注："));
    DateEdit1 = new DateField;
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    SpeedButton1 = NamedButton(QStringLiteral("…"), QStringLiteral("SpeedButton1"));
    SpeedButton1->setFixedWidth(28);
    // a speed button: Enter and Tab go from the name straight to the amount
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    // a signed amount with at most four decimals
    CurrencyEdit1 = NamedRateEdit(QStringLiteral("CurrencyEdit1"));
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    BitBtn2 = NamedButton(QStringLiteral("保存"), QStringLiteral("BitBtn2"));
    BitBtn3 = NamedButton(QStringLiteral("退出"), QStringLiteral("BitBtn3"));

    auto *name = new QHBoxLayout;
    name->addWidget(ComboBox1, 1);
    name->addWidget(SpeedButton1);
    auto *fields = new QGridLayout;
    fields->addWidget(Label6, 0, 0);
    fields->addWidget(DateEdit1, 0, 1);
    fields->addWidget(Label1, 1, 0);
    fields->addLayout(name, 1, 1);
    fields->addWidget(Label2, 2, 0);
    fields->addWidget(CurrencyEdit1, 2, 1);
    fields->addWidget(Label3, 3, 0);
    fields->addWidget(ComboBox2, 3, 1);
    fields->addWidget(Label5, 4, 0);
    fields->addWidget(Edit1, 4, 1);
    FieldsAboveButtons(this, fields, OkCancelRow(BitBtn2, BitBtn3));
    InstallEnterMovesFocus(this);
    resize(340, 230);

    OnSignal(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // Leaving rejects at once and saves nothing, while the save button goes through its handler,
    // which decides whether the dialog closes.
    OnSignal(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    OnSignal(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
}

void FinanceEntryDialog::FormCreate()
{
    FDateFrom.clear();
    FDateTo.clear();
}

void FinanceEntryDialog::RefillNames()
{
    ComboBox1->clear();
    ComboBox1->addItems(ItemTypeNames(DB(), m_kind));
    // An empty table gives index -1, so the box has no current text and the request then carries
    // an empty item name.
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
}

// Must run before each showing: a save clears no field, so the same dialog shown again would still
// hold the previous entry.
void FinanceEntryDialog::Prepare(const QString &dateFrom, const QString &dateTo)
{
    RefillNames();
    ComboBox2->clear();
    ComboBox2->addItems(FinanceHandlers(DB()));
    ComboBox2->setCurrentIndex(ComboBox2->count() > 0 ? 0 : -1);
    Edit1->clear();
    CurrencyEdit1->setText(QStringLiteral("0"));
    FDateFrom = dateFrom;
    FDateTo = dateTo;
    DateEdit1->setDate(Clock::today());
    DateEdit1->lineEdit()->setFocus();
}

void FinanceEntryDialog::BitBtn2Click()
{
    FinanceEntryRequest r;
    r.kind = m_kind;
    r.date = DateEdit1->text();
    r.itemName = ComboBox1->currentText();
    // Text that does not parse becomes a default Money instead of stopping here, so
    // SaveFinanceEntry is what accepts or refuses the amount.
    r.amount = Money::parse(CurrencyEdit1->text()).value_or(Money());
    r.handledBy = ComboBox2->currentText();
    r.remark = Edit1->text();
    try {
        SaveFinanceEntry(DB(), r);
    } catch (const Refusal &refusal) {
        // Each field name is paired with its control, so a refusal can be tied to the box it
        // concerns. Returning without accept keeps the typed values for correction.
        ShowRefusal(
            refusal,
            {{EntryDateField, DateEdit1->lineEdit()}, {EntryItemField, ComboBox1}, {EntryAmountField, CurrencyEdit1}});
        return;
    }
    accept();   // the finance window follows the saved entry
}

void FinanceEntryDialog::SpeedButton1Click()
{
    TfyxmForm *editor = Forms::get<TfyxmForm>();
    // Open comes before the modal showing and hands over both the kind and this dialog. The names
    // are not refilled here; RefillNames is public for that.
    editor->Open(m_kind, this);
    ShowModal(editor);
}
