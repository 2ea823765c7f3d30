#pragma once
// Manual backup and restore of the database file. The caller keeps the
// windows; these close and reopen the shared connection around the copies.
#include <QString>

struct MaintenanceResult {
    bool ok = false;
    QString reason;   // the failure shown to the operator
};

// <program>/backup
QString DefaultBackupFolder();

// Copies the database to <folder>/sport.kvk, replacing an older backup there.
MaintenanceResult BackupDatabase(const QString &folder);

// Copies the chosen file beside the database and opens it with the database
// key; only a file that opens and holds every table of the running database
// replaces it (one rename). Afterwards the instant reminders are emptied.
// On any failure the running database stays as it was.
MaintenanceResult RestoreDatabase(const QString &file);
