#pragma once
// Start-up steps shared by the program and the tests.
#include <QString>

// Opens the database of the program folder with the key of data/sport.key.
// Throws DbError with the reason when it cannot be opened.
void OpenProgramDatabase();

// The input-method name of the INI file, key "Input" of section "kelvo".
QString ConfiguredInputMethod();
