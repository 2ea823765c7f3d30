/*
 * Moves the guest of an occupied court to a free one. OpenCourtChangeFor first asks
 * OccupiedCourtRefusal about the court, then Prepare fills the window and it is shown modally.
 * Confirming checks the old and new court against the database and calls ChangeCourt; the window
 * is accepted only if that returns true.
 */
#include "frontdesk/forms/tthspform.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "data/utf8.h"
#include "frontdesk/courtchange.h"
#include "frontdesk/forms/boardcourt.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

VARNEL_REGISTER_FORM(TthspForm);
VARNEL_COMMAND(courtChange, "更换场地", [] { OpenCourtChangeFor(SelectedBoardCourt()); });

TthspForm::TthspForm()
{
    setObjectName(S("thspForm"));
    setWindowTitle(S("调换场地"));
    Label3 = new QLabel;
    Label3->setObjectName(S("Label3"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(S("ComboBox1"));
    BitBtn1 = new QPushButton(S("确定"));
    BitBtn1->setObjectName(S("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(S("取消"));
    BitBtn2->setObjectName(S("BitBtn2"));
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(S("原场地：")), 0, 0);
    g->addWidget(Label3, 0, 1);
    g->addWidget(new QLabel(S("调整为：")), 1, 0);
    g->addWidget(ComboBox1, 1, 1);
    auto *b = OkCancelRow(BitBtn1, BitBtn2, ButtonRow::Spread);
    g->addLayout(b, 2, 0, 1, 2);
    setFixedSize(260, 130);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TthspForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TthspForm::Prepare(const QString &courtNo)
{
    ComboBox1->clear();
    ComboBox1->addItems(FreeCourts(DB()));
    // Filling an empty combo box selects its first entry, so the selection is cleared afterwards;
    // otherwise confirming at once would propose whichever court came first.
    ComboBox1->setCurrentIndex(-1);
    Label3->setText(courtNo);
}

void TthspForm::BitBtn1Click()
{
    const QString oldCourt = Label3->text();
    const QString newCourt = ComboBox1->currentText().trimmed();
    // The free list dates from Prepare, so the choice is checked now. With nothing chosen,
    // newCourt is an empty string and goes through the same check.
    if (const auto refusal = CourtChangeRefusal(DB(), oldCourt, newCourt)) {
        ShowRefusal(*refusal);
        ComboBox1->setFocus();
        return;
    }
    // On false the window stays open with the choice kept.
    if (!ChangeCourt(DB(), oldCourt, newCourt))
        return;
    accept();
}

void OpenCourtChangeFor(const QString &courtNo)
{
    if (const auto refusal = OccupiedCourtRefusal(DB(), courtNo, S("请选择场地后进行调整！"))) {
        ShowRefusal(*refusal);
        return;
    }
    auto *w = Forms::get<TthspForm>();
    w->Prepare(courtNo);
    ShowModal(w);
}
