/*
 * Runs SQL aggregates straight against the bill, line, catalogue, commission and entry tables and
 * hands back only the number of result rows; the sums are computed and dropped. Period queries
 * bind both ends inclusively through one helper, and extra conditions add their parameters to that
 * same set. CommissionDetailCopy alone writes: it refills a work table inside a transaction, then
 * walks it row by row.
 */
#include "floors.h"

namespace Bench::Floors {

namespace {
// The keys must match the :f and :t placeholders in the queries below.
Params range(const QueryPeriod &p) { return {{QStringLiteral("f"), p.from}, {QStringLiteral("t"), p.to}}; }
}

int CostAggregate(Database &db, const QueryPeriod &period)
{
    return db
        .query(
            QStringLiteral(
                "select l.[项目编码], count(*), sum(l.[消费数量]), sum(l.[应收金额]) from [结帐清单] l join [商品信息] g "
                "on g.[项目编码]=l.[项目编码] where l.[入帐时间]>=:f and l.[入帐时间]<=:t group by l.[项目编码]"),
            range(period))
        .size();
}

int SalesAggregate(Database &db, const QueryPeriod &period)
{
    return db
        .query(
            QStringLiteral("select [消费项目], sum([消费数量]), sum([应收金额]) from [结帐清单] where [入帐时间]>=:f "
                           "and [入帐时间]<=:t group by [消费项目]"),
            range(period))
        .size();
}

int LineSums(Database &db, const QueryPeriod &period)
{
    // Without GROUP BY an aggregate yields exactly one row, so the result is 1 even for a period
    // with no lines.
    return db
        .query(QStringLiteral("select count(*), sum([消费数量]), sum([应收金额]) from [结帐清单] where [入帐时间]>=:f "
                              "and [入帐时间]<=:t"),
               range(period))
        .size();
}

// Each filled filter field adds its condition and its parameter together, so the SQL text and the
// bound set stay in step.
int BillSums(Database &db, const QueryPeriod &period, const BillFilter &filter)
{
    QString sql = QStringLiteral("select count(*), sum([押金]), sum([消费金额]), sum([实收金额]) from [结帐单] "
                                 "where [收款时间]>=:f and [收款时间]<=:t");
    Params p = range(period);
    if (!filter.cashier.isEmpty()) {
        sql += QStringLiteral(" and [收款人]=:c collate binary");
        p.insert(QStringLiteral("c"), filter.cashier);
    }
    if (!filter.payMethod.isEmpty()) {
        sql += QStringLiteral(" and [收款方式]=:m collate binary");
        p.insert(QStringLiteral("m"), filter.payMethod);
    }
    if (!filter.state.isEmpty()) {
        sql += QStringLiteral(" and [结帐状态]=:s");
        p.insert(QStringLiteral("s"), filter.state);
    }
    if (!filter.keyword.isEmpty()) {
        // instr takes % and _ as ordinary characters, unlike LIKE; one bound :k serves all three
        // columns.
        sql += QStringLiteral(" and (instr([帐单号],:k) or instr([场地号],:k) or instr([会员姓名],:k))");
        p.insert(QStringLiteral("k"), filter.keyword);
    }
    return db.query(sql, p).size();
}

int DailyRevenueAggregate(Database &db, const QueryPeriod &period)
{
    // The first ten characters of a pay time are its day, and group by 1 means that expression; a
    // day without bills gives no row.
    return db
        .query(QStringLiteral("select substr([收款时间],1,10),sum([消费金额]),sum([优惠金额]),sum([实收金额]),"
                              "sum([签单/抹零]),sum([现金]),sum([储值卡]),sum([代金券]),sum([信用卡]),sum([计次卡]) "
                              "from [结帐单] where [收款时间]>=:f and [收款时间]<=:t group by 1"),
               range(period))
        .size();
}

int StatementAggregate(Database &db, const QString &fromDay, const QString &toDay)
{
    // Bill and line times carry a clock part, so :a and :b span whole days: 2026-12-31 09:00:00
    // sorts after a bare 2026-12-31 and would be lost. Entries are compared by plain day through
    // :c and :d.
    return db
        .query(
            QStringLiteral(
                "select (select sum([实收金额]) from [结帐单] where [收款时间]>=:a and [收款时间]<=:b),"
                "(select sum(l.[消费数量]*g.[单位成本]) from [结帐清单] l join [商品信息] g on g.[项目编码]=l.[项目编码] "
                " where l.[入帐时间]>=:a and l.[入帐时间]<=:b),"
                "(select sum([金额]) from [费用收入] where [日期]>=:c and [日期]<=:d and [项目类型]='收入'),"
                "(select sum([金额]) from [费用收入] where [日期]>=:c and [日期]<=:d and [项目类型]='费用'),"
                "(select sum([实收金额]) from [结帐单]),"
                "(select sum([销售总数]*[单位成本]) from [商品信息])"),
            {{QStringLiteral("a"), fromDay + QStringLiteral(" 00:00:00")},
             {QStringLiteral("b"), toDay + QStringLiteral(" 23:59:59")},
             {QStringLiteral("c"), fromDay},
             {QStringLiteral("d"), toDay}})
        .size();
}

int AllTimeAggregate(Database &db)
{
    return db
        .query(QStringLiteral("select (select sum([实收金额]) from [结帐单]),"
                              "(select sum([销售总数]*[单位成本]) from [商品信息]),"
                              "(select sum([金额]) from [费用收入] where [项目类型]='收入'),"
                              "(select sum([金额]) from [费用收入] where [项目类型]='费用')"))
        .size();
}

int CommissionAggregate(Database &db, const QueryPeriod &period, const QString &partnerNo)
{
    // Class 1 pays quantity times rate: 2 at rate 5 give 10. Otherwise 100500 * 1 * 1 * 0.15 /
    // 10000.0 gives 1.5075; the real divisor rules out integer division.
    const QString sum = QStringLiteral("sum(case [提成类别] when 1 then [数量]*[提成比例] else "
                                       "[消费金额]*[数量]*[打折比例]*[提成比例]/10000.0 end)");
    // No partner means one row per partner found, possibly none; a given partner yields one row
    // even without commissions.
    if (partnerNo.isEmpty())
        return db
            .query(QStringLiteral("select [陪练编号], ") + sum
                       + QStringLiteral(" from [员工提成] where [服务时间]>=:f and [服务时间]<=:t group by [陪练编号]"),
                   range(period))
            .size();
    Params p = range(period);
    p.insert(QStringLiteral("p"), partnerNo);
    return db
        .query(QStringLiteral("select count(*), ") + sum
                   + QStringLiteral(" from [员工提成] where [陪练编号]=:p and [服务时间]>=:f and [服务时间]<=:t"),
               p)
        .size();
}

// An empty partnerNo is bound as it stands here and does not mean every partner, unlike in
// CommissionAggregate.
int CommissionDetailCopy(Database &db, const QueryPeriod &period, const QString &partnerNo)
{
    Params p = range(period);
    p.insert(QStringLiteral("p"), partnerNo);
    Transaction tx(db);
    // Clearing the whole table first makes the count below cover this copy alone.
    db.exec(QStringLiteral("delete from [员工提成明细]"));
    db.exec(
        QStringLiteral("insert into [员工提成明细] ([服务时间],[服务项目],[提成类型],[消费总额],[提成比例],[提成金额]) "
                       "select [服务时间],[服务项目],'按比例提成',[消费金额],[提成比例],[消费金额] from [员工提成] "
                       "where [陪练编号]=:p and [服务时间]>=:f and [服务时间]<=:t order by [服务时间], rowid"),
        p);
    int keys = 0;
    // Runs before the commit, on the same connection, and so sees the rows just inserted; rowid
    // settles equal service times.
    db.forEachRow(QStringLiteral("select rowid from [员工提成明细] order by [服务时间], rowid"), {},
                  [&keys](const StepRow &) { ++keys; });
    tx.commit();
    return keys;
}

}   // namespace Bench::Floors
