#pragma once
// Start-up steps shared by the program and the tests.
#include <QString>

// Opens the database of the program folder with the key of data/sport.key.
// Before that, the leftovers of a killed compaction or restore are removed and
// a key file readable by others is made the owner's alone. Refuses (DbError
// with a Chinese message, the technical detail after it) a missing, empty or
// unreadable file, one that lacks the system's tables, and a data folder or
// disk where nothing can be saved.
void OpenProgramDatabase();

// What keeps the data folder from taking writes: read-only folder or file, or
// less than minFreeBytes free on its disk. Empty when it can be written.
QString DataFolderProblem(const QString &databaseFile, qint64 minFreeBytes);
inline constexpr qint64 kMinFreeBytes = 4 * 1024 * 1024;

// The input-method name of the INI file, key "Input" of section "kelvo".
QString ConfiguredInputMethod();
