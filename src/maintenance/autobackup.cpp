#include "maintenance/autobackup.h"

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
    return QDir(folder).filePath(QStringLiteral("zvk") + today.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".kvk"));
}

AutoBackupResult RunAutoBackup(const QString &databaseFile, const QByteArray &key, const QString &folder,
                               const QDate &today, const CreationTimeFn &creationTime)
{
    AutoBackupResult r;
    QDir dir(folder);
    if (!dir.exists()) {
        // only the last level is created
        const QFileInfo fi(QDir::cleanPath(folder));
        QDir parent = fi.dir();
        if (!parent.exists() || !parent.mkdir(fi.fileName()))
            return r;
        dir = QDir(folder);
    }
    r.folderReady = true;
    r.target = AutoBackupFile(folder, today);
    r.copy = WriteBackupCopy(databaseFile, key, r.target);
    r.copied = r.copy.outcome == BackupCopy::Written;
    if (!r.copied)
        return r;   // neither a failed copy nor a damaged database is followed by a purge

    const QDate limit = today.addDays(-30);
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.kvk")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &f : files) {
        if (f.absoluteFilePath() == QFileInfo(r.target).absoluteFilePath())
            continue;
        const QDateTime created = creationTime(f.absoluteFilePath());
        if (!created.isValid())
            continue;
        const QDate day = created.toUTC().date();
        if (limit > day && QFile::remove(f.absoluteFilePath()))
            ++r.purged;
    }
    return r;
}
