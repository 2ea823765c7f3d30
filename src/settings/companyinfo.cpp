/*
 * Reads and rewrites the company's own row of [用户信息]. A save trims the texts, writes them, then
 * updates the name kept in Session and tells the listeners of Notify.
 */
#include "settings/companyinfo.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/session.h"

CompanyInfo ReadCompanyInfo(Database &db)
{
    // The lowest rowid wins, so a second row would not be read.
    const auto row = db.queryOne(QStringLiteral(
        "select [用户名称],[联系电话],[电子邮箱],[公司网址],[联系地址] from [用户信息] order by rowid limit 1"));
    CompanyInfo c;
    if (!row)
        return c;
    c.name = row->text(QStringLiteral("用户名称"));
    c.phone = row->text(QStringLiteral("联系电话"));
    c.email = row->text(QStringLiteral("电子邮箱"));
    c.website = row->text(QStringLiteral("公司网址"));
    c.address = row->text(QStringLiteral("联系地址"));
    return c;
}

CompanyInfo SaveCompanyInfo(Database &db, const CompanyInfo &info)
{
    // Filled by position: all five members are QString, so a changed order here or in the struct
    // would compile and swap columns.
    const CompanyInfo c{info.name.trimmed(), info.phone.trimmed(), info.email.trimmed(), info.website.trimmed(),
                        info.address.trimmed()};
    if (c.name.isEmpty())
        throw Refusal(QStringLiteral("公司名称不能为空！"));
    db.exec(QStringLiteral(
                "update [用户信息] set [用户名称]=:mc,[联系电话]=:dh,[电子邮箱]=:yx,[公司网址]=:wz,[联系地址]=:dz"),
            {{QStringLiteral("mc"), c.name},
             {QStringLiteral("dh"), c.phone},
             {QStringLiteral("yx"), c.email},
             {QStringLiteral("wz"), c.website},
             {QStringLiteral("dz"), c.address}});
    // Set before the signal, so a listener that asks Session already finds the new name.
    Session::setCompanyName(c.name);   // the name held for the run follows
    Q_EMIT Notify().companyChanged(c.name);
    return c;
}
