/*
 * Writes the day's backup into a folder, then removes old backups from it. RunAutoBackup prepares
 * the folder, copies and purges in that order, returning early if the folder or the copy fails;
 * the result's fields show how far it got.
 */
#include "maintenance/autobackup.h"
#include "maintenance/durablefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QDateTime FileCreationTimeUtc(const QString &path)
{
    const QDateTime t = QFileInfo(path).birthTime();
    return t.isValid() ? t.toUTC() : QDateTime();
}

QString AutoBackupFile(const QString &folder, const QDate &today)
{
    // For 21 December 2026 this is zvk261221.kvk, so a second run that day has the same target.
    return QDir(folder).filePath(QStringLiteral("zvk") + today.toString(QStringLiteral("yyMMdd"))
                                 + QStringLiteral(".kvk"));
}

AutoBackupResult RunAutoBackup(const QString &databaseFile, const QByteArray &key, const QString &folder,
                               const QDate &today, const CreationTimeFn &creationTime, const ProgressSpan &progress)
{
    AutoBackupResult r;
    QDir dir(folder);
    // only the last level is created
    if (!dir.exists()) {
        if (!MakeFolderDurably(folder, nullptr, true))
            return r;
        dir = QDir(folder);
    }
    r.folderReady = true;
    r.target = AutoBackupFile(folder, today);
    r.copy = WriteBackupCopy(databaseFile, key, r.target, progress);
    r.copied = r.copy.outcome == BackupCopy::Written;
    if (!r.copied)
        return r;   // neither a failed copy nor a damaged database is followed by a purge

    // On 31 December the limit is 1 December: a file created that day stays, one from 30 November
    // goes.
    const QDate limit = today.addDays(-30);
    // Takes in .kvk files with other prefixes too, not just those named by AutoBackupFile.
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.kvk")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &f : files) {
        if (f.absoluteFilePath() == QFileInfo(r.target).absoluteFilePath())
            continue;
        const QDateTime created = creationTime(f.absoluteFilePath());
        // Without a creation time the age is unknown, so the file is kept.
        if (!created.isValid())
            continue;
        const QDate day = created.toUTC().date();
        if (limit > day && QFile::remove(f.absoluteFilePath()))
            ++r.purged;
    }
    return r;
}
