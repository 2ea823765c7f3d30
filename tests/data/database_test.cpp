#include "data/apppaths.h"
#include "data/dbbuilder.h"
#include "data/errors.h"
#include "fixture.h"
#include "data/password.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

class DatabaseTest : public DbTest {};

TEST_F(DatabaseTest, OneSqliteOnlyAndItIsSqlcipher)
{
    EXPECT_FALSE(one(QStringLiteral("PRAGMA cipher_version")).toString().isEmpty());
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString all = QString::fromLatin1(maps.readAll());
    EXPECT_FALSE(all.contains(QStringLiteral("libsqlite3"))) << "libsqlite3 is mapped beside SQLCipher";
}

TEST_F(DatabaseTest, OpensWithItsKeyOnly)
{
    DM().close();
    Database other;
    EXPECT_THROW(other.open(AppPaths::databaseFile(), QByteArrayLiteral("wrongkey1234")), DbError);
    try {
        other.open(AppPaths::databaseFile(), QByteArrayLiteral("wrongkey1234"));
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("not a database"))) << e.message().toStdString();
    }
    EXPECT_THROW(other.open(AppPaths::databaseFile(), QByteArray()), DbError);
    EXPECT_THROW(other.open(dir() + QStringLiteral("/missing.kvd"), kKey), DbError);
    other.open(AppPaths::databaseFile(), kKey);
    EXPECT_TRUE(other.isOpen());
}

TEST_F(DatabaseTest, HoldsEveryTableAndTheShippedRows)
{
    EXPECT_EQ(one(QStringLiteral("select count(*) from sqlite_master where type='table' and name<>'sqlite_sequence'")).toInt(), 78);
    for (const char *single : {"消费设置", "会员设置", "技师状态", "短信设置", "用户信息"})
        EXPECT_EQ(count(QString::fromUtf8(single)), 1) << single;
    const QString stored = one(QStringLiteral("select [操作密码] from [操作人员] where [操作人员]='超级用户'")).toString();
    EXPECT_TRUE(IsHashedPassword(stored));
    EXPECT_TRUE(VerifyPassword(kSuperPassword, stored));
    EXPECT_EQ(count(QStringLiteral("操作权限集合表")), 45);
    EXPECT_EQ(one(QStringLiteral("select [仓库名称] from [仓库信息] where [仓库编号]='000'")).toString(), QStringLiteral("主仓库"));
}

TEST_F(DatabaseTest, BookingWithAFailingStatementLeavesNothing)
{
    db().exec(QStringLiteral("create temp trigger fail_second before insert on [包间信息] "
                             "when new.[场地编号]='B' begin select raise(abort, 'second statement refused'); end"));
    auto booking = [&] {
        Transaction tx(db());
        db().exec(QStringLiteral("insert into [包间类型] ([场地类型]) values ('标准')"));
        db().exec(QStringLiteral("insert into [包间信息] ([场地编号],[名称],[状态],[所在区域]) values ('A','标准','可供','')"));
        db().exec(QStringLiteral("insert into [包间信息] ([场地编号],[名称],[状态],[所在区域]) values ('B','标准','可供','')"));
        tx.commit();
    };
    EXPECT_THROW(booking(), DbError);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(count(QStringLiteral("包间类型")), 0);
    EXPECT_EQ(count(QStringLiteral("包间信息")), 0);
}

TEST_F(DatabaseTest, NestedUnitRollsBackAlone)
{
    Transaction outer(db());
    db().exec(QStringLiteral("insert into [包间类型] ([场地类型]) values ('甲')"));
    {
        Transaction inner(db());
        db().exec(QStringLiteral("insert into [包间类型] ([场地类型]) values ('乙')"));
    }
    outer.commit();
    EXPECT_EQ(count(QStringLiteral("包间类型")), 1);
}

TEST_F(DatabaseTest, NamedParametersAndQuotesMatchLiterally)
{
    db().exec(QStringLiteral("insert into [包间类型] ([场地类型]) values (:mc)"), {{QStringLiteral("mc"), QStringLiteral("O'Neil's")}});
    EXPECT_EQ(one(QStringLiteral("select count(*) from [包间类型] where [场地类型]=:mc"), {{QStringLiteral("mc"), QStringLiteral("O'Neil's")}}).toInt(), 1);
    const QString filter = QStringLiteral("select count(*) from [包间类型] where [场地类型]='%1'").arg(quoteFilterText(QStringLiteral("O'Neil's")));
    EXPECT_EQ(one(filter).toInt(), 1);
    EXPECT_THROW(db().query(QStringLiteral("select * from [包间类型] where [场地类型]=:missing")), DbError);
    // placeholder keys of a detail grid without a master row match nothing
    EXPECT_TRUE(DM().ds(QStringLiteral("ADOQ_xfxm")).param(QStringLiteral("zdh"), QStringLiteral("XXXYYYXXX"))
                    .param(QStringLiteral("cdh"), QStringLiteral("XXXYYYZZZ")).open().isEmpty());
}

TEST_F(DatabaseTest, SchemaColumnsFollowTheirLayoutOrder)
{
    // a few tables whose column order other code relies on
    const RowSet courts = db().query(QStringLiteral("select * from [包间信息]"));
    EXPECT_EQ(courts.columns, (QStringList{QStringLiteral("编号"), QStringLiteral("场地编号"), QStringLiteral("名称"),
                                           QStringLiteral("状态"), QStringLiteral("所在区域")}));
    const RowSet types = db().query(QStringLiteral("select * from [包间类型]"));
    EXPECT_EQ(types.columns.last(), QStringLiteral("编号"));
    const RowSet birthdays = db().query(QStringLiteral("select * from [生日提醒]"));
    EXPECT_EQ(birthdays.columns, (QStringList{QStringLiteral("会员生日"), QStringLiteral("会员编号"), QStringLiteral("会员姓名"),
                                              QStringLiteral("会员电话"), QStringLiteral("会员等级")}));
}

TEST_F(DatabaseTest, EveryCatalogueDatasetPreparesAgainstTheSchema)
{
    for (const QString &name : ThalvexDMForm::catalogueNames()) {
        Dataset &d = DM().ds(name);
        // preparing is enough: EXPLAIN compiles the statement without running it
        Params params;
        static const QRegularExpression re(QStringLiteral(":(\\w+)"));
        auto it = re.globalMatch(d.sql());
        while (it.hasNext())
            params.insert(it.next().captured(1), QStringLiteral("x"));
        EXPECT_NO_THROW(db().query(QStringLiteral("explain ") + d.sql(), params)) << name.toStdString();
    }
}
