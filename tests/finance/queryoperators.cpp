/*
 * Forwards its arguments unchanged to AddOperator of the operators rule.
 */
#include "queryoperators.h"
#include "settings/operators.h"

void AddQueryOperator(Database &db, const QString &name, const QString &password) { AddOperator(db, name, password); }
