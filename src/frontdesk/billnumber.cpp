/*
 * Draws open-bill numbers from the shared daily-number helper, using the caller's date.
 */
#include "frontdesk/billnumber.h"

QString NextOpenBillNumber(Database &db, const QDate &today)
{
    return IssueDailyNumber(db, DailySeries::OpenBill, today);
}
