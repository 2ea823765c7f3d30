#pragma once
// Stored passwords of operators and member cards: PBKDF2-HMAC-SHA256 with a
// random salt, marked "pbkdf2$". A stored value without the marker is an old
// plain-text password, still accepted by exact comparison.
#include <QString>

QString HashPassword(const QString &plain);
bool VerifyPassword(const QString &typed, const QString &stored);
bool IsHashedPassword(const QString &stored);

inline QString HashOperatorPassword(const QString &plain) { return HashPassword(plain); }
inline bool VerifyOperatorPassword(const QString &typed, const QString &stored)
{
    return VerifyPassword(typed, stored);
}
