/*
 * Exercises adding, deleting and authorising operators and changing their passwords, straight
 * against the fixture's database and without a window. An add writes one operator row plus a
 * refused right for each catalogue function, and the tests read both tables back with SQL. Rights
 * are edited in a RightsCache that has to be loaded for one operator, toggled and then saved,
 * while IsRightAllowed answers from what is stored. Passwords are checked through the stored
 * value, which can be a hash or an older plain text.
 */
#include "data/errors.h"
#include "data/password.h"
#include "data/rights.h"
#include "fixture.h"
#include "settings/operators.h"

class OperatorsTest : public DbTest {};

TEST_F(OperatorsTest, NewOperatorGetsOneRefusedRightPerCatalogueFunctionInOrder)
{
    AddOperator(db(), QStringLiteral("  小张 "), QStringLiteral(" 12 34 "));
    EXPECT_EQ(ListedOperators(db()), QStringList{QStringLiteral("小张")});
    // Both queries sort by rowid, so comparing row i with row i also proves that the rights were
    // inserted in catalogue order.
    const RowSet catalogue =
        db().query(QStringLiteral("select [系统功能类别],[系统功能名称] from [操作权限集合表] order by rowid"));
    const RowSet rights = db().query(QStringLiteral(
        "select [系统功能类别],[系统功能名称],[操作权限] from [工作人员操作权限] where [操作人员]='小张' order by rowid"));
    // A size mismatch has to end the test here, because the loop indexes both sets with the same
    // i.
    ASSERT_EQ(rights.size(), catalogue.size());
    ASSERT_GE(rights.size(), 45);
    for (int i = 0; i < rights.size(); ++i) {
        EXPECT_EQ(rights.text(i, QStringLiteral("系统功能名称")), catalogue.text(i, QStringLiteral("系统功能名称")));
        EXPECT_EQ(rights.text(i, QStringLiteral("系统功能类别")), catalogue.text(i, QStringLiteral("系统功能类别")));
        EXPECT_EQ(rights.integer(i, QStringLiteral("操作权限")), 0);
    }
    const QString stored = one(QStringLiteral("select [操作密码] from [操作人员] where [操作人员]='小张'")).toString();
    EXPECT_TRUE(IsHashedPassword(stored));
    // Outer blanks are dropped and inner ones count: " 12 34 " was given to the add and "12 34"
    // verifies.
    EXPECT_TRUE(VerifyOperatorPassword(QStringLiteral("12 34"), stored));
    EXPECT_FALSE(IsRightAllowed(db(), QStringLiteral("小张"), QStringLiteral("数据备份")));
}

TEST_F(OperatorsTest, ChecksOfTheAddDialogInTheirOrder)
{
    struct Case {
        QString name, pw, confirm;
        NewOperatorCheck want;
    };
    // Blank text counts as empty, and the two passwords are compared after trimming, so " 1" and
    // "1 " agree. The taken name comes with matching passwords, so that nothing else can refuse
    // it.
    const Case cases[] = {
        {QStringLiteral("  "), QStringLiteral("1"), QStringLiteral("1"), NewOperatorCheck::EmptyName},
        {QStringLiteral("甲"), QStringLiteral("   "), QStringLiteral(""), NewOperatorCheck::EmptyPassword},
        {QStringLiteral("甲"), QStringLiteral("1"), QStringLiteral("2"), NewOperatorCheck::PasswordsDiffer},
        {QStringLiteral("甲"), QStringLiteral(" 1"), QStringLiteral("1 "), NewOperatorCheck::Ok},
        {QStringLiteral("超级用户"), QStringLiteral("1"), QStringLiteral("1"), NewOperatorCheck::NameTaken},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckNewOperator(db(), c.name, c.pw, c.confirm), c.want) << c.name.toStdString();
    EXPECT_EQ(NewOperatorCheckText(NewOperatorCheck::NameTaken), QStringLiteral("请输入不同的操作人员！"));
}

TEST_F(OperatorsTest, AFailedAddStoresNeitherOperatorNorRights)
{
    // The trigger lets the operator row go in but aborts the first right. Only a transaction
    // around both inserts brings the operator count back to the one row that was there before.
    db().exec(QStringLiteral("create trigger fail_rights before insert on [工作人员操作权限] "
                             "begin select raise(abort, 'boom'); end"));
    EXPECT_THROW(AddOperator(db(), QStringLiteral("小张"), QStringLiteral("1")), DbError);
    EXPECT_EQ(count(QStringLiteral("操作人员")), 1);
    EXPECT_EQ(count(QStringLiteral("工作人员操作权限")), 0);
}

TEST_F(OperatorsTest, ToggledRightsAreStoredOnlyOnSaveAndDeleteRemovesEverything)
{
    AddOperator(db(), QStringLiteral("小张"), QStringLiteral("1"));
    AddOperator(db(), QStringLiteral("小李"), QStringLiteral("1"));
    RightsCache cache;
    cache.load(db(), QStringLiteral("小张"));
    // The row is looked up by name because it depends on the catalogue order. The result must not
    // be 0, since row 0 is toggled twice below and expected to stay refused.
    const int backup = [&] {
        for (int i = 0; i < cache.rows().size(); ++i)
            if (cache.rows().text(i, QStringLiteral("系统功能名称")) == QStringLiteral("数据备份"))
                return i;
        return -1;
    }();
    ASSERT_GE(backup, 0);
    cache.toggle(backup);
    cache.toggle(0);
    cache.toggle(0);   // back to refused
    // The toggle has changed only the cache so far, so the stored right still refuses.
    EXPECT_FALSE(IsRightAllowed(db(), QStringLiteral("小张"), QStringLiteral("数据备份")));
    cache.save(db());
    EXPECT_TRUE(IsRightAllowed(db(), QStringLiteral("小张"), QStringLiteral("数据备份")));
    EXPECT_FALSE(IsRightAllowed(db(), QStringLiteral("小张"), cache.rows().text(0, QStringLiteral("系统功能名称"))));
    // Saving touches the loaded operator's rows only.
    EXPECT_FALSE(IsRightAllowed(db(), QStringLiteral("小李"), QStringLiteral("数据备份")));

    DeleteOperator(db(), QStringLiteral("小张"));
    EXPECT_EQ(ListedOperators(db()), QStringList{QStringLiteral("小李")});
    EXPECT_EQ(one(QStringLiteral("select count(*) from [工作人员操作权限] where [操作人员]='小张'")).toLongLong(), 0);
}

TEST_F(OperatorsTest, PasswordChangeFromALegacyPlainValueStoresTheHash)
{
    // Inserted by SQL to get past the hashing that AddOperator does.
    db().exec(QStringLiteral("insert into [操作人员] values ('老王','1234')"));
    const QString user = QStringLiteral("老王");
    // The old password is compared as typed, so "1234 " does not match "1234". The new one is
    // trimmed: " new " and "new" agree below and "new" is what verifies.
    EXPECT_EQ(ChangeOperatorPassword(db(), user, QStringLiteral("1234 "), QStringLiteral("n"), QStringLiteral("n")),
              PasswordChange::WrongOldPassword);
    EXPECT_EQ(ChangeOperatorPassword(db(), user, QStringLiteral("1234"), QStringLiteral(" "), QStringLiteral(" ")),
              PasswordChange::EmptyPassword);
    EXPECT_EQ(ChangeOperatorPassword(db(), user, QStringLiteral("1234"), QStringLiteral("a"), QStringLiteral("b")),
              PasswordChange::PasswordsDiffer);
    // After three refusals the plain value must still be there, not even converted to a hash.
    EXPECT_EQ(one(QStringLiteral("select [操作密码] from [操作人员] where [操作人员]='老王'")).toString(),
              QStringLiteral("1234"));
    EXPECT_EQ(
        ChangeOperatorPassword(db(), user, QStringLiteral("1234"), QStringLiteral(" new "), QStringLiteral("new")),
        PasswordChange::Ok);
    const QString stored = one(QStringLiteral("select [操作密码] from [操作人员] where [操作人员]='老王'")).toString();
    EXPECT_TRUE(IsHashedPassword(stored));
    EXPECT_TRUE(VerifyOperatorPassword(QStringLiteral("new"), stored));
    EXPECT_FALSE(VerifyOperatorPassword(QStringLiteral("1234"), stored));
}
