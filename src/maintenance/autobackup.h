#pragma once
// The automatic backup at exit: "zvk" + yymmdd + ".kvk" in the backup folder,
// then the purge of "*.kvk" files created 31 or more days before today.
#include "maintenance/backupcopy.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

// The creation time of a file as the file system reports it (UTC); invalid when
// it cannot be read, in which case the file is kept.
using CreationTimeFn = std::function<QDateTime(const QString &path)>;
QDateTime FileCreationTimeUtc(const QString &path);

struct AutoBackupResult {
    bool folderReady = false;
    bool copied = false;
    int purged = 0;
    QString target;    // the day's backup file
    BackupCopy copy;   // what became of the copy; DatabaseDamaged is told to the operator
    bool damaged() const { return copy.outcome == BackupCopy::DatabaseDamaged; }
};

// The day's backup file of the folder.
QString AutoBackupFile(const QString &folder, const QDate &today);

// Copies the closed databaseFile (checked with its key) to the day's backup,
// replacing the same day's file, and purges old backups only after that copy
// succeeded. A damaged database replaces no backup and purges nothing. The
// folder, when missing, is created (its last level only) and synced into its
// parent. Never throws.
AutoBackupResult RunAutoBackup(const QString &databaseFile, const QByteArray &key, const QString &folder,
                               const QDate &today, const CreationTimeFn &creationTime = FileCreationTimeUtc,
                               const ProgressSpan &progress = {});
