#pragma once
// The open bills' daily number ("KD"), drawn by the one daily-number helper.
#include "data/dailynumber.h"

// "KD" + yyyymmdd + the sequence one above the highest among today's open
// bills still on file (by their enter time). Throws Refusal past 9999.
QString NextOpenBillNumber(Database &db, const QDate &today);
