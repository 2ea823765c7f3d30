#pragma once
// The automatic backup at exit: "zvk" + yymmdd + ".kvk" in the backup folder,
// then the purge of "*.kvk" files created 31 or more days before today.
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
};

// Copies databaseFile to the day's backup, replacing the same day's file, and
// purges old backups only after that copy succeeded. The caller has closed the
// database connection. Never throws.
AutoBackupResult RunAutoBackup(const QString &databaseFile, const QString &folder, const QDate &today,
                               const CreationTimeFn &creationTime = FileCreationTimeUtc);

// Writes src over dest through a temporary file in dest's folder and a rename,
// so dest is either the old file or the complete copy. On failure the
// system's reason goes into *reason.
bool CopyFileReplacing(const QString &src, const QString &dest, QString *reason = nullptr);
// Renames src over an existing dest in one step (dest is never missing).
bool ReplaceFile(const QString &src, const QString &dest, QString *reason = nullptr);
