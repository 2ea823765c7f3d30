#pragma once
// The INI file beside the program, section "kelvo": "Input", "sign", "url",
// and the folder of the automatic backups.
#include <QString>

namespace Ini {
QString read(const QString &key, const QString &defaultValue = {});
// Throws a Refusal with what happened when the value could not be saved;
// an unreadable old file that was rewritten with the value is no failure.
void write(const QString &key, const QString &value);
QString autoBackupFolder();
}
