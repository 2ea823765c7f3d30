/*
 * Checks the closed database, then either sets a damaged one aside or writes a temporary copy,
 * compares it and renames it over the target. The target's name is touched only by that last
 * rename, so each earlier return leaves the previous backup in place.
 */
#include "maintenance/backupcopy.h"
#include "data/integrity.h"
#include "maintenance/durablefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString DamagedCopyName(const QString &target) { return target + QStringLiteral(".damaged"); }

BackupCopy WriteBackupCopy(const QString &databaseFile, const QByteArray &key, const QString &target,
                           const ProgressSpan &progress)
{
    // The outcome starts as Failed, so the early returns only fill in the reason.
    BackupCopy r;
    // the check reads every page; the copy and the comparison only stream bytes
    const ProgressSpan checking = progress.part(0, 0.7), copying = progress.part(0.7, 0.9),
                       comparing = progress.part(0.9, 1);
    const FileCheck source = CheckDatabaseFile(databaseFile, key, checking);
    // Tested before the check result is used: a missing file is reported as Failed, not as a
    // damaged database.
    if (!QFileInfo(databaseFile).isFile()) {
        r.reason = QStringLiteral("数据库文件 %1 不存在").arg(QDir::toNativeSeparators(databaseFile));
        return r;
    }
    if (!source.good()) {
        r.outcome = BackupCopy::DatabaseDamaged;
        r.reason = source.detail;
        const QString beside = DamagedCopyName(target);
        QString why;
        // The outcome stays DatabaseDamaged even if this copy fails; damagedCopy is then empty and
        // the copy's error is appended to the reason.
        if (CopyFileReplacing(databaseFile, beside, &why))
            r.damagedCopy = beside;
        else
            r.reason += QStringLiteral("; ") + why;
        return r;
    }

    const QString temp = TemporaryBeside(target);
    QString why;
    if (!WriteSyncedCopy(databaseFile, temp, &why, copying)) {
        r.reason = why;
        return r;
    }
    // Compared under the temporary name, so a bad copy is deleted before it can replace anything.
    if (!SameBytes(databaseFile, temp, &why, comparing)) {
        QFile::remove(temp);
        r.reason = QStringLiteral("写入的备份文件与数据库文件不符（%1）").arg(why);
        return r;
    }
    if (!ReplaceDurably(temp, target, &why)) {
        QFile::remove(temp);
        r.reason = why;
        return r;
    }
    r.outcome = BackupCopy::Written;
    return r;
}

QString DamagedDatabaseMessage(const BackupCopy &copy, const QString &target)
{
    QString text = QStringLiteral("数据库文件已损坏（没有通过完整性检查），没有用它覆盖备份文件 %1。")
                       .arg(QDir::toNativeSeparators(target));
    if (!copy.damagedCopy.isEmpty())
        text += QStringLiteral("\r损坏的数据库另存为 %1。").arg(QDir::toNativeSeparators(copy.damagedCopy));
    text += QStringLiteral("\r请尽快用完好的备份恢复数据。\r详细信息：") + copy.reason;
    return text;
}
