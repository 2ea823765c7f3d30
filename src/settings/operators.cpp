/*
 * Keeps operators in [操作人员] and their rights in [工作人员操作权限], two tables tied together by the
 * operator's name. Adding an operator takes two calls: CheckNewOperator decides, then AddOperator
 * writes without checking again. Rights are edited through RightsCache, where load() must come
 * first, toggle() changes memory and save() sends the changed rows. Password changes and logins
 * read the stored hash and leave the comparison to VerifyOperatorPassword. Outcomes are enum
 * values, which the Text functions turn into messages.
 */
#include "settings/operators.h"
#include "data/password.h"
#include "data/session.h"

namespace {
// Bind name without its colon; the SQL texts that use it must spell the placeholder :czry.
const QString kName = QStringLiteral("czry");
}

RowSet OperatorList(Database &db)
{
    return db.query(QStringLiteral("select [操作人员] from [操作人员] where [操作人员]<>:cjyh order by rowid"),
                    {{QStringLiteral("cjyh"), Session::kSuperUser}});
}

// Built on OperatorList, so both share one order and one exclusion of the super user.
QStringList ListedOperators(Database &db) { return OperatorList(db).texts(QStringLiteral("操作人员")); }

NewOperatorCheck CheckNewOperator(Database &db, const QString &name, const QString &password, const QString &confirm)
{
    // The first failing check decides the message: a blank name with two different passwords gives
    // EmptyName.
    if (name.trimmed().isEmpty())
        return NewOperatorCheck::EmptyName;
    if (password.trimmed().isEmpty())
        return NewOperatorCheck::EmptyPassword;
    // Compared trimmed because AddOperator hashes the trimmed password: "abc " and "abc" count as
    // equal.
    if (password.trimmed() != confirm.trimmed())
        return NewOperatorCheck::PasswordsDiffer;
    // Looks up the trimmed name, the form AddOperator stores. The super user is not left out here,
    // so a name missing from the grid can still be taken.
    const qint64 n =
        db.scalar(QStringLiteral("select count(*) from [操作人员] where [操作人员]=:czry"), {{kName, name.trimmed()}})
            .toLongLong();
    if (n > 0)
        return NewOperatorCheck::NameTaken;
    return NewOperatorCheck::Ok;
}

QString NewOperatorCheckText(NewOperatorCheck c)
{
    switch (c) {
        case NewOperatorCheck::EmptyName:
            return QStringLiteral("操作人员不能为空！");
        case NewOperatorCheck::EmptyPassword:
            return QStringLiteral("操作密码不能为空！");
        case NewOperatorCheck::PasswordsDiffer:
            return QStringLiteral("两次密码不同，请重新输入！");
        case NewOperatorCheck::NameTaken:
            return QStringLiteral("请输入不同的操作人员！");
        case NewOperatorCheck::Ok:
            break;
    }
    // Ok has no message, so callers should test the enum value, not the text.
    return {};
}

void AddOperator(Database &db, const QString &name, const QString &password)
{
    const QString n = name.trimmed();
    Transaction t(db);
    db.exec(QStringLiteral("insert into [操作人员] ([操作人员],[操作密码]) values (:czry,:czmm)"),
            {{kName, n}, {QStringLiteral("czmm"), HashOperatorPassword(password.trimmed())}});
    // The stored 0 matters: IsRightAllowed lets a missing row pass, so without these rows a new
    // operator would be allowed everything. A catalogue of 40 functions gives 40 rows.
    db.exec(QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能类别],[系统功能名称],[操作权限]) "
                           "select :czry,[系统功能类别],[系统功能名称],0 from [操作权限集合表] order by rowid"),
            {{kName, n}});
    t.commit();
}

void DeleteOperator(Database &db, const QString &name)
{
    Transaction t(db);
    // Rights hang on the name alone; rows left behind would apply to a later operator of the same
    // name.
    db.exec(QStringLiteral("delete from [工作人员操作权限] where [操作人员]=:czry"), {{kName, name}});
    db.exec(QStringLiteral("delete from [操作人员] where [操作人员]=:czry"), {{kName, name}});
    t.commit();
}

void RightsCache::load(Database &db, const QString &operatorName)
{
    // The rowid travels along as [rid] so that save() can address exactly the row that was loaded.
    // Loading again drops toggles not yet saved.
    m_rows = db.query(QStringLiteral("select [操作人员],[系统功能类别],[系统功能名称],[操作权限],rowid as [rid] "
                                     "from [工作人员操作权限] where [操作人员]=:czry order by rowid"),
                      {{kName, operatorName}});
    m_operator = operatorName;
    m_changed.clear();
    m_open = true;
}

void RightsCache::discard()
{
    // With m_open false, toggle() and save() return at once until the next load().
    m_rows = RowSet();
    m_operator.clear();
    m_changed.clear();
    m_open = false;
}

// Does not check the row itself; toggle() tests the range before calling it. Any value other than
// 0 counts as allowed.
bool RightsCache::allowed(int row) const { return m_rows.integer(row, QStringLiteral("操作权限")) != 0; }

void RightsCache::toggle(int row)
{
    if (!m_open || row < 0 || row >= m_rows.size())
        return;
    const int c = m_rows.column(QStringLiteral("操作权限"));
    m_rows.rows[row][c] = allowed(row) ? 0 : 1;
    // Membership flips together with the value, so m_changed holds the rows toggled an odd number
    // of times. A stored 0 toggled twice goes 0, 1, 0 and costs no update.
    if (m_changed.contains(row))
        m_changed.remove(row);   // back to the stored value
    else
        m_changed.insert(row);
}

void RightsCache::save(Database &db)
{
    if (!m_open || m_changed.isEmpty())
        return;
    Transaction t(db);
    for (int row : std::as_const(m_changed))
        db.exec(QStringLiteral("update [工作人员操作权限] set [操作权限]=:czqx where rowid=:rid"),
                {{QStringLiteral("czqx"), allowed(row) ? 1 : 0},
                 {QStringLiteral("rid"), m_rows.integer(row, QStringLiteral("rid"))}});
    t.commit();
    // Cleared only after the commit: an exception before this point leaves the rows marked, and
    // save() can be called again.
    m_changed.clear();
}

PasswordChange ChangeOperatorPassword(Database &db, const QString &userName, const QString &oldPassword,
                                      const QString &newPassword, const QString &confirm)
{
    const RowSet rs =
        db.query(QStringLiteral("select [操作密码] from [操作人员] where [操作人员]=:czry"), {{kName, userName}});
    // An unknown operator gets the same answer as a wrong password. The isEmpty test must stay
    // first, since row 0 is read after it.
    if (rs.isEmpty() || !VerifyOperatorPassword(oldPassword, rs.text(0, QStringLiteral("操作密码"))))
        return PasswordChange::WrongOldPassword;
    if (newPassword.trimmed().isEmpty())
        return PasswordChange::EmptyPassword;
    if (newPassword.trimmed() != confirm.trimmed())
        return PasswordChange::PasswordsDiffer;
    // Stores the trimmed form, the one the two checks above looked at.
    db.exec(QStringLiteral("update [操作人员] set [操作密码]=:czmm where [操作人员]=:czry"),
            {{kName, userName}, {QStringLiteral("czmm"), HashOperatorPassword(newPassword.trimmed())}});
    return PasswordChange::Ok;
}

QString PasswordChangeText(PasswordChange c)
{
    switch (c) {
        case PasswordChange::WrongOldPassword:
            return QStringLiteral("原密码不正确，不能更改密码！");
        case PasswordChange::EmptyPassword:
            return QStringLiteral("操作密码不能为空！");
        case PasswordChange::PasswordsDiffer:
            return QStringLiteral("两次密码不同，请重新输入！");
        case PasswordChange::Ok:
            break;
    }
    return {};
}

// Includes the super user, unlike ListedOperators, so that this account can be chosen too.
QStringList OperatorNames(Database &db)
{
    return db.query(QStringLiteral("select [操作人员] from [操作人员] order by rowid"))
        .texts(QStringLiteral("操作人员"));
}

LoginResult CheckLogin(Database &db, const QString &operatorName, const QString &typedPassword)
{
    const RowSet rs = db.query(QStringLiteral("select [操作密码] from [操作人员] where [操作人员]=:czry"),
                               {{QStringLiteral("czry"), operatorName}});
    // Must come before the password check, which reads row 0.
    if (rs.isEmpty())
        return LoginResult::UnknownOperator;
    if (!VerifyOperatorPassword(typedPassword, rs.text(0, QStringLiteral("操作密码"))))
        return LoginResult::WrongPassword;
    return LoginResult::Ok;
}
