/*
 * Seeds member tests with rows: a level and a member go through the save routines, and the rest
 * are plain inserts with bound parameters. The log writers start from a shared parameter set
 * holding member number and time, add their own values, and let the database look the member's
 * name up while inserting. A member therefore has to be added before its bills and logs, or the
 * name is stored as null. Amounts are bound in their raw form. The inserts keep nothing in step: a
 * top-up row leaves the balance alone, and a bill line leaves its bill alone.
 */
#pragma once
// Member rows and member logs for the tests of member management. Members are
// added through the member rule; no rule writes the recharge, transfer,
// exchange and checkout logs yet, so these write the rows as those bookings
// store them.
#include "data/database.h"
#include "data/money.h"
#include "memberfixture.h"
#include "settings/memberlevels.h"

namespace MemberRows {

// Just the name is given; the remaining fields stay empty, false or zero, so the level brings no
// values of its own into a test.
inline void level(Database &db, const QString &name) { SaveMemberLevel(db, {name, {}, {}, {}, false, 0}, true); }

inline void member(Database &db, const QString &no, const QString &name, const QString &level = QStringLiteral("金卡"),
                   const QString &cardType = QStringLiteral("储值卡"), Money balance = {}, qint64 points = 0)
{
    // The input carries points as text, as an editor would hand them over, so the number is
    // converted below.
    MemberInput in = TestMembers::bare(no, name);
    in.sex = QStringLiteral("男");
    in.cardType = cardType;
    in.levelName = level;
    in.points = QString::number(points);
    in.state = QStringLiteral("正常");
    TestMembers::add(db, in, QDate(2026, 1, 1));
    // The balance is not part of the input, so it is set once the member exists; zero skips the
    // step.
    if (!balance.isZero())
        TestMembers::setBalance(db, no, balance);
}

// The consumed amount is bound to both the consumed and the received column with a discount of 0.
// A bill of 100 with 30 stored still says 100 received; the card shares are recorded beside it,
// not subtracted.
inline void bill(Database &db, const QString &billNo, const QString &memberNo, const QString &state,
                 const QString &payTime, Money consumed, Money stored = {}, Money count = {})
{
    db.exec(QStringLiteral(
                "insert into [结帐单] ([帐单号],[场地号],[消费金额],[优惠金额],[实收金额],[储值卡],[计次卡],[收款时间],"
                "[结帐状态],[会员编号],[会员姓名]) values (:b,'A1',:c,0,:c,:s,:k,:t,:st,:m,"
                "(select [会员姓名] from [会员信息] where [会员编号]=:m))"),
            {{QStringLiteral("b"), billNo},
             {QStringLiteral("c"), consumed.raw()},
             {QStringLiteral("s"), stored.raw()},
             {QStringLiteral("k"), count.raw()},
             {QStringLiteral("t"), payTime},
             {QStringLiteral("st"), state},
             {QStringLiteral("m"), memberNo}});
}

// One unit at full rate: the amount due is also the unit price, with discount factor and quantity
// both 1.
inline void billLine(Database &db, const QString &billNo, const QString &item, Money due, const QString &time)
{
    db.exec(QStringLiteral(
                "insert into [结帐清单] ([帐单号],[场地号],[消费项目],[项目单价],[打折比例],[消费数量],[应收金额],"
                "[入帐时间],[记帐人]) values (:b,'A1',:i,:d,1,1,:d,:t,'超级用户')"),
            {{QStringLiteral("b"), billNo},
             {QStringLiteral("i"), item},
             {QStringLiteral("d"), due.raw()},
             {QStringLiteral("t"), time}});
}

// Keys are written without the colon that the statements use. Callers add their own letters and
// must not reuse m or t.
inline Params who(const QString &memberNo, const QString &time)
{
    return {{QStringLiteral("m"), memberNo}, {QStringLiteral("t"), time}};
}
// A plain literal, so it joins the neighbouring pieces of a statement at compile time. It needs :m
// bound, and is undefined again below so that including files do not inherit it.
#define MEMBER_NAME "(select [会员姓名] from [会员信息] where [会员编号]=:m)"

// What was paid and what was credited are separate, so a bonus can be shown, such as 100 paid and
// 120 credited.
inline void topUp(Database &db, const QString &memberNo, const QString &time, Money amount, Money credited)
{
    Params p = who(memberNo, time);
    p.insert(QStringLiteral("a"), amount.raw());
    p.insert(QStringLiteral("c"), credited.raw());
    db.exec(
        QStringLiteral("insert into [会员充值] ([会员编号],[会员姓名],[充值时间],[本次充值金额],[折兑后金额],[收款人]) "
                       "values (:m," MEMBER_NAME ",:t,:a,:c,'超级用户')"),
        p);
}

// Logs the purchase of uses; the uses a member has left are a separate row, written by
// countBalance.
inline void countTopUp(Database &db, const QString &memberNo, const QString &time, qint64 units, Money amount)
{
    Params p = who(memberNo, time);
    p.insert(QStringLiteral("u"), units);
    p.insert(QStringLiteral("a"), amount.raw());
    db.exec(QStringLiteral("insert into [会员计次充值] ([会员编号],[会员姓名],[本次开卡次数],[本次充值金额],[充值员工],"
                           "[充值时间]) values (:m," MEMBER_NAME ",:u,:a,'超级用户',:t)"),
            p);
}

// The uses are stored both as available and as last bought, which describes a card not used since
// its top-up.
inline void countBalance(Database &db, const QString &memberNo, const QString &item, qint64 uses)
{
    db.exec(QStringLiteral("insert into [会员计次信息] ([会员编号],[项目编号],[充值项目],[当前可用次数],"
                           "[最后一次充值次数]) values (:m,'01',:i,:u,:u)"),
            {{QStringLiteral("m"), memberNo}, {QStringLiteral("i"), item}, {QStringLiteral("u"), uses}});
}

// one side of a transfer: "转出" with a negative amount, "转入" with a positive one
inline void transfer(Database &db, const QString &memberNo, const QString &direction, Money amount, const QString &time)
{
    // The sign is not derived from the direction, so the caller has to pass a matching pair.
    // Moving 50 takes two calls: -50 for the giver and 50 for the receiver.
    Params p = who(memberNo, time);
    p.insert(QStringLiteral("d"), direction);
    p.insert(QStringLiteral("a"), amount.raw());
    db.exec(QStringLiteral("insert into [会员转帐] ([会员编号],[会员姓名],[转帐类型],[转帐金额],[转帐时间],[经手人]) "
                           "values (:m," MEMBER_NAME ",:d,:a,:t,'超级用户')"),
            p);
}

// The points left are stored as given, neither calculated nor taken from the member, so a test
// must choose figures that agree.
inline void redemption(Database &db, const QString &memberNo, const QString &time, double quantity, qint64 points,
                       qint64 left)
{
    Params p = who(memberNo, time);
    p.insert(QStringLiteral("q"), quantity);
    p.insert(QStringLiteral("p"), points);
    p.insert(QStringLiteral("l"), left);
    db.exec(
        QStringLiteral("insert into [兑换商品记录] ([会员编号],[会员姓名],[兑换时间],[项目编码],[项目名称],[兑换数量],"
                       "[兑换分数],[剩余积分]) values (:m," MEMBER_NAME ",:t,'S01','矿泉水',:q,:p,:l)"),
        p);
}
#undef MEMBER_NAME

}   // namespace MemberRows
