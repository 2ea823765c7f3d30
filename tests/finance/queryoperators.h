#pragma once
// Operators added through the operators rule, for tests that also reach the
// member rules (whose password-change names clash with the operators').
#include "data/database.h"

void AddQueryOperator(Database &db, const QString &name, const QString &password);
