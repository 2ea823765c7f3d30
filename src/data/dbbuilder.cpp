#include "data/dbbuilder.h"
#include "data/database.h"
#include "data/errors.h"
#include "data/password.h"
#include "data/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString readResource(const QString &name)
{
    QFile f(QStringLiteral(":/src/data/schema/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("缺少数据库结构文件：") + name);
    return QString::fromUtf8(f.readAll());
}

// The schema files, one per module that writes its tables, in the layer order;
// "<module>.sql" holds the tables, "<module>_rows.sql" the rows that ship.
const char *const kSchemaModules[] = {"data",    "settings", "goods",    "frontdesk", "board",
                                      "members", "sms",      "checkout", "finance"};
const char *const kModulesWithRows[] = {"settings", "goods", "sms"};
}

QString SchemaScript()
{
    QString script;
    for (const char *module : kSchemaModules)
        script += readResource(QLatin1String(module) + QStringLiteral(".sql"));
    return script + IndexScript() + readResource(QStringLiteral("uniqueindexes.sql"));
}

QString IndexScript() { return readResource(QStringLiteral("indexes.sql")); }

void EnsureIndexes(Database &db)
{
    // all or none: a file that lacks a table gets no index and is left as it was;
    // one that cannot be written (a read-only folder) works without them, only slower
    try {
        db.execScript(QStringLiteral("BEGIN;\n") + IndexScript() + QStringLiteral("\nCOMMIT;"));
    } catch (const DbError &) {
        db.rollbackIfActive();
    }
    // each key on its own: a file from before whose rows break one still
    // gets the plain indexes above and the other keys
    const QStringList lines = readResource(QStringLiteral("uniqueindexes.sql")).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.startsWith(QStringLiteral("CREATE ")))
            continue;
        try {
            db.execScript(line);
        } catch (const DbError &) {}
    }
}

QString ShippedRowsScript()
{
    QString script;
    for (const char *module : kModulesWithRows)
        script += readResource(QLatin1String(module) + QStringLiteral("_rows.sql"));
    return script;
}

void CreateDatabase(const QString &path, const QByteArray &key, const QString &superUserPassword)
{
    if (key.isEmpty())
        throw DbError(QStringLiteral("数据库密码为空"));
    const QFileInfo target(path);
    QDir().mkpath(target.absolutePath());
    const QString temp = path + QStringLiteral(".new");
    QFile::remove(temp);
    {
        QFile create(temp);
        if (!create.open(QIODevice::WriteOnly))
            throw DbError(QStringLiteral("不能创建数据库文件：") + temp);
    }
    {
        Database db;
        db.open(temp, key);
        Transaction tx(db);
        db.execScript(SchemaScript());
        db.execScript(ShippedRowsScript());
        db.exec(QStringLiteral("insert into [操作人员] ([操作人员],[操作密码]) values (:czry,:mm)"),
                {{QStringLiteral("czry"), Session::kSuperUser},
                 {QStringLiteral("mm"), HashOperatorPassword(superUserPassword)}});
        tx.commit();
        db.close();
    }
    QFile::remove(path);
    if (!QFile::rename(temp, path))
        throw DbError(QStringLiteral("不能写入数据库文件：") + path);
}
