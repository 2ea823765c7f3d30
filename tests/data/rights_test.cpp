/*
 * Checks who may use a function and how passwords are verified. RightRefusal looks up the stored
 * right and returns a refusal or nothing; CheckRight takes the operator from Session, shows the
 * refusal and throws SilentAbort to stop the caller. A missing row allows, and the super user
 * passes before the table is read. The password test covers salted hashes and stored plain text.
 */
#include "data/errors.h"
#include "data/password.h"
#include "data/rights.h"
#include "data/session.h"
#include "fixture.h"
#include "ui/rightcheck.h"

class RightsTest : public DbTest {
protected:
    // Stores one right for the operator under the category 前台; 0 refuses and 1 allows.
    void grant(const QString &op, const QString &fn, int allowed)
    {
        db().exec(
            QStringLiteral(
                "insert into [工作人员操作权限] ([操作人员],[系统功能类别],[系统功能名称],[操作权限]) values (:o,'前台',:f,:a)"),
            {{QStringLiteral("o"), op}, {QStringLiteral("f"), fn}, {QStringLiteral("a"), allowed}});
    }
};

TEST_F(RightsTest, StoredFalseRefusesMissingRowAndTrueAllow)
{
    Session::setOperatorName(QStringLiteral("张三"));
    grant(QStringLiteral("张三"), QStringLiteral("数据备份"), 0);
    grant(QStringLiteral("张三"), QStringLiteral("数据恢复"), 1);

    // The message is shown before the throw, so the caller has nothing left to report.
    EXPECT_THROW(CheckRight(QStringLiteral("数据备份")), SilentAbort);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), QStringLiteral("对不起，您无权进行数据备份操作！"));
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("提示信息"));

    // Cleared so that the empty list below speaks for the two allowed calls alone.
    prompts.clear();
    EXPECT_NO_THROW(CheckRight(QStringLiteral("数据恢复")));
    EXPECT_NO_THROW(CheckRight(QStringLiteral("数据压缩")));   // no row
    EXPECT_TRUE(prompts.messages.empty());

    EXPECT_FALSE(IsRightAllowed(db(), QStringLiteral("张三"), QStringLiteral("数据备份")));
}

TEST_F(RightsTest, RefusalWordingOfTheTwoSpecialCallers)
{
    Session::setOperatorName(QStringLiteral("李四"));
    grant(QStringLiteral("李四"), QStringLiteral("预订管理"), 0);
    EXPECT_THROW(CheckRight(QStringLiteral("预订管理"), QStringLiteral("对不起，您无权进行预订管理！")), SilentAbort);
    EXPECT_EQ(prompts.last(), QStringLiteral("对不起，您无权进行预订管理！"));
    // Without a text of its own the refusal is built from the function name plus 操作, which gives a
    // slightly different sentence from the one passed in above.
    EXPECT_THROW(CheckRight(QStringLiteral("预订管理")), SilentAbort);
    EXPECT_EQ(prompts.last(), QStringLiteral("对不起，您无权进行预订管理操作！"));
}

// The rule gives the refusal; showing it is the window's part.
TEST_F(RightsTest, TheRuleReturnsTheRefusalAndShowsNothing)
{
    // No operator is set in Session here: the rule works from the name and the connection it is
    // given.
    grant(QStringLiteral("赵六"), QStringLiteral("数据备份"), 0);
    const auto refused = RightRefusal(db(), QStringLiteral("赵六"), QStringLiteral("数据备份"));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, QStringLiteral("对不起，您无权进行数据备份操作！"));
    EXPECT_EQ(refused->icon, MsgIcon::Error);
    // The fourth argument replaces the whole built sentence.
    EXPECT_EQ(RightRefusal(db(), QStringLiteral("赵六"), QStringLiteral("数据备份"), QStringLiteral("另一句"))->text,
              QStringLiteral("另一句"));
    EXPECT_FALSE(RightRefusal(db(), QStringLiteral("赵六"), QStringLiteral("数据恢复")));
    EXPECT_FALSE(RightRefusal(db(), Session::kSuperUser, QStringLiteral("数据备份")));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(RightsTest, SuperUserPassesWithoutALookup)
{
    // A stored refusal for the super user comes first, so passing can't be the result of a missing
    // row.
    grant(Session::kSuperUser, QStringLiteral("数据备份"), 0);
    Session::setOperatorName(Session::kSuperUser);
    // even with the rights table gone the super user passes: no lookup is made
    db().exec(QStringLiteral("alter table [工作人员操作权限] rename to [x_rights]"));
    EXPECT_NO_THROW(CheckRight(QStringLiteral("数据备份")));
    // The counterpart for an ordinary operator: with the table renamed the lookup fails, and the
    // error comes through instead of counting as a missing row, which would allow.
    Session::setOperatorName(QStringLiteral("王五"));
    EXPECT_THROW(CheckRight(QStringLiteral("数据备份")), DbError);
}

TEST(Passwords, HashedAndLegacyPlainValues)
{
    const QString h = HashPassword(QStringLiteral("秘密 1"));
    EXPECT_TRUE(IsHashedPassword(h));
    // The salt makes two hashes of one password differ, so a password can be checked with
    // VerifyPassword but not by comparing hashes.
    EXPECT_NE(h, HashPassword(QStringLiteral("秘密 1")));   // salted
    EXPECT_TRUE(VerifyPassword(QStringLiteral("秘密 1"), h));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("秘密1"), h));
    EXPECT_FALSE(VerifyPassword(QString(), h));
    // A stored value that is not a hash is compared as plain text, exactly: the trailing space in
    // the next case makes it fail.
    EXPECT_TRUE(VerifyPassword(QStringLiteral("1234"), QStringLiteral("1234")));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("1234 "), QStringLiteral("1234")));
    EXPECT_TRUE(VerifyPassword(QString(), QString()));
    // A damaged hash gives false, not an exception.
    EXPECT_FALSE(VerifyPassword(QStringLiteral("x"), QStringLiteral("pbkdf2$sha256$bad")));
}
