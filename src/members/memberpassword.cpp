/*
 * Hashes and checks member card passwords, trimming the text in both places so that surrounding
 * spaces make no difference.
 */
#include "members/memberpassword.h"
#include "data/password.h"

QString HashMemberPassword(const QString &plain)
{
    const QString p = plain.trimmed();
    return p.isEmpty() ? QString() : HashPassword(p);
}

bool CheckMemberPassword(const QString &typed, const QString &stored)
{
    const QString t = typed.trimmed();
    if (stored.isEmpty())
        return t.isEmpty();
    return VerifyPassword(t, stored);
}
