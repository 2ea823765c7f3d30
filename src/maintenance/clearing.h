#pragma once
// Clearing of the business records: bills, checkouts, stock documents,
// finance entries, reservations, reminders, commissions and the document
// counters; every court free, every partner idle. Master data stays.
#include <QStringList>

class Database;

// The emptied tables, in the order they are emptied.
const QStringList &ClearedTables();

// One unit of work: a failure clears nothing.
void ClearBusinessData(Database &db);
