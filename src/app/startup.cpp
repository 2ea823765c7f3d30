/*
 * Opens the program's database at start-up, or throws a DbError whose text tells the user the
 * reason. The file, the key and the data folder are checked before connecting, so each cause gets
 * its own message. Once connected, the tables are checked, and a failure there closes the
 * connection again before the error leaves.
 */
#include "app/startup.h"
#include "data/apppaths.h"
#include "data/errors.h"
#include "data/integrity.h"
#include "data/thalvexdm.h"
#include "maintenance/leftovers.h"
#include "settings/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <unistd.h>

namespace {
QString native(const QString &path) { return QDir::toNativeSeparators(path); }

// a key file readable or writable by others is made the owner's alone
void protectKeyFile(const QString &keyFile)
{
    QFile key(keyFile);
    if (!key.exists())
        return;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // A file with mode 0644 has the read bits of group and others set and becomes 0600; one that
    // is already 0600 is left alone.
    if (key.permissions() & others)
        key.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
}

// Returns the reason why data cannot be saved, or an empty string when nothing stands in the way.
QString DataFolderProblem(const QString &databaseFile, qint64 minFreeBytes)
{
    const QFileInfo file(databaseFile);
    const QString folder = file.absolutePath();
    const QStorageInfo storage(folder);
    // the journal of every booking is written beside the database
    if (storage.isReadOnly() || ::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return QStringLiteral("数据文件夹 %1 是只读的，不能保存任何数据。请让本程序可以写入此文件夹后再启动。")
            .arg(native(folder));
    // access also fails for a file that does not exist, which would be reported as read-only;
    // OpenProgramDatabase therefore checks for existence first.
    if (::access(QFile::encodeName(databaseFile).constData(), W_OK) != 0)
        return QStringLiteral("数据库文件 %1 是只读的，不能保存任何数据。请让本程序可以写入此文件后再启动。")
            .arg(native(databaseFile));
    // Free space that is unknown (negative) does not count as a full disk. The message gives whole
    // KB, rounded down: 1500000 bytes show as 1464.
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < minFreeBytes)
        return QStringLiteral("数据文件夹 %1 所在的磁盘已满（剩余 %2 KB），不能保存数据。请腾出磁盘空间后再启动。")
            .arg(native(folder))
            .arg(storage.bytesAvailable() / 1024);
    return {};
}

// Touches no window and reports by exception only, so StartOpeningDatabase can run it on another
// thread and the error comes out of the future's get().
void OpenProgramDatabase()
{
    RemoveMaintenanceLeftovers();
    protectKeyFile(AppPaths::keyFile());

    const QString file = AppPaths::databaseFile();
    const QFileInfo fi(file);
    if (!fi.exists())
        throw DbError(QStringLiteral("数据库文件不存在：") + native(file));
    // A folder of that name passes the existence check, hence a check of its own.
    if (!fi.isFile())
        throw DbError(QStringLiteral("数据库文件 %1 是文件夹，不是文件。").arg(native(file)));
    if (fi.size() == 0)
        throw DbError(QStringLiteral("数据库文件是空的，不是本系统的数据文件：%1\r请用完好的备份文件替换它后再启动。")
                          .arg(native(file)));
    const QByteArray key = readDatabaseKey(AppPaths::keyFile());
    if (key.isEmpty())
        throw DbError(QStringLiteral("缺少数据库密码文件：") + native(AppPaths::keyFile()));
    const QString storage = DataFolderProblem(file, kMinFreeBytes);
    if (!storage.isEmpty())
        throw DbError(storage);

    try {
        DM().connect(file, key);
    } catch (const DbError &e) {
        throw DbError(QStringLiteral("无法打开数据库文件 %1：密码不对，或者它不是本系统的数据文件。\r详细信息：%2")
                          .arg(native(file), e.message()));
    }
    // Declared outside the try because the check after it needs the list.
    QStringList missing;
    try {
        missing = MissingTables(DM().mainADOC);
    } catch (const DbError &e) {
        DM().close();
        throw DbError(QStringLiteral("数据库文件 %1 已损坏，不能读取。\r详细信息：%2").arg(native(file), e.message()));
    }
    // The message names the first missing table and the number missing.
    if (!missing.isEmpty()) {
        DM().close();
        throw DbError(QStringLiteral("数据库文件 %1 缺少本系统的数据表（%2 等 %3 个），不是本系统的数据文件。")
                          .arg(native(file), missing.first())
                          .arg(missing.size()));
    }
}

// Start-up calls this after creating all windows, when the fields that receive the name exist.
QString ConfiguredInputMethod() { return Ini::read(QStringLiteral("Input")); }
