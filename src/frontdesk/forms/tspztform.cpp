/*
 * Offers four target states for one court and carries out the change or passes it on.
 * OpenCourtStateFor turns away an empty court number, then Prepare loads the court's state and
 * type and the window is shown modally. The four buttons go through act, where DecideStateAction
 * turns the button and the shown state into an action: free and out of service are written by
 * SwitchCourtService, while opening and reserving go to the two static hand-offs.
 */
#include "frontdesk/forms/tspztform.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "data/utf8.h"
#include "frontdesk/forms/boardcourt.h"
#include "settings/courtsetup.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/rightcheck.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

VARNEL_REGISTER_FORM(TspztForm);
// The lambda asks for the selected court when the command runs, not when it is registered.
VARNEL_COMMAND(courtState, "场地状态", [] { OpenCourtStateFor(SelectedBoardCourt()); });

namespace {
QToolButton *flat(const char *caption, const char *name)
{
    auto *b = new QToolButton;
    b->setText(QString::fromUtf8(caption));
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return b;
}
}

TspztForm::TspztForm()
{
    setObjectName(S("spztForm"));
    setWindowTitle(S("场地状态"));
    SpeedButton1 = flat("变为可供", "SpeedButton1");
    SpeedButton2 = flat("变为占用", "SpeedButton2");
    SpeedButton3 = flat("变为预订", "SpeedButton3");
    SpeedButton4 = flat("变为停用", "SpeedButton4");
    SpeedButton1->setIcon(QIcon(S(":/resources/court0.png")));
    SpeedButton2->setIcon(QIcon(S(":/resources/court1.png")));
    SpeedButton3->setIcon(QIcon(S(":/resources/court2.png")));
    SpeedButton4->setIcon(QIcon(S(":/resources/court3.png")));
    Label3 = new QLabel;
    Label3->setObjectName(S("Label3"));
    Label4 = new QLabel;
    Label4->setObjectName(S("Label4"));
    auto *g = new QGridLayout(this);
    auto *row = new QHBoxLayout;
    for (QToolButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        row->addWidget(b);
    g->addLayout(row, 0, 0, 1, 2);
    g->addWidget(new QLabel(S("所选场地：")), 1, 0);
    g->addWidget(Label3, 1, 1);
    g->addWidget(new QLabel(S("当前状态：")), 2, 0);
    g->addWidget(Label4, 2, 1);
    setFixedSize(340, 150);
    OnSignal(SpeedButton1, &QToolButton::clicked, this, &TspztForm::SpeedButton1Click);
    OnSignal(SpeedButton2, &QToolButton::clicked, this, &TspztForm::SpeedButton2Click);
    OnSignal(SpeedButton3, &QToolButton::clicked, this, &TspztForm::SpeedButton3Click);
    OnSignal(SpeedButton4, &QToolButton::clicked, this, &TspztForm::SpeedButton4Click);
}

void TspztForm::FormCreate() { FCourtType.clear(); }

void TspztForm::Prepare(const QString &courtNo)
{
    // A number with no court record leaves state and type empty, so no earlier court's values
    // linger; act then decides on an empty state.
    const auto court = CourtSetup::FindCourt(DB(), courtNo);
    Label3->setText(courtNo);
    Label4->setText(court ? court->state : QString());
    FCourtType = court ? court->typeName : QString();
}

void TspztForm::act(StateButton button)
{
    const QString court = Label3->text();
    // Label4 is more than display: its text, as Prepare set it, is the state the decision uses, so
    // decorating the label would change what the buttons do.
    switch (DecideStateAction(button, Label4->text())) {
        case StateAction::Refuse:
            // This case returns and keeps the window open, so another button can be tried; the
            // others end in break and go on to accept(), Nothing included.
            Msg::warn(kNoHostBill);
            return;
        case StateAction::SetFree:
            SwitchCourtService(DB(), court, true);
            break;
        case StateAction::SetOutOfService:
            SwitchCourtService(DB(), court, false);
            break;
        case StateAction::OpenCourt:
        case StateAction::OpenReserved:
            // The right is checked before the hand-off is called. The last argument comes from the
            // shown state: 预订 gives true, other text false.
            CheckRight(S("场地开单"));
            if (OpenCourtHandOff)
                OpenCourtHandOff(FCourtType, court, Label4->text() == S("预订"));
            break;
        case StateAction::Reserve:
            // When unset, the hand-off is skipped and the window still closes. When set, it runs
            // while this window is still open, as accept() follows it.
            if (ReserveCourtHandOff)
                ReserveCourtHandOff(FCourtType, court);
            break;
        case StateAction::Nothing:
            break;
    }
    accept();
}

void TspztForm::SpeedButton1Click() { act(StateButton::ToFree); }
void TspztForm::SpeedButton2Click() { act(StateButton::ToOccupied); }
void TspztForm::SpeedButton3Click() { act(StateButton::ToReserved); }
void TspztForm::SpeedButton4Click() { act(StateButton::ToOutOfService); }

void OpenCourtStateFor(const QString &courtNo)
{
    if (courtNo.isEmpty()) {
        Msg::warn(S("请选定场地调整状态！"));
        return;
    }
    auto *w = Forms::get<TspztForm>();
    w->Prepare(courtNo);
    ShowModal(w);
}
