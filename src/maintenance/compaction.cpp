/*
 * Rebuilds the database into a new file through sqlcipher_export and swaps it in after two tests:
 * the integrity check and equal row counts per table. The main connection stays open through the
 * export and the tests and is closed just for the rename. Every failure goes through one lambda
 * that deletes the output and makes sure the connection is open again.
 */
#include "maintenance/compaction.h"
#include "data/apppaths.h"
#include "data/errors.h"
#include "data/instantreminders.h"
#include "data/integrity.h"
#include "data/notifier.h"
#include "data/thalvexdm.h"
#include "maintenance/durablefile.h"
#include "maintenance/leftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// The map is keyed by table name, so comparing two of them tests names and counts together: {A:3,
// B:0} differs from {A:3} although B is empty.
QMap<QString, qint64> TableRowCounts(Database &db)
{
    QMap<QString, qint64> counts;
    for (const QString &t : TableNames(db)) {
        QString quoted = t;
        quoted.replace(QLatin1Char(']'), QStringLiteral("]]"));
        counts.insert(t, db.scalar(QStringLiteral("select count(*) from [%1]").arg(quoted)).toLongLong());
    }
    return counts;
}

MaintenanceResult CompactDataFile(ThalvexDMForm &dm, const ProgressSpan &progress)
{
    MaintenanceResult r;
    Database &db = dm.mainADOC;
    const QString database = dm.databasePath();
    const QString output = AppPaths::compactFile();
    auto fail = [&](const QString &why) {
        QFile::remove(output);
        QFile::remove(output + QStringLiteral("-journal"));
        // Failures before dm.close() find the connection still open; only those of the final sync
        // or rename have to reopen it.
        if (!db.isOpen())
            dm.reopen();
        r.ok = false;
        r.reason = why;
        return r;
    };
    // Must come before the output is created: O_EXCL refuses a file that already exists.
    const QStringList stuck = RemoveMaintenanceLeftovers();
    if (!stuck.isEmpty())
        return fail(QStringLiteral("无法删除上次留下的文件 ")
                    + QDir::toNativeSeparators(stuck.join(QStringLiteral("、"))));

    {
        // the connection opens existing files only: the output starts empty,
        // readable by the owner only, and keeps that mode when it replaces the database
        const int fd = ::open(QFile::encodeName(output).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return fail(QStringLiteral("无法创建 %1：%2").arg(QDir::toNativeSeparators(output), SystemReason(errno)));
        ::close(fd);
    }

    try {
        progress(0);
        const QMap<QString, qint64> before = TableRowCounts(db);
        progress(0.1);
        // Path and key are bound as parameters, so quotes in either cannot break the statement.
        db.exec(QStringLiteral("attach database :f as [compacted] key :k"),
                {{QStringLiteral("f"), output}, {QStringLiteral("k"), QString::fromUtf8(dm.key())}});
        try {
            db.scalar(QStringLiteral("select sqlcipher_export('compacted')"));
        } catch (...) {
            // Detached before the error travels on, so the connection no longer holds the output
            // when the outer handler deletes it.
            db.exec(QStringLiteral("detach database [compacted]"));
            throw;
        }
        db.exec(QStringLiteral("detach database [compacted]"));
        progress(0.5);

        const FileCheck check = CheckDatabaseFile(output, dm.key(), progress.part(0.5, 0.9));
        if (!check.good())
            return fail(QStringLiteral("压缩后的文件没有通过完整性检查（%1）").arg(check.detail));
        // Opened through a connection of its own, which shows that the output can be read with the
        // key without the original attached.
        Database compacted;
        compacted.open(output, dm.key());
        const bool same = TableRowCounts(compacted) == before;
        compacted.close();
        if (!same)
            return fail(QStringLiteral("压缩后的数据与原数据不符"));
    } catch (const DbError &e) {
        return fail(QStringLiteral("数据库操作出错（%1）").arg(e.message()));
    }

    // The old file must not stay open across the rename, or the connection would go on using the
    // replaced file instead of the new one.
    dm.close();
    QString why;
    // the deletion of the last journal is on the disk before the rename:
    // a journal left behind would be rolled into the compacted file
    if (!SyncPath(QFileInfo(database).absolutePath(), &why) || !ReplaceDurably(output, database, &why))
        return fail(why);
    progress(1);
    dm.reopen();
    // db refers to dm.mainADOC itself, so after the reopen it reaches the compacted file.
    ClearInstantReminders(db);
    r.ok = true;
    Q_EMIT Notify().databaseReopened(false);
    return r;
}
