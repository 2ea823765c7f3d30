/*
 * Edits one partner's shift and working times. Prepare loads the stored values and remembers the
 * partner number, choosing another shift copies that shift's times into the two fields, and
 * confirming passes number, shift and times to PartnerBoard::AssignShift. Prepare must succeed
 * before the dialog is shown, because the confirm step relies on FPartnerNo.
 */
#include "settings/forms/tjspbform.h"
#include "data/errors.h"
#include "data/thalvexdm.h"
#include "settings/forms/tfwbcform.h"
#include "settings/partnerboard.h"
#include "settings/partners.h"
#include "settings/shifts.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/refusals.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(TjspbForm);

TjspbForm::TjspbForm()
{
    setObjectName(QStringLiteral("jspbForm"));
    setWindowTitle(QStringLiteral("陪练排班"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    MaskEdit1 = NewTimeEdit("MaskEdit1");
    MaskEdit2 = NewTimeEdit("MaskEdit2");
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("班次名称："), ComboBox1);
    auto *times = new QHBoxLayout;
    times->addWidget(MaskEdit1);
    times->addWidget(new QLabel(QStringLiteral("至")));
    times->addWidget(MaskEdit2);
    times->addStretch();
    form->addRow(QStringLiteral("服务时间："), times);
    form->addRow(OkCancelRow(BitBtn1, BitBtn2));
    InstallEnterMovesFocus(this);
    OnSignal(ComboBox1, &QComboBox::currentIndexChanged, this, &TjspbForm::ComboBox1Change);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TjspbForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TjspbForm::Prepare(const QString &partnerNo)
{
    const auto p = Partners::Partner(DB(), partnerNo);
    if (!p)
        throw SilentAbort();
    {
        // Filling the box and choosing an entry would otherwise fire ComboBox1Change for shifts
        // the user did not pick.
        const QSignalBlocker block(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(Shifts::Names(DB()));
        const QString shift = p->text(QStringLiteral("服务班次"));
        // A partner without a shift, or with one no longer in the list, starts with no selection,
        // as findText returns -1 when nothing matches.
        ComboBox1->setCurrentIndex(shift.isEmpty() ? -1 : ComboBox1->findText(shift));
    }
    // The partner's own times are shown, which may differ from the standard times of the shift.
    MaskEdit1->setText(p->text(QStringLiteral("起始时间")));
    MaskEdit2->setText(p->text(QStringLiteral("终止时间")));
    FPartnerNo = partnerNo;
}

void TjspbForm::ComboBox1Change()
{
    // Without a shift, or with one that has no stored times, the times already entered stay.
    if (ComboBox1->currentText().isEmpty())
        return;
    if (const auto t = Shifts::TimesOf(DB(), ComboBox1->currentText())) {
        MaskEdit1->setText(t->start);
        MaskEdit2->setText(t->end);
    }
}

void TjspbForm::BitBtn1Click()
{
    try {
        PartnerBoard::AssignShift(DB(), FPartnerNo, ComboBox1->currentText(), MaskEdit1->text(), MaskEdit2->text());
    } catch (const Refusal &e) {
        ShowRefusal(e);
        (e.field == PartnerBoard::AssignStart ? MaskEdit1 : MaskEdit2)->setFocus();
        // A refusal keeps the dialog open with the input intact, so the user can correct it.
        return;
    }
    accept();
}
