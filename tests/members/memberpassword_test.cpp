/*
 * Checks that a typed member password is accepted against a stored hash, a stored plain text or no
 * password at all, with blanks around the typed text ignored.
 */
#include "data/password.h"
#include "members/memberpassword.h"

#include <gtest/gtest.h>

TEST(MemberPassword, CheckAcceptsHashedAndLegacyPlainValues)
{
    const QString hashed = HashMemberPassword(QStringLiteral(" 8866 "));
    EXPECT_TRUE(IsHashedPassword(hashed));
    // A blank password stays empty instead of being hashed, so an empty stored value means the
    // card has none and only empty input matches it.
    EXPECT_EQ(HashMemberPassword(QStringLiteral("  ")), QString());
    struct Case {
        QString typed, stored;
        bool ok;
    };
    const Case cases[] = {
        {QStringLiteral("8866"), hashed, true},
        {QStringLiteral(" 8866 "), hashed, true},   // typed text trimmed
        {QStringLiteral("8867"), hashed, false},
        {QStringLiteral("abc"), QStringLiteral("abc"), true},   // plain value of older data
        {QStringLiteral(" abc"), QStringLiteral("abc"), true},
        {QStringLiteral("ABC"), QStringLiteral("abc"), false},
        {QString(), QString(), true},
        {QStringLiteral("x"), QString(), false},
        {QString(), hashed, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckMemberPassword(c.typed, c.stored), c.ok)
            << c.typed.toStdString() << " / " << c.stored.toStdString();
}
