#pragma once
// Member card passwords. An empty stored value means the card has no
// password; a set password is stored salted and hashed; an old plain value
// is still accepted until the password is next set.
#include <QString>

// The stored form of a typed password (trimmed); the empty text stays empty.
QString HashMemberPassword(const QString &plain);

// The one check of a typed card password against its stored form. The typed
// text is trimmed; an empty stored value accepts only an empty typed text.
bool CheckMemberPassword(const QString &typed, const QString &stored);
