#pragma once
// Checks of a database file before it is trusted: SQLite's integrity check
// with the key (the only way to see damaged inner pages) and the tables of
// the system's schema.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class Database;

struct FileCheck {
    enum Outcome {
        Good,
        Unreadable,   // cannot be opened with the key: not a database, another key, a folder, missing
        Damaged       // opens, but the integrity check finds damage
    };
    Outcome outcome = Unreadable;
    QString detail;   // SQLite's or the system's words, for after a message of our own
    bool good() const { return outcome == Good; }
};

// Opens the file read-only with the key and runs PRAGMA quick_check over
// every page (damaged, cut or undecryptable pages, broken records). Never
// throws; never writes to the file. `progress` is told the estimated fraction
// of the check done, 0..1, as it goes.
FileCheck CheckDatabaseFile(const QString &path, const QByteArray &key,
                            const std::function<void(double)> &progress = {});

// The tables every database of this system holds, from the schema kept with
// the program.
const QStringList &SystemTableNames();

// The tables of the database, without SQLite's own.
QStringList TableNames(Database &db);

// Those of `required` the database lacks (names compared without regard to case).
QStringList MissingTables(Database &db, const QStringList &required = SystemTableNames());
