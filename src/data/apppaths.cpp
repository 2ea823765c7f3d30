/*
 * Derives the paths of the program's files from one folder and reads the database key. Two globals
 * can override the folder and the INI path; nothing is cached, so a change takes effect with the
 * next call.
 */
#include "data/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString g_programDir;
QString g_iniFile;
}

QString AppPaths::programDir()
{
    QString d = g_programDir.isEmpty() ? QCoreApplication::applicationDirPath() : g_programDir;
    if (!d.endsWith(QLatin1Char('/')))
        d += QLatin1Char('/');
    return d;
}

void AppPaths::setProgramDir(const QString &dir) { g_programDir = dir; }
QString AppPaths::databaseFile() { return programDir() + QStringLiteral("data/sport.kvd"); }
QString AppPaths::compactFile() { return programDir() + QStringLiteral("data/sport1.kvd"); }
QString AppPaths::restoreFile() { return databaseFile() + QStringLiteral(".restore"); }
QString AppPaths::keyFile() { return programDir() + QStringLiteral("data/sport.key"); }

QString AppPaths::iniFile()
{
    if (!g_iniFile.isEmpty())
        return g_iniFile;
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    QString base = exe.fileName();
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    // "till.exe" gives "till.INI". A name with no dot, or with just a leading one, is kept whole.
    if (dot > 0)
        base = base.left(dot);
    return programDir() + base + QStringLiteral(".INI");
}

void AppPaths::setIniFile(const QString &path) { g_iniFile = path; }

QByteArray readDatabaseKey(const QString &keyFile)
{
    QFile f(keyFile);
    // Database::open throws on an empty key, so a missing key file shows up as an error there.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readLine().trimmed();
}
