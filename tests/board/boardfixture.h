/*
 * Inserts rows with fixed defaults, so that a test states only what matters to it. The helpers do
 * not check that a row they refer to exists, so names of billing types and court types must be
 * repeated exactly. Amounts given as text must parse as money, because the result is dereferenced
 * straight away. ScopedCommand stands apart: it swaps a command's handler and puts the former one
 * back at the end of its scope.
 */
#pragma once
// Billing types, courts and open bills written straight into the test database.
#include "fixture.h"
#include "ui/commands.h"

#include <initializer_list>

// start and end are hours of the day, and price is charged for each block of hours: {18, 24, 2,
// 100} is 100 yuan per two hours from 18:00 to 24:00.
struct PeriodRow {
    int start, end, hours, price;   // price in whole yuan
};

// grace and slice are minutes. cap is text in yuan and is stored even when capOn is false.
struct BillingTypeRow {
    const char *name;
    bool unitMode = false;
    int grace = 1;
    int slice = 10;
    bool capOn = false;
    const char *cap = "0";
    bool truncate = false;
    bool fullUnit = false;
    bool halfHour = false;
};

// With withTypeRow false only the periods are added, and of t just the name is used.
inline void AddBillingType(Database &db, const BillingTypeRow &t, std::initializer_list<PeriodRow> periods,
                           bool withTypeRow = true)
{
    const QString name = QString::fromUtf8(t.name);
    if (withTypeRow)
        db.exec(QStringLiteral(
                    "insert into [包间计费类型] ([计费类型],[计费单位(小时)],[计费时间片(分钟)],"
                    "[进店后多久开始计费(分钟)],[不足计费单位的计费方法],[费用封顶],[封顶金额],[费用取整],"
                    "[四舍五入],[全额收取],[半小时收取]) values (:n,'',:a,:g,:m,:cap,:capje,:trunc,0,:full,:half)"),
                {{"n", name},
                 {"a", t.slice},
                 {"g", t.grace},
                 {"m", t.unitMode ? QStringLiteral("按计费单位") : QStringLiteral("按时间片")},
                 {"cap", t.capOn ? 1 : 0},
                 {"capje", QVariant::fromValue(*Money::parse(QString::fromUtf8(t.cap)))},
                 {"trunc", t.truncate ? 1 : 0},
                 {"full", t.fullUnit ? 1 : 0},
                 {"half", t.halfHour ? 1 : 0}});
    for (const PeriodRow &p : periods)
        db.exec(QStringLiteral("insert into [计费时间段] ([计费类型],[时间1],[时间2],[小时基数],[小时金额]) "
                               "values (:n,:s,:e,:h,:p)"),
                {{"n", name},
                 {"s", p.start},
                 {"e", p.end},
                 {"h", p.hours},
                 {"p", QVariant::fromValue(Money::fromYuan(p.price))}});
}

// Billing type A of the worked examples: 0-8 every hour 20, 8-18 every hour
// 30, 18-24 every two hours 100.
inline void AddTypeA(Database &db, BillingTypeRow t)
{
    // The periods meet at 8 and 18 and cover the day without a gap; the caller sets the other
    // rules through t.
    AddBillingType(db, t, {{0, 8, 1, 20}, {8, 18, 1, 30}, {18, 24, 2, 100}});
}

inline void AddCourtType(Database &db, const QString &name, const QString &billingType = {})
{
    db.exec(QStringLiteral(
                "insert into [包间类型] ([场地类型],[计费标准],[计费2],[计费3],[计费4]) values (:n,:b,'','','')"),
            {{"n", name}, {"b", billingType}});
}

inline void AddCourt(Database &db, const QString &courtNo, const QString &type, const QString &state)
{
    db.exec(QStringLiteral("insert into [包间信息] ([场地编号],[名称],[状态],[所在区域]) values (:c,:t,:s,'')"),
            {{"c", courtNo}, {"t", type}, {"s", state}});
}

// The bill counts as open: state 正在消费, '*' as settlement number and nothing consumed yet. It
// belongs to an ordinary guest, not a member, and enterTime is stored as the text given.
inline void AddOpenBill(Database &db, const QString &billNo, const QString &courtNo, const QString &enterTime,
                        const QString &billingMode = {}, const QString &deposit = QStringLiteral("0"),
                        const QString &remark = {})
{
    db.exec(QStringLiteral("insert into [顾客开单] ([会员编号],[场地号],[押金金额],[消费金额],[帐单号],[进场时间],"
                           "[预离时间],[当前状态],[结帐单号],[计费方式],[开单员工],[备注]) values "
                           "('普通宾客',:c,:yj,0,:zdh,:t,'','正在消费','*',:jf,'超级用户',:bz)"),
            {{"c", courtNo},
             {"yj", QVariant::fromValue(*Money::parse(deposit))},
             {"zdh", billNo},
             {"t", enterTime},
             {"jf", billingMode},
             {"bz", remark}});
}

// Quantity and discount are both 1, so one amount serves as unit price and line total: "30" gives
// 30 x 1 x 1 = 30.
inline qint64 AddBillLine(Database &db, const QString &billNo, const QString &courtNo, const QString &item,
                          const QString &amount, const QString &time, const QString &billingMode)
{
    db.exec(QStringLiteral("insert into [顾客消费] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[打折比例],"
                           "[消费数量],[消费金额],[消费时间],[陪练],[记帐人],[计费方式]) values "
                           "(:zdh,:c,'abc123',:xm,:je,1,1,:je,:t,'*','超级用户',:jf)"),
            {{"zdh", billNo},
             {"c", courtNo},
             {"xm", item},
             {"je", QVariant::fromValue(*Money::parse(amount))},
             {"t", time},
             {"jf", billingMode}});
    return db.lastInsertId();
}

// Puts a test handler in place of a command's own for the length of a test.
class ScopedCommand {
public:
    // The former handler is fetched before the body registers the new one, which takes its place.
    ScopedCommand(const QString &caption, std::function<void()> handler)
        : m_caption(caption), m_saved(Commands::handler(caption))
    {
        Commands::registerHandler(caption, std::move(handler));
    }
    ~ScopedCommand()
    {
        // A command that had no handler is left with one that does nothing. Nested objects for one
        // caption unwind in order, as C++ destroys locals in reverse.
        Commands::registerHandler(
            m_caption, m_saved ? m_saved : [] {});
    }

private:
    QString m_caption;
    std::function<void()> m_saved;
};
