#include "app/login.h"
#include "settings/companyinfo.h"
#include "data/password.h"

QStringList OperatorNames(Database &db)
{
    return db.query(QStringLiteral("select [操作人员] from [操作人员] order by rowid")).texts(QStringLiteral("操作人员"));
}

LoginResult CheckLogin(Database &db, const QString &operatorName, const QString &typedPassword)
{
    const RowSet rs = db.query(QStringLiteral("select [操作密码] from [操作人员] where [操作人员]=:czry"),
                               {{QStringLiteral("czry"), operatorName}});
    if (rs.isEmpty())
        return LoginResult::UnknownOperator;
    if (!VerifyOperatorPassword(typedPassword, rs.text(0, QStringLiteral("操作密码"))))
        return LoginResult::WrongPassword;
    return LoginResult::Ok;
}

QString CompanyName(Database &db)
{
    return ReadCompanyInfo(db).name;
}

QString MainWindowTitle(const QString &companyName)
{
    return QStringLiteral("Varnel乒乓球馆管理系统6.0版     用户名称：") + companyName;
}
