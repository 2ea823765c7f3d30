#include "members/forms/memberwindows.h"

bool OpenMemberEditor(const QString &) { return false; }
bool OpenPasswordChange(const QString &) { return false; }
bool OpenCardReplacement(const QString &) { return false; }
