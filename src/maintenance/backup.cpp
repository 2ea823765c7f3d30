/*
 * Copies the database file to a backup folder and restores it from a chosen file, closing the data
 * module's connection only around the file work. The backup leaves checking, copying and renaming
 * to WriteBackupCopy and turns its outcome into a result. The restore works on a candidate copy
 * that is checked, compared table by table and only then renamed over the database. The connection
 * stays open until the candidate has passed, since the running database supplies the table list it
 * is compared with.
 */
#include "maintenance/backup.h"
#include "data/apppaths.h"
#include "data/errors.h"
#include "data/instantreminders.h"
#include "data/integrity.h"
#include "data/notifier.h"
#include "data/thalvexdm.h"
#include "maintenance/backupcopy.h"
#include "maintenance/durablefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
MaintenanceResult failed(const QString &reason) { return {false, reason}; }
}

QString DefaultBackupFolder() { return AppPaths::programDir() + QStringLiteral("backup"); }

MaintenanceResult BackupDatabase(ThalvexDMForm &dm, const QString &folderText, const ProgressSpan &progress)
{
    const QString folder = folderText.trimmed();
    if (folder.isEmpty())
        return failed(QStringLiteral("备份路径不能为空！"));
    if (!QFileInfo(folder).isDir() && !MakeFolderDurably(folder))
        return failed(QStringLiteral("备份失败：无法创建备份文件夹 %1。").arg(QDir::toNativeSeparators(folder)));
    const QString target = QDir(folder).filePath(QStringLiteral("sport.kvk"));

    // Closed for the whole copy, so this connection cannot change the file between the check, the
    // copy and the comparison. It is reopened before the outcome is examined, so each return below
    // finds it open.
    dm.close();
    const BackupCopy copy = WriteBackupCopy(dm.databasePath(), dm.key(), target, progress);
    dm.reopen();
    switch (copy.outcome) {
        case BackupCopy::Written:
            return {true, {}};
        case BackupCopy::DatabaseDamaged:
            return failed(DamagedDatabaseMessage(copy, target));
        case BackupCopy::Failed:
            break;
    }
    return failed(QStringLiteral("备份失败：") + copy.reason);
}

MaintenanceResult RestoreDatabase(ThalvexDMForm &dm, const QString &file, const ProgressSpan &progress)
{
    const QString source = file.trimmed();
    const QString database = dm.databasePath();
    const QString candidate = AppPaths::restoreFile();
    QFile::remove(candidate);   // left by a restore that was killed
    if (QFileInfo(source).isDir())
        return failed(
            QStringLiteral("恢复失败：%1 是文件夹，请选择一个备份文件。").arg(QDir::toNativeSeparators(source)));

    QString why;
    if (!WriteSyncedCopy(source, candidate, &why, progress.part(0, 0.25)))
        return failed(QStringLiteral("恢复失败：") + why);
    // From here on a rejection must also delete the candidate. The return above needs no cleanup,
    // because WriteSyncedCopy removes its own partial file.
    auto refuse = [&](const QString &text) {
        QFile::remove(candidate);
        return failed(text);
    };

    const FileCheck check = CheckDatabaseFile(candidate, dm.key(), progress.part(0.25, 0.95));
    if (check.outcome == FileCheck::Unreadable)
        return refuse(kRestoreForeign + QStringLiteral("\r详细信息：") + check.detail);
    if (check.outcome == FileCheck::Damaged)
        return refuse(kRestoreDamaged + QStringLiteral("\r详细信息：") + check.detail);
    try {
        Database restored;
        restored.open(candidate, dm.key());
        const QStringList missing = MissingTables(restored, TableNames(dm.mainADOC));
        restored.close();
        // The message names at most five tables: of seven missing ones it lists the first five.
        if (!missing.isEmpty())
            return refuse(kRestoreForeign + QStringLiteral("\r详细信息：缺少数据表 ")
                          + missing.mid(0, 5).join(QStringLiteral("、")));
    } catch (const DbError &e) {
        return refuse(kRestoreForeign + QStringLiteral("\r详细信息：") + e.message());
    }

    dm.close();
    // the deletion of the last journal is on the disk before the rename:
    // a journal left behind would be rolled into the restored file
    const bool replaced =
        SyncPath(QFileInfo(database).absolutePath(), &why) && ReplaceDurably(candidate, database, &why);
    dm.reopen();
    progress(1);
    // ReplaceDurably reports failure only when the rename did not happen, so the old database is
    // still under its name and the candidate can be deleted.
    if (!replaced)
        return refuse(QStringLiteral("恢复失败，当前数据没有改变：") + why);
    ClearInstantReminders(dm.mainADOC);
    Q_EMIT Notify().databaseReopened(true);
    return {true, {}};
}
