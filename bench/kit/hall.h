// A hall that has run for years, for the benchmarks that need its whole
// history in one file: the checkout bills and their lines, the members, the
// stock documents with their lines, the commission ledger, the income/expense
// entries and the board's raised reminders and handovers of every day from 1
// January of the first year to 2026-12-31. Everything is written with plain
// SQL in one transaction; five years come to 1826 days, 547 800 bills with
// 2 191 200 lines, 10 000 members, 43 824 stock documents with 219 120 lines,
// 547 800 ledger rows, 7304 entries, a court and a partner reminder a bill and
// three handovers a day: about 850 MB.
#pragma once

#include "data/database.h"

#include <QDate>
#include <QString>

namespace Bench {

namespace Hall {
constexpr int kBillsPerDay = 300;   // paid 09:00 .. 23:09, one every 170 s
constexpr int kLinesPerBill = 4;    // the court fee and three goods lines
constexpr int kMembers = 10000;     // every third bill a member's
constexpr int kItems = 300;         // goods G001 .. G300
constexpr int kSuppliers = 200;
constexpr int kDocumentsPerDay = 24;   // purchases, returns, transfers, losses in turn, five lines each
constexpr int kPartners = 40;          // P00 .. P39, one service a bill
constexpr int kEntriesPerDay = 4;      // two incomes, two expenses
// the bills' cashiers in turn (bill i: kCashiers[i % 3])
inline const QString kCashiers[3] = {QStringLiteral("小张"), QStringLiteral("小李"), QStringLiteral("超级用户")};
}

// The days a hall of the given years covers: 1 January of 2027 - years to
// 2026-12-31.
struct HallSpan {
    QDate first, last;
    int days = 0;
};
HallSpan HallYears(int years);

// Writes the hall's history into db, a new database from the schema.
void BuildHall(Database &db, int years);

// "--years N" of the command line (at least 1), or fallback
int YearsOption(int argc, char **argv, int fallback);

// count members M0001 .. with a name, level, balance, birthday and phone
void AddMembers(Database &db, int count);
// suppliers 001 .. (named 供货商1 ..)
void AddSuppliers(Database &db, int count);
// perDay stock documents a day for days from first: purchases, returns,
// transfers and losses in turn, each numbered within its day and kind, the
// suppliers in turn, five lines each on goods G001 .. G<items>, and the
// numbers in their kinds' counters
void AddStockDocuments(Database &db, const QDate &first, int days, int perDay, int items, int suppliers);

}   // namespace Bench
