/*
 * Passes the name and password on to AddOperator, adding no rule.
 */
#include "signers.h"
#include "settings/operators.h"

void AddSigner(Database &db, const QString &name, const QString &password) { AddOperator(db, name, password); }
