#pragma once
// An operator who may sign a bill down, stored through the operators rule
// (in a file of its own: the operators and members headers each name a
// PasswordChange).
#include "data/database.h"

void AddSigner(Database &db, const QString &name, const QString &password);
