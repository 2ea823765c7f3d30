#include "settings/inifile.h"
#include "data/apppaths.h"
#include "data/errors.h"

#include <QDir>
#include <QSettings>

namespace {
const QString kSection = QStringLiteral("kelvo");
}

QString Ini::read(const QString &key, const QString &defaultValue)
{
    QSettings ini(AppPaths::iniFile(), QSettings::IniFormat);
    return ini.value(kSection + QLatin1Char('/') + key, defaultValue).toString();
}

void Ini::write(const QString &key, const QString &value)
{
    QSettings ini(AppPaths::iniFile(), QSettings::IniFormat);
    ini.setValue(kSection + QLatin1Char('/') + key, value);
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw Refusal(QStringLiteral("无法写入配置文件：") + AppPaths::iniFile());
}

QString Ini::autoBackupFolder()
{
#ifdef Q_OS_WIN
    const QString def = QStringLiteral("D:\\vrbak");
#else
    const QString def = QDir::homePath() + QStringLiteral("/vrbak");
#endif
    const QString v = read(QStringLiteral("AutoBackupFolder"));
    return v.trimmed().isEmpty() ? def : v;
}
