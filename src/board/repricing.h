#pragma once
// Re-pricing of the open bills: every time-billed line ("顾客消费" whose
// "计费方式" names a billing type) gets its time fee so far as its price and
// amount, and each bill's court total is summed again. Run at start-up and by
// the minute timer.
#include "data/database.h"

#include <QDateTime>

struct RepriceResult {
    int repriced = 0;   // time-billed lines given their fee
    int skipped = 0;    // time-billed lines left as they were (no day periods, unreadable start)
};

// True when a line priced this way is re-priced by elapsed time.
bool IsTimeBilledMode(const QString &billingMode);

// One unit of work. A line whose billing type has no day periods keeps its
// amount and the other lines go on.
RepriceResult RepriceOpenBills(Database &db, const QDateTime &now);
