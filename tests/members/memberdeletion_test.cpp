/*
 * Checks what deleting a member removes, what it leaves and whom it tells. SetUp gives two members
 * the same set of rows; a test deletes one through DeleteMember and counts rows per table, the
 * second member showing that nothing else was touched. A spy on the notifier follows the
 * announcement, which carries the member's number and must not come when the deletion fails.
 */
#include "data/notifier.h"
#include "fixture.h"
#include "memberrows.h"
#include "members/memberdeletion.h"

#include <QSignalSpy>

using namespace MemberRows;

namespace {
// The tables a deletion must clear. SetUp writes exactly one row per member into each, and the
// tests count on that 1, so a table added here needs a row there too.
const char *const kMemberTables[] = {"会员信息",     "会员充值", "会员计次充值",
                                     "会员计次信息", "会员转帐", "兑换商品记录"};
}

class MemberDeletionTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        for (const QString &no : {QStringLiteral("1001"), QStringLiteral("1002")}) {
            member(db(), no, QStringLiteral("会员") + no);
            topUp(db(), no, QStringLiteral("2026-12-01 09:00:00"), Money::fromYuan(100), Money::fromYuan(110));
            countTopUp(db(), no, QStringLiteral("2026-12-02 09:00:00"), 2, Money::fromYuan(300));
            countBalance(db(), no, QStringLiteral("场租费"), 20);
            transfer(db(), no, QStringLiteral("转入"), Money::fromYuan(5), QStringLiteral("2026-12-03 09:00:00"));
            redemption(db(), no, QStringLiteral("2026-12-04 09:00:00"), 1, 50, 10);
            bill(db(), QStringLiteral("ZD") + no, no, QStringLiteral("已结帐"), QStringLiteral("2026-12-05 09:00:00"),
                 Money::fromYuan(60), Money::fromYuan(60));
            // A recharge has its own bill, which brings each member to two bills. Only the ZD bill
            // gets a line.
            bill(db(), QStringLiteral("ZC") + no, no, QStringLiteral("充值卡充值"),
                 QStringLiteral("2026-12-01 09:00:00"), Money::fromYuan(100));
            billLine(db(), QStringLiteral("ZD") + no, QStringLiteral("场租费"), Money::fromYuan(60),
                     QStringLiteral("2026-12-05 08:00:00"));
        }
    }
    // A table name cannot be bound as a parameter, so it is put into the SQL text; the number is
    // bound.
    qint64 rowsOf(const char *table, const QString &no)
    {
        return one(QStringLiteral("select count(*) from [%1] where [会员编号]=:n").arg(QString::fromUtf8(table)),
                   {{QStringLiteral("n"), no}})
            .toLongLong();
    }
};

TEST_F(MemberDeletionTest, RemovesTheMemberAndItsLogsAndKeepsItsBillsAndOtherMembers)
{
    QSignalSpy changed(&Notify(), &Notifier::membersChanged);
    DeleteMember(db(), QStringLiteral("1001"));

    for (const char *table : kMemberTables) {
        EXPECT_EQ(rowsOf(table, QStringLiteral("1001")), 0) << table;
        EXPECT_EQ(rowsOf(table, QStringLiteral("1002")), 1) << table;
    }
    // the takings stay as they were: both bills of the member, recharge included, and their lines
    EXPECT_EQ(rowsOf("结帐单", QStringLiteral("1001")), 2);
    // Bill lines are looked up by bill number here, so rowsOf, which goes by member number, is not
    // used.
    EXPECT_EQ(one(QStringLiteral("select count(*) from [结帐清单] where [帐单号]='ZD1001'")).toInt(), 1);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("1001"));
}

TEST_F(MemberDeletionTest, NumbersMatchWithoutRegardToCase)
{
    member(db(), QStringLiteral("abc"), QStringLiteral("小写"));
    topUp(db(), QStringLiteral("abc"), QStringLiteral("2026-12-01 09:00:00"), Money::fromYuan(1), Money::fromYuan(1));
    DeleteMember(db(), QStringLiteral("ABC"));
    EXPECT_EQ(rowsOf("会员信息", QStringLiteral("abc")), 0);
    EXPECT_EQ(rowsOf("会员充值", QStringLiteral("abc")), 0);
}

TEST_F(MemberDeletionTest, AFailureInTheMiddleLeavesEveryRow)
{
    // the count balances go after the recharges: a failure there must undo those too
    db().exec(QStringLiteral(
        "create trigger fail_mid before delete on [会员计次信息] begin select raise(abort, 'injected'); end"));
    QSignalSpy changed(&Notify(), &Notifier::membersChanged);
    // In SQLite, raise(abort) undoes just the failing statement and leaves the transaction open.
    // The recharges deleted before it come back only through a rollback, so the rows are counted
    // after checking that no transaction is left open.
    EXPECT_THROW(DeleteMember(db(), QStringLiteral("1001")), DbError);
    EXPECT_FALSE(db().inTransaction());
    for (const char *table : kMemberTables)
        EXPECT_EQ(rowsOf(table, QStringLiteral("1001")), 1) << table;
    EXPECT_EQ(changed.size(), 0);
}
