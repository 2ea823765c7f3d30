/*
 * Reads the company name from the company settings and builds the main window's title.
 */
#include "app/login.h"
#include "settings/companyinfo.h"

QString CompanyName(Database &db) { return ReadCompanyInfo(db).name; }

QString MainWindowTitle(const QString &companyName)
{
    return QStringLiteral("Varnel乒乓球馆管理系统6.0版     用户名称：") + companyName;
}
