#pragma once
// Login rules: the operator list, the password check and the company name.
#include "data/database.h"
#include "members/birthdays.h"
#include "data/clock.h"

#include <QStringList>

enum class LoginResult { Ok, UnknownOperator, WrongPassword };

QStringList OperatorNames(Database &db);                 // table order
LoginResult CheckLogin(Database &db, const QString &operatorName, const QString &typedPassword);
QString CompanyName(Database &db);
QString MainWindowTitle(const QString &companyName);     // "Varnel乒乓球馆管理系统6.0版     用户名称：" + name
