/*
 * Keeps both names in file-local globals, empty until set, so each reader sees the latest value.
 */
#include "data/session.h"

namespace {
QString g_operator;
QString g_company;
}

QString Session::operatorName() { return g_operator; }
void Session::setOperatorName(const QString &name) { g_operator = name; }
QString Session::companyName() { return g_company; }
void Session::setCompanyName(const QString &name) { g_company = name; }
