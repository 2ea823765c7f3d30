#pragma once
// The INI file beside the program, section "kelvo": "Input", "sign", "url",
// and the folder of the automatic backups.
#include <QString>

namespace Ini {
QString read(const QString &key, const QString &defaultValue = {});
void write(const QString &key, const QString &value);   // throws a Refusal when it cannot be written
QString autoBackupFolder();
}
