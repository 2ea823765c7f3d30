#pragma once
// An operator who may sign a bill down, stored through the operators rule.
#include "data/database.h"

void AddSigner(Database &db, const QString &name, const QString &password);
