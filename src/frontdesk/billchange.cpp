#include "frontdesk/billchange.h"
#include "frontdesk/billlines.h"

namespace {
// bill and court numbers are compared as the tables do, without regard to case
bool same(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}

bool BillChangeTouchesCourt(Database &db, const QString &billNo, const QString &courtNo, const QString &shownBill,
                            const QString &shownCourt)
{
    if (shownCourt.isEmpty())
        return false;
    if (!courtNo.isEmpty() && same(courtNo, shownCourt))
        return true;
    if (shownBill.isEmpty() || !same(billNo, shownBill))
        return false;
    return courtNo.isEmpty() || !same(OpenBillNoOfCourt(db, shownCourt), shownBill);
}
