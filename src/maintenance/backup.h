#pragma once
// Manual backup and restore of the database file. The caller keeps the
// windows; these close and reopen the data module's connection around the
// file work.
#include "maintenance/workprogress.h"

#include <QString>

class ThalvexDMForm;

struct MaintenanceResult {
    bool ok = false;
    QString reason;   // the failure shown to the operator: Chinese, the technical detail after it
};

// <program>/backup
QString DefaultBackupFolder();

// Copies the database to <folder>/sport.kvk, replacing an older backup there
// only with a checked copy of a sound database; the folder is created when
// missing. A damaged database leaves sport.kvk as it was and is kept beside it
// as sport.kvk.damaged; the reason says so. A folder it creates is synced
// into its parent.
MaintenanceResult BackupDatabase(ThalvexDMForm &dm, const QString &folder, const ProgressSpan &progress = {});

// The chosen file is copied beside the database and checked there: it must
// open with the database key, pass the integrity check and hold every table
// of the running database. Only then it replaces the database (one durable
// rename, after the data folder is synced with the connection closed, so that
// no journal of the old file outlives the rename) and the instant reminders
// are emptied. On any failure the database file stays byte for byte as it was.
MaintenanceResult RestoreDatabase(ThalvexDMForm &dm, const QString &file, const ProgressSpan &progress = {});

inline const QString kRestoreDamaged =
    QStringLiteral("所选的备份文件已损坏（没有通过完整性检查），不能用它恢复数据，当前数据没有改变。");
inline const QString kRestoreForeign =
    QStringLiteral("所选文件不是本系统的数据文件，或其密码不同，不能用它恢复数据，当前数据没有改变。");
