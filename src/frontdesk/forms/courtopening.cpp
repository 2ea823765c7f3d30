/*
 * Routes a court to the window that fits its stored state, and opens the open-court window for the
 * toolbar, the board and the court-state window alike. A double click reads the court afresh from
 * the database, and free and reserved courts both end in OpenFreeOrReservedCourt. The court-state
 * window reaches the same function through a hand-off installed during static initialisation.
 */
#include "frontdesk/forms/courtopening.h"
#include "data/thalvexdm.h"
#include "frontdesk/forms/boardcourt.h"
#include "frontdesk/forms/reservedarrivals.h"
#include "frontdesk/forms/tgkkdform.h"
#include "frontdesk/forms/tspztform.h"
#include "frontdesk/forms/tzjxfform.h"
#include "settings/courtsetup.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

VARNEL_COMMAND(openCourt, "场地开单", [] { OpenCourtWindowEmpty(); });
VARNEL_COMMAND(courtDoubleClick, "场地双击", [] { CourtDoubleClicked(SelectedBoardCourt()); });

// the court-state window's "变为占用" runs the same opening as a double click
[[maybe_unused]] static const bool courtStateHandOff = (InstallCourtOpeningHandOffs(), true);

void OpenCourtWindowEmpty()
{
    auto *f = Forms::get<TgkkdForm>();
    // No court and no mode: the window starts with an empty pending list.
    f->PrepareOpenCourtWindow({}, TgkkdForm::Mode::None);
    ShowModal(f);
}

void CourtDoubleClicked(const QString &courtNo)
{
    if (courtNo.isEmpty())
        return;
    // The state comes from the database at the moment of the click, not from what the board shows.
    // A court that is not found leaves the state empty, which matches no branch below.
    const auto court = CourtSetup::FindCourt(DB(), courtNo);
    const QString state = court ? court->state : QString();
    const QString type = court ? court->typeName : QString();
    if (state == QStringLiteral("可供") || state == QStringLiteral("预订"))
        OpenFreeOrReservedCourt(type, courtNo, state == QStringLiteral("预订"));
    else if (state == QStringLiteral("占用"))
        OpenBillEditorFor(courtNo);
    else if (state == QStringLiteral("停用"))
        OpenCourtStateFor(courtNo);
}

void OpenFreeOrReservedCourt(const QString &courtType, const QString &courtNo, bool reserved)
{
    auto *f = Forms::get<TgkkdForm>();
    if (!reserved) {
        f->PrepareOpenCourtWindow(courtNo, TgkkdForm::Mode::Free);
        ShowModal(f);
        return;
    }
    // The arrivals are settled before the window is prepared, so its lists are read after any
    // reservation has been dealt with.
    const QStringList courts = HandleReservedArrivals(courtType, courtNo);
    f->PrepareOpenCourtWindow(courtNo, TgkkdForm::Mode::Reserved);
    // Runs after the preparation, which clears both trees and already puts courtNo into the
    // pending list; that is why courtNo is skipped here.
    for (const QString &other : courts)
        if (other != courtNo)
            f->AddPendingCourt(other);
    ShowModal(f);
}

void InstallCourtOpeningHandOffs()
{
    TspztForm::OpenCourtHandOff = [](const QString &courtType, const QString &courtNo, bool reserved) {
        OpenFreeOrReservedCourt(courtType, courtNo, reserved);
    };
}
