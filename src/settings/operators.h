#pragma once
// Operators and their rights: the list kept in the rights window, a new
// operator with one refused right per catalogue function, deleting an
// operator with its rights, the rights of one operator edited in memory and
// written in one batch, and the password change.
#include "data/database.h"

#include <QSet>
#include <QStringList>

// Operators shown in the rights window: every one but the super user, table order.
QStringList ListedOperators(Database &db);
// The operators grid: [操作人员] of every operator but the super user, in table order.
RowSet OperatorList(Database &db);

enum class NewOperatorCheck {
    Ok,
    EmptyName,
    EmptyPassword,
    PasswordsDiffer,
    NameTaken
};
// The checks of the add-operator dialog, in their order; name and passwords as typed.
NewOperatorCheck CheckNewOperator(Database &db, const QString &name, const QString &password, const QString &confirm);
QString NewOperatorCheckText(NewOperatorCheck c);

// Stores the operator (hashed password) and one refused right per catalogue
// row in catalogue order, as one unit of work. Name and password are trimmed.
void AddOperator(Database &db, const QString &name, const QString &password);
// Deletes the operator's rights and the operator, as one unit of work.
void DeleteOperator(Database &db, const QString &name);

// The rights of one operator as the rights grid holds them: toggles change the
// cache only; save() writes every changed row in one transaction.
class RightsCache {
public:
    void load(Database &db, const QString &operatorName);
    void discard();
    bool isOpen() const { return m_open; }
    const QString &operatorName() const { return m_operator; }
    // columns: 操作人员, 系统功能类别, 系统功能名称, 操作权限 (and the hidden row id)
    const RowSet &rows() const { return m_rows; }
    void toggle(int row);
    bool allowed(int row) const;
    bool hasChanges() const { return !m_changed.isEmpty(); }
    void save(Database &db);

private:
    RowSet m_rows;
    QString m_operator;
    QSet<int> m_changed;
    bool m_open = false;
};

enum class PasswordChange {
    Ok,
    WrongOldPassword,
    EmptyPassword,
    PasswordsDiffer
};
// Verifies the old password as typed, then stores the hash of the trimmed new one.
PasswordChange ChangeOperatorPassword(Database &db, const QString &userName, const QString &oldPassword,
                                      const QString &newPassword, const QString &confirm);
QString PasswordChangeText(PasswordChange c);

// The login and a signer's password: the operator list in table order and the
// check of a typed password against the stored hash.
enum class LoginResult {
    Ok,
    UnknownOperator,
    WrongPassword
};
QStringList OperatorNames(Database &db);
LoginResult CheckLogin(Database &db, const QString &operatorName, const QString &typedPassword);
