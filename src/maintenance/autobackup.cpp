#include "maintenance/autobackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QDateTime FileCreationTimeUtc(const QString &path)
{
    const QDateTime t = QFileInfo(path).birthTime();
    return t.isValid() ? t.toUTC() : QDateTime();
}

bool CopyFileReplacing(const QString &src, const QString &dest)
{
    const QString temp = dest + QStringLiteral(".tmp");
    QFile::remove(temp);
    if (!QFile::copy(src, temp))
        return false;
    QFile::remove(dest);
    if (!QFile::rename(temp, dest)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

AutoBackupResult RunAutoBackup(const QString &databaseFile, const QString &folder, const QDate &today,
                               const CreationTimeFn &creationTime)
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
    const QString target = dir.filePath(QStringLiteral("zvk") + today.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".kvk"));
    r.copied = CopyFileReplacing(databaseFile, target);
    if (!r.copied)
        return r;   // a failed copy must not be followed by a purge

    const QDate limit = today.addDays(-30);
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.kvk")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &f : files) {
        if (f.absoluteFilePath() == QFileInfo(target).absoluteFilePath())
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
