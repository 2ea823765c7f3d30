#include "maintenance/compaction.h"
#include "data/apppaths.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/thalvexdm.h"
#include "maintenance/autobackup.h"

#include <QFile>
#include <QFileInfo>

QMap<QString, qint64> TableRowCounts(Database &db)
{
    QMap<QString, qint64> counts;
    const RowSet rs = db.query(QStringLiteral("select name from sqlite_master where type='table' and name not like 'sqlite%'"));
    for (int i = 0; i < rs.size(); ++i) {
        const QString t = rs.text(i, QStringLiteral("name"));
        QString quoted = t;
        quoted.replace(QLatin1Char(']'), QStringLiteral("]]"));
        counts.insert(t, db.scalar(QStringLiteral("select count(*) from [%1]").arg(quoted)).toLongLong());
    }
    return counts;
}

MaintenanceResult CompactDataFile()
{
    MaintenanceResult r;
    const QString database = AppPaths::databaseFile();
    const QString output = AppPaths::compactFile();
    auto fail = [&](const QString &why) {
        QFile::remove(output);
        if (!DB().isOpen())
            DM().reopen();
        r.ok = false;
        r.reason = why;
        return r;
    };
    if (QFileInfo::exists(output) && !QFile::remove(output))
        return fail(QStringLiteral("无法删除 ") + output);

    {
        // the connection opens existing files only: the output starts empty
        QFile empty(output);
        if (!empty.open(QIODevice::WriteOnly))
            return fail(empty.errorString());
    }

    QMap<QString, qint64> before;
    try {
        before = TableRowCounts(DB());
        DB().exec(QStringLiteral("attach database :f as [compacted] key :k"),
                  {{QStringLiteral("f"), output}, {QStringLiteral("k"), QString::fromUtf8(DM().key())}});
        try {
            DB().scalar(QStringLiteral("select sqlcipher_export('compacted')"));
        } catch (...) {
            DB().exec(QStringLiteral("detach database [compacted]"));
            throw;
        }
        DB().exec(QStringLiteral("detach database [compacted]"));

        Database check;
        check.open(output, DM().key());
        const bool same = TableRowCounts(check) == before;
        check.close();
        if (!same)
            return fail(QStringLiteral("压缩后的数据与原数据不符"));
    } catch (const DbError &e) {
        return fail(e.message());
    }

    DM().close();
    QString why;
    if (!ReplaceFile(output, database, &why))
        return fail(why);
    DM().reopen();
    DB().exec(QStringLiteral("delete from [即时提醒]"));
    r.ok = true;
    Q_EMIT Notify().databaseReopened(false);
    return r;
}
