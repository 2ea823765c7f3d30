/*
 * Checks how the member list is read, ordered and narrowed, against members inserted anew before
 * each test. The same filters travel two routes: FilterMembers narrows a full MemberList in
 * memory, and ListedMembers narrows while it reads. Both must give the same numbers in the same
 * order. The two row sets are then compared cell by cell, so a change to the columns of one route
 * has to be matched in the other.
 */
#include "fixture.h"
#include "memberrows.h"
#include "members/memberlist.h"

using namespace MemberRows;

class MemberListTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        for (const char *l : {"金卡", "银卡", "VIP"})
            level(db(), QString::fromUtf8(l));
        // added out of number order: the list orders them
        member(db(), QStringLiteral("0003"), QStringLiteral("O'Brien"), QStringLiteral("金卡"));
        member(db(), QStringLiteral("0001"), QStringLiteral("张三"), QStringLiteral("金卡"));
        member(db(), QStringLiteral("0002"), QStringLiteral("张三丰"), QStringLiteral("银卡"));
        // The level is stored in lower case although the level row says VIP, so the VIP filter
        // returns 0004 only while the comparison ignores case.
        member(db(), QStringLiteral("0004"), QStringLiteral("Star*球"), QStringLiteral("vip"));
        member(db(), QStringLiteral("0005"), QStringLiteral("百分%之百"), QStringLiteral("银卡"));
        // This name differs from 0003 by the quote alone: "brien" finds both members and needs the
        // level to separate them, while "o'b" finds just 0003.
        member(db(), QStringLiteral("0006"), QStringLiteral("OBrien"), QStringLiteral("VIP"));
    }
    static QStringList numbers(const RowSet &rs)
    {
        QStringList l;
        for (int i = 0; i < rs.size(); ++i)
            l << rs.text(i, QStringLiteral("会员编号"));
        return l;
    }
};

TEST_F(MemberListTest, ListsEveryMemberWithAllColumnsByNumber)
{
    const RowSet all = MemberList(db());
    EXPECT_EQ(numbers(all), QStringList({"0001", "0002", "0003", "0004", "0005", "0006"}));
    EXPECT_EQ(all.columns.size(), 20);
    EXPECT_EQ(all.columns.first(), QStringLiteral("会员编号"));
    EXPECT_EQ(all.columns.last(), QStringLiteral("照片"));
    EXPECT_EQ(MemberLevelNames(db()), QStringList({"金卡", "银卡", "VIP"}));
}

TEST_F(MemberListTest, NameAndLevelNarrowTheRowsLiterally)
{
    const RowSet all = MemberList(db());
    struct Case {
        const char *name;
        const char *level;
        QStringList expected;
    };
    // Blank names and both "" and 所有等级 leave the list unnarrowed. The name is trimmed and matched
    // anywhere in the text, so 张三 also finds 张三丰, and name and level must both hold.
    const Case cases[] = {
        {"", "所有等级", {"0001", "0002", "0003", "0004", "0005", "0006"}},
        {"  ", "", {"0001", "0002", "0003", "0004", "0005", "0006"}},
        {"张三", "所有等级", {"0001", "0002"}},
        {" 张三 ", "银卡", {"0002"}},
        {"", "金卡", {"0001", "0003"}},
        {"", "VIP", {"0004", "0006"}},   // the level compares without regard to case
        {"o'b", "", {"0003"}},           // a quote matches itself, any case
        {"'", "", {"0003"}},
        {"*", "", {"0004"}},   // a wildcard matches only itself
        {"%", "", {"0005"}},
        {"_", "", {}},
        {"brien", "金卡", {"0003"}},
        {"brien", "VIP", {"0006"}},
        {"张三", "VIP", {}},
    };
    for (const Case &c : cases) {
        const MemberFilter filter{QString::fromUtf8(c.name), QString::fromUtf8(c.level)};
        EXPECT_EQ(numbers(FilterMembers(all, filter)), c.expected) << c.name << " / " << c.level;
        // the list read narrowed as it steps keeps the same members
        EXPECT_EQ(numbers(ListedMembers(db(), filter)), c.expected) << c.name << " / " << c.level;
    }
}

TEST_F(MemberListTest, TheListedMembersCarryTheShownCellsAndLeaveTheHiddenOnesEmpty)
{
    TestMembers::setBalance(db(), QStringLiteral("0002"), Money::fromRaw(123456));
    // Fills hidden columns of 0002, so that a null there shows the cell was left unread and not
    // that nothing was stored.
    db().exec(QStringLiteral("update [会员信息] set [密码]='secret', [照片]='p.jpg', [有效日期]='2027-01-01', "
                             "[备注]='老会员', [电话]='13800000000' where [会员编号]='0002'"));
    const RowSet all = MemberList(db());
    const RowSet listed = ListedMembers(db());
    // The loops below use one row and column index for both sets, so they must agree in shape and
    // order first.
    ASSERT_EQ(listed.columns, all.columns);
    ASSERT_EQ(numbers(listed), numbers(all));
    const QStringList hidden{"储值卡打折", "消费积分", "密码", "生日格式", "永久会员", "有效日期", "照片"};
    for (int r = 0; r < all.size(); ++r)
        for (int c = 0; c < all.columns.size(); ++c) {
            if (hidden.contains(all.columns[c]))
                EXPECT_TRUE(listed.value(r, c).isNull()) << r << " " << c;
            else
                EXPECT_EQ(listed.value(r, c), all.value(r, c)) << r << " " << c;
        }
    // Row 1 is 0002, because the rows are in number order.
    EXPECT_EQ(listed.money(1, QStringLiteral("储值卡余额")), Money::fromRaw(123456));
    EXPECT_EQ(listed.text(1, QStringLiteral("备注")), QStringLiteral("老会员"));
    // no member: the columns still stand, so the grid keeps its layout
    const RowSet none = ListedMembers(db(), {QStringLiteral("无此人"), QString()});
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.columns, all.columns);
}
