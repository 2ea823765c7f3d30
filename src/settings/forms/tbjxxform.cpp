/*
 * Adds courts or changes the area of an existing one. PrepareAdd or PrepareEdit must run first to
 * load the court types and set FIsNew, which splits BitBtn1Click into two paths. An edit locks the
 * number and type, writes the area alone and closes the form; an add saves all three values and
 * keeps the form open for the next court.
 */
#include "settings/forms/tbjxxform.h"
#include "data/thalvexdm.h"
#include "settings/courtsetup.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/refusals.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(TbjxxForm);
static const bool kInputFields =
    (RegisterInputMethodFields("TbjxxForm", {QStringLiteral("Edit1"), QStringLiteral("Edit2")}), true);

TbjxxForm::TbjxxForm()
{
    setObjectName(QStringLiteral("bjxxForm"));
    setWindowTitle(QStringLiteral("场地信息"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    auto *g = new QGridLayout;
    LabelledRows(g,
                 {{QStringLiteral("场地编号："), Edit1},
                  {QStringLiteral("场地名称："), ComboBox1},
                  {QStringLiteral("所在区域："), Edit2}});
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    FieldsAboveButtons(this, g, OkCancelRow(BitBtn1, BitBtn2));
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TbjxxForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    InstallEnterMovesFocus(this);
    setFixedSize(300, 160);
}

void TbjxxForm::fillTypes()
{
    ComboBox1->clear();
    ComboBox1->addItems(CourtSetup::CourtTypeNames(DB()));
    // addItems selects the first entry of an empty combo box; clearing that makes the operator
    // choose a type.
    ComboBox1->setCurrentIndex(-1);
}

void TbjxxForm::PrepareAdd()
{
    fillTypes();
    Edit1->clear();
    Edit2->clear();
    Edit1->setReadOnly(false);
    ComboBox1->setEnabled(true);
    FIsNew = 1;
    FRowId = 0;
}

void TbjxxForm::PrepareEdit(qint64 rowId)
{
    fillTypes();
    if (const auto court = CourtSetup::FindCourt(DB(), rowId)) {
        Edit1->setText(court->courtNo);
        // A type missing from the list gives -1 and shows as blank. The stored type is not
        // affected, because an edit does not pass the type to the save.
        ComboBox1->setCurrentIndex(ComboBox1->findText(court->typeName));
        Edit2->setText(court->area);
    }
    Edit1->setReadOnly(true);
    ComboBox1->setEnabled(false);
    FIsNew = 0;
    FRowId = rowId;
}

void TbjxxForm::BitBtn1Click()
{
    if (FIsNew != 1) {
        CourtSetup::UpdateCourtArea(DB(), FRowId, Edit2->text());
        accept();
        return;
    }
    // Without a selection an empty name goes to AddCourt, which has to judge it.
    const QString type = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    try {
        CourtSetup::AddCourt(DB(), Edit1->text(), type, Edit2->text());
    } catch (const Refusal &r) {
        ShowRefusal(r);
        // A refusal about the type leads to the list; any other leads to the court number.
        if (r.field == CourtSetup::CourtTypeField)
            ComboBox1->setFocus();
        else
            Edit1->setFocus();
        return;
    }
    Msg::warn(QStringLiteral("已成功录入场地信息！"));
    // ready for the next court: type and area stay
    Edit1->clear();
    Edit1->setFocus();
}
