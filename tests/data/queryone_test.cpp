#include "data/errors.h"
#include "fixture.h"
#include "settings/courtsetup.h"

class QueryOneTest : public DbTest {};

// A lookup by value gives the row it found, read by column name with the
// RowSet's conversions, or none at all; never a row of another query.
TEST_F(QueryOneTest, GivesTheFirstRowReadOrNone)
{
    for (const char *no : {"B2", "A1", "C3"})
        CourtSetup::AddCourt(db(), QString::fromUtf8(no), QStringLiteral("大厅"), QStringLiteral("东"));
    db().exec(QStringLiteral("insert into [会员等级] ([会员等级],[初始积分],[商品打折]) values ('金卡',150,0.85)"));

    EXPECT_FALSE(db().queryOne(QStringLiteral("select * from [包间信息] where [场地编号]=:n"),
                               {{QStringLiteral("n"), QStringLiteral("Z9")}}));

    // several rows: the first in the query's own order
    const auto first =
        db().queryOne(QStringLiteral("select [场地编号],[所在区域] from [包间信息] order by [场地编号] desc"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(QStringLiteral("场地编号")), QStringLiteral("C3"));
    EXPECT_EQ(first->columns(), (QStringList{QStringLiteral("场地编号"), QStringLiteral("所在区域")}));

    const auto level =
        db().queryOne(QStringLiteral("select [初始积分],[商品打折],[场地费打折],1 as [开],1234500 as [钱] "
                                     "from [会员等级] where [会员等级]=:n"),
                      {{QStringLiteral("n"), QStringLiteral("金卡")}});
    ASSERT_TRUE(level);
    EXPECT_EQ(level->integer(QStringLiteral("初始积分")), 150);
    EXPECT_DOUBLE_EQ(level->real(QStringLiteral("商品打折")), 0.85);
    EXPECT_TRUE(level->isNull(QStringLiteral("场地费打折")));
    EXPECT_TRUE(level->boolean(QStringLiteral("开")));
    EXPECT_EQ(level->money(QStringLiteral("钱")), Money::fromRaw(1234500));
    // a column the query did not read is an error, not an empty value
    EXPECT_THROW(level->value(QStringLiteral("没有")), DbError);
}

// The rules read the module's named datasets on the connection they are given.
TEST_F(QueryOneTest, NamedDatasetsRunOnTheGivenConnection)
{
    CourtSetup::AddCourt(db(), QStringLiteral("A1"), QStringLiteral("大厅"), {});
    const auto court =
        queryDatasetRow(db(), QStringLiteral("ADOQ_bjxxcdbh"), {{QStringLiteral("cdbh"), QStringLiteral("a1")}});
    ASSERT_TRUE(court);   // court numbers compare without regard to case
    EXPECT_EQ(court->text(QStringLiteral("场地编号")), QStringLiteral("A1"));
    EXPECT_FALSE(queryDatasetRow(db(), QStringLiteral("ADOQ_bjxxcdbh"),
                                 {{QStringLiteral("cdbh"), QStringLiteral("XXXYYYZZZ")}}));
    EXPECT_THROW(queryDataset(db(), QStringLiteral("ADODS_nosuch")), DbError);
    EXPECT_THROW(queryDataset(db(), QStringLiteral("ADOQ_bjxxcdbh")), DbError);   // its parameter unbound
}
