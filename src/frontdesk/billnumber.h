#pragma once
// Daily numbers: a two-letter prefix, the date as yyyymmdd and a sequence of
// at least four digits, one above the day's highest.
#include "data/database.h"

#include <QDate>

// "KD" + yyyymmdd + the sequence one above the highest among today's open
// bills still on file (by their enter time).
QString NextOpenBillNumber(Database &db, const QDate &today);
