#pragma once
#include "frontdesk/opencourt.h"

// Shows the opening slip (58 mm) of an opening in the print preview.
void ShowOpeningSlip(const OpeningResult &opening);
