#pragma once
// Login rules: the operator list and the password check (beside the
// operators), the company name.
#include "data/clock.h"
#include "data/database.h"
#include "settings/operators.h"

QString CompanyName(Database &db);
QString MainWindowTitle(const QString &companyName);   // "Varnel乒乓球馆管理系统6.0版     用户名称：" + name
