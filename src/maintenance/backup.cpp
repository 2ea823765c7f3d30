#include "maintenance/backup.h"
#include "data/apppaths.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/thalvexdm.h"
#include "maintenance/autobackup.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace {
QSet<QString> tableNames(Database &db)
{
    const RowSet rs = db.query(QStringLiteral("select name from sqlite_master where type='table' and name not like 'sqlite%'"));
    QSet<QString> names;
    for (int i = 0; i < rs.size(); ++i)
        names.insert(rs.text(i, QStringLiteral("name")));
    return names;
}
}

QString DefaultBackupFolder() { return AppPaths::programDir() + QStringLiteral("backup"); }

MaintenanceResult BackupDatabase(const QString &folder)
{
    MaintenanceResult r;
    const QString target = QDir(folder.trimmed()).filePath(QStringLiteral("sport.kvk"));
    if (folder.trimmed().isEmpty() || !QDir(folder.trimmed()).exists()) {
        r.reason = QStringLiteral("备份路径不存在：") + QDir::toNativeSeparators(folder.trimmed());
        return r;
    }
    DM().close();
    QString why;
    r.ok = CopyFileReplacing(AppPaths::databaseFile(), target, &why);
    DM().reopen();
    if (!r.ok)
        r.reason = QStringLiteral("备份失败：") + why;
    return r;
}

MaintenanceResult RestoreDatabase(const QString &file)
{
    MaintenanceResult r;
    const QString source = file.trimmed();
    const QString database = AppPaths::databaseFile();
    const QString candidate = database + QStringLiteral(".restore");
    QString why;
    if (!CopyFileReplacing(source, candidate, &why)) {
        r.reason = QStringLiteral("恢复失败：") + why;
        return r;
    }
    try {
        Database check;
        check.open(candidate, DM().key());
        const QSet<QString> have = tableNames(check);
        const QSet<QString> need = tableNames(DB());
        check.close();
        if (!have.contains(need)) {
            QFile::remove(candidate);
            r.reason = QStringLiteral("恢复失败：所选文件不是本系统的数据文件。");
            return r;
        }
    } catch (const DbError &e) {
        QFile::remove(candidate);
        r.reason = QStringLiteral("恢复失败：所选文件不是本系统的数据文件，或其密码不同（%1）。").arg(e.message());
        return r;
    }
    DM().close();
    r.ok = ReplaceFile(candidate, database, &why);
    DM().reopen();
    if (!r.ok) {
        QFile::remove(candidate);
        r.reason = QStringLiteral("恢复失败：") + why;
        return r;
    }
    DB().exec(QStringLiteral("delete from [即时提醒]"));
    Q_EMIT Notify().databaseReopened(true);
    return r;
}
