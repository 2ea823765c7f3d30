/*
 * Lays out the slip of one opening and hands it to the preview.
 */
#include "frontdesk/forms/openingslip.h"
#include "frontdesk/openingslipreport.h"
#include "reports/forms/tzembpreview.h"

void ShowOpeningSlip(const OpeningResult &opening)
{
    ShowPreview(Report::prepare(OpeningSlipLayout(opening)), QStringLiteral("开单信息"));
}
