#include "maintenance/autobackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

QDateTime FileCreationTimeUtc(const QString &path)
{
    const QDateTime t = QFileInfo(path).birthTime();
    return t.isValid() ? t.toUTC() : QDateTime();
}

bool ReplaceFile(const QString &src, const QString &dest, QString *reason)
{
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(src).toStdString(), QFile::encodeName(dest).toStdString(), ec);
    if (ec) {
        if (reason)
            *reason = QString::fromLocal8Bit(ec.message().c_str());
        return false;
    }
    return true;
}

bool CopyFileReplacing(const QString &src, const QString &dest, QString *reason)
{
    const QString temp = dest + QStringLiteral(".tmp");
    QFile::remove(temp);
    QFile source(src);
    if (QFileInfo(src).isDir()) {
        if (reason)
            *reason = QStringLiteral("%1 是文件夹，不是文件").arg(QDir::toNativeSeparators(src));
        return false;
    }
    if (!source.copy(temp)) {
        if (reason)
            *reason = source.errorString();
        QFile::remove(temp);
        return false;
    }
    if (!ReplaceFile(temp, dest, reason)) {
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
