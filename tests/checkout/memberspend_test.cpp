// A member's money at a sale: the stored value read again and taken inside
// the booking, the cumulative spend and the points.
#include "members/memberfixture.h"
#include "members/memberspend.h"
#include "settings/membersettings.h"

namespace {
// Checks the three money steps of a member's sale against a test database: points worked out from
// an amount, spend and points added to the member, and stored value taken from the card. Each
// database test creates its members first, makes the calls inside an open Transaction and then
// reads the member back, so the assertions see what was stored and not only what was returned.
QString S(const char *s) { return QString::fromUtf8(s); }
Fixed4 R(const char *text) { return *Fixed4::parse(QString::fromUtf8(text)); }

class MemberSpendTest : public DbTest {
protected:
    void member(const QString &no, bool earnPoints, Money balance = {})
    {
        MemberInput in = TestMembers::bare(no, S("会员") + no);
        in.earnPoints = earnPoints;
        // Every member starts with 5 points, so a test can tell points added from points
        // overwritten.
        in.points = S("5");
        TestMembers::add(db(), in);
        TestMembers::setBalance(db(), no, balance);
    }
    void points(bool on, const char *perPoint)
    {
        MemberSettingsInput in;
        in.pointsOn = on;
        in.amountPerPoint = S(perPoint);
        SaveMemberSettings(db(), in);
    }
    Member stored(const QString &no) { return FindMember(db(), no).value(); }
};
}   // namespace

TEST(MemberPoints, TruncatedExactlyTowardZero)
{
    struct Case {
        const char *amount, *perPoint;
        qint64 points;
    };
    // Division is exact and drops the fraction toward zero: 95.50 / 10 = 9.55 gives 9, and -0.35 /
    // 0.1 = -3.5 gives -3, where rounding down would give -4. 0.30 / 0.1 must be 3, which binary
    // floating point would miss by a hair and cut to 2. An amount per point of 0 yields no points
    // instead of a division by zero.
    const Case cases[] = {
        {"95.50", "10", 9}, {"-15", "10", -1}, {"0.30", "0.1", 3}, {"-0.35", "0.1", -3},
        {"9.99", "10", 0},  {"100", "10", 10}, {"1", "0.3", 3},    {"5", "0", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PointsFor(Y(c.amount), R(c.perPoint)), c.points) << c.amount << " / " << c.perPoint;
}

TEST_F(MemberSpendTest, SpendAlwaysGrowsPointsOnlyWhenBothSwitchesAreOn)
{
    struct Case {
        bool pointsOn;
        bool earns;
        qint64 pointsAfter;
    };
    const Case cases[] = {{true, true, 5 + 9}, {true, false, 5}, {false, true, 5}, {false, false, 5}};
    int n = 0;
    for (const Case &c : cases) {
        // A fresh member per case (M1 to M4) keeps the spend of one pass out of the next.
        const QString no = S("M%1").arg(++n);
        member(no, c.earns);
        points(c.pointsOn, "10");
        Transaction tx(db());
        const SpendResult r = AddMemberSpend(db(), no, Y("95.50"));
        tx.commit();
        EXPECT_TRUE(r.found);
        EXPECT_EQ(r.points, c.pointsAfter) << n;
        EXPECT_EQ(stored(no).points, c.pointsAfter) << n;
        EXPECT_EQ(stored(no).totalConsumed, Y("95.50")) << n;
    }
    // returns lower both
    points(true, "10");
    // M1 comes from the first case, with 14 points and 95.50 spent. The return of 15 takes off one
    // point (-1.5 cut to -1) and leaves 80.50. The lower-case number still finds M1, and an
    // unknown number is reported through found, not thrown.
    Transaction tx(db());
    AddMemberSpend(db(), S("m1"), Y("-15"));
    const SpendResult missing = AddMemberSpend(db(), S("nobody"), Y("10"));
    tx.commit();
    EXPECT_EQ(stored(S("M1")).points, 14 - 1);
    EXPECT_EQ(stored(S("M1")).totalConsumed, Y("80.50"));
    EXPECT_FALSE(missing.found);
}

TEST_F(MemberSpendTest, StoredValueIsTakenFromTheBalanceAsStoredAndRefusedWhenShort)
{
    member(S("M1"), false, Y("100"));
    {
        Transaction tx(db());
        // The number matches despite blanks and case, and the return value is the balance left,
        // 100 - 60.
        EXPECT_EQ(ChargeStoredValue(db(), S(" m1 "), Y("60")), Y("40"));
        tx.commit();
    }
    EXPECT_EQ(stored(S("M1")).balance, Y("40"));
    {
        Transaction tx(db());
        try {
            // One cent over the 40 left is enough to be refused.
            ChargeStoredValue(db(), S("M1"), Y("40.01"));
            ADD_FAILURE() << "a short balance was charged";
        } catch (const StoredValueShort &e) {
            EXPECT_EQ(e.balance, Y("40"));
            EXPECT_EQ(e.wanted, Y("40.01"));
            EXPECT_EQ(e.text, S("储值卡余额不足，不能结帐，要充值吗？"));
        }
        try {
            // The fourth argument replaces the default question about recharging.
            ChargeStoredValue(db(), S("M1"), Y("50"), S("储值卡余额不足！"));
            ADD_FAILURE() << "a short balance was charged";
        } catch (const StoredValueShort &e) {
            EXPECT_EQ(e.text, S("储值卡余额不足！"));
        }
        // the whole balance may be taken
        EXPECT_EQ(ChargeStoredValue(db(), S("M1"), Y("40")), Money());
        EXPECT_THROW(ChargeStoredValue(db(), S("M2"), Y("1")), Refusal);
    }
    // rolled back with its booking
    EXPECT_EQ(stored(S("M1")).balance, Y("40"));
    // a step of a booking only
    EXPECT_THROW(ChargeStoredValue(db(), S("M1"), Y("1")), DbError);
    EXPECT_THROW(AddMemberSpend(db(), S("M1"), Y("1")), DbError);
}
