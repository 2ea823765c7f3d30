#pragma once
// One backup copy of the closed database file, shared by the manual backup
// and the automatic one at exit. A database that fails the integrity check
// never replaces a backup: its copy goes beside the target under a name that
// says it is damaged. A good database is checked once; its copy is compared
// with it byte for byte after it is written and only then renamed over the
// previous backup.
#include "maintenance/workprogress.h"

#include <QByteArray>
#include <QString>

struct BackupCopy {
    enum Outcome {
        Written,           // target holds a checked copy
        DatabaseDamaged,   // target untouched; damagedCopy holds the damaged database (when it could be written)
        Failed             // target untouched; reason says why
    };
    Outcome outcome = Failed;
    QString damagedCopy;
    QString reason;   // Chinese, the technical detail after it
};

// <target>.damaged
QString DamagedCopyName(const QString &target);

BackupCopy WriteBackupCopy(const QString &databaseFile, const QByteArray &key, const QString &target,
                           const ProgressSpan &progress = {});

// The message for a damaged database, naming the kept backup and the damaged copy.
QString DamagedDatabaseMessage(const BackupCopy &copy, const QString &target);
