#include "app/startup.h"
#include "data/apppaths.h"
#include "data/errors.h"
#include "data/thalvexdm.h"
#include "settings/inifile.h"

#include <QFile>

void OpenProgramDatabase()
{
    const QString file = AppPaths::databaseFile();
    if (!QFile::exists(file))
        throw DbError(QStringLiteral("数据库文件不存在：") + file);
    const QByteArray key = readDatabaseKey(AppPaths::keyFile());
    if (key.isEmpty())
        throw DbError(QStringLiteral("缺少数据库密码文件：") + AppPaths::keyFile());
    DM().connect(file, key);
}

QString ConfiguredInputMethod() { return Ini::read(QStringLiteral("Input")); }
