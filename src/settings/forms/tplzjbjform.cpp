/*
 * Takes a number range, a marker text, a court type and an area, and has CourtSetup::AddCourtRun
 * create the courts in one call. PrepareShow loads the court types and empties the fields, so it
 * has to run before each showing. A refused run leaves the dialog open with the focus on a field
 * to correct.
 */
#include "settings/forms/tplzjbjform.h"
#include "data/thalvexdm.h"
#include "settings/courtsetup.h"
#include "settings/forms/settingsui.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/refusals.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

VARNEL_REGISTER_FORM(TplzjbjForm);
static const bool kInputFields = (RegisterInputMethodFields("TplzjbjForm", {QStringLiteral("Edit4")}), true);

TplzjbjForm::TplzjbjForm()
{
    setObjectName(QStringLiteral("plzjbjForm"));
    setWindowTitle(QStringLiteral("批量增加场地"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    Edit3 = NamedLineEdit(QStringLiteral("Edit3"));
    Edit4 = NamedLineEdit(QStringLiteral("Edit4"));
    // a range field left empty becomes "0"
    for (QLineEdit *e : {Edit1, Edit2})
        MakeNumericField(e, NumericKind::Digits, QStringLiteral("0"));
    RadioButton1 = new QRadioButton(QStringLiteral("置前"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("置后"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));

    auto *g = new QGridLayout;
    auto *range = new QHBoxLayout;
    range->addWidget(Edit1);
    range->addWidget(new QLabel(QStringLiteral("至")));
    range->addWidget(Edit2);
    auto *marker = new QHBoxLayout;
    marker->addWidget(Edit3);
    marker->addWidget(RadioButton1);
    marker->addWidget(RadioButton2);
    LabelledRows(g,
                 {{QStringLiteral("编号范围："), range},
                  {QStringLiteral("标记字符："), marker},
                  {QStringLiteral("场地名称："), ComboBox1},
                  {QStringLiteral("所在区域："), Edit4}});
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    FieldsAboveButtons(this, g, OkCancelRow(BitBtn1, BitBtn2));
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TplzjbjForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    InstallEnterMovesFocus(this);
    // Together with the fixed-size window hint set above, this keeps the user from resizing the
    // dialog.
    setFixedSize(340, 190);
}

void TplzjbjForm::PrepareShow()
{
    ComboBox1->clear();
    ComboBox1->addItems(CourtSetup::CourtTypeNames(DB()));
    // No type is preselected, so the user has to choose one; filling an empty box would otherwise
    // select its first entry.
    ComboBox1->setCurrentIndex(-1);
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    // Radio buttons under one parent exclude each other, so checking this one also clears
    // RadioButton2. That is why BitBtn1Click needs to read only RadioButton1: true means the
    // marker goes in front, false behind.
    RadioButton1->setChecked(true);
}

void TplzjbjForm::BitBtn1Click()
{
    // With nothing chosen an empty type is passed on, and the check is left to AddCourtRun.
    const QString type = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    try {
        // The range ends are passed as text, so AddCourtRun does the conversion.
        CourtSetup::AddCourtRun(DB(), Edit1->text(), Edit2->text(), Edit3->text(), RadioButton1->isChecked(), type,
                                Edit4->text());
    } catch (const Refusal &r) {
        ShowRefusal(r);
        // Refusals for the upper end or the court type go to their own field. Any other field,
        // including the marker and the area, falls back to the start of the range.
        if (r.field == CourtSetup::RangeToField)
            Edit2->setFocus();
        else if (r.field == CourtSetup::CourtTypeField)
            ComboBox1->setFocus();
        else
            Edit1->setFocus();
        return;
    }
    accept();
}
