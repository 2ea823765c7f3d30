/*
 * Reads and writes string settings in one section of the INI file, opening the file anew for each
 * call. A write is confirmed by reading the value back.
 */
#include "settings/inifile.h"
#include "data/apppaths.h"
#include "data/errors.h"

#include <QDir>
#include <QSettings>

namespace {
const QString kSection = QStringLiteral("kelvo");
QString path(const QString &key) { return kSection + QLatin1Char('/') + key; }
}

QString Ini::read(const QString &key, const QString &defaultValue)
{
    QSettings ini(AppPaths::iniFile(), QSettings::IniFormat);
    return ini.value(path(key), defaultValue).toString();
}

void Ini::write(const QString &key, const QString &value)
{
    const QString file = QDir::toNativeSeparators(AppPaths::iniFile());
    {
        // The inner scope destroys this object before the check opens its own. The sync call
        // forces the write now, so that status can report an access error.
        QSettings ini(AppPaths::iniFile(), QSettings::IniFormat);
        ini.setValue(path(key), value);
        ini.sync();
        if (ini.status() == QSettings::AccessError)
            throw Refusal(QStringLiteral("无法写入配置文件：%1（文件或文件夹不允许写入）").arg(file));
        // a FormatError only says the old file held lines that are not INI
        // text; whether the value was saved is seen by reading it back
    }
    QSettings check(AppPaths::iniFile(), QSettings::IniFormat);
    // A difference means the value did not survive in the file, so the caller gets a refusal
    // instead of a silent loss.
    if (check.value(path(key)).toString() != value)
        throw Refusal(QStringLiteral("配置文件 %1 的内容无法识别，设置没有保存。请删除或改正此文件后再试。").arg(file));
}

QString Ini::autoBackupFolder()
{
#ifdef Q_OS_WIN
    const QString def = QStringLiteral("D:\\vrbak");
#else
    const QString def = QDir::homePath() + QStringLiteral("/vrbak");
#endif
    const QString v = read(QStringLiteral("AutoBackupFolder"));
    // A blank setting counts as missing; other values are returned untrimmed.
    return v.trimmed().isEmpty() ? def : v;
}
