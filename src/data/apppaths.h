#pragma once
// Files beside the program: the program folder, the database, its key and the
// INI file. Tests point the program folder at a temporary one.
#include <QByteArray>
#include <QString>

namespace AppPaths {
QString programDir();   // with trailing '/'
void setProgramDir(const QString &dir);
QString databaseFile();   // <program>/data/sport.kvd
QString compactFile();    // <program>/data/sport1.kvd
QString restoreFile();    // <program>/data/sport.kvd.restore, a restore's checked candidate
QString keyFile();        // <program>/data/sport.key
QString iniFile();        // program path + ".INI"
void setIniFile(const QString &path);
}

// The database password from data/sport.key (first line, trimmed). Empty when
// the file is missing or unreadable.
QByteArray readDatabaseKey(const QString &keyFile);
