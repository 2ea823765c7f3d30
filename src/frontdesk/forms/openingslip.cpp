#include "frontdesk/forms/openingslip.h"

void ShowOpeningSlip(const OpeningResult &)
{
}
