// Member management over a hall with history: 2000 members and five years of
// member logs (recharges, count-card recharges, transfers, exchanges) and
// member bills. Times the grids of one member (a click on the member list),
// a day's five record tabs (the window's opening), one member deletion and
// the member list read and narrowed; then the member list of 10 000 members
// on a file of its own, read and narrowed as it was and as it is, beside one
// plain SELECT of the columns it shows. History is written with plain SQL in one
// transaction. Prints the median of several runs of each.
//
//   members_bench                    with the indexes
//   members_bench --without-indexes  the same work on a file without them
#include "data/clock.h"
#include "data/thalvexdm.h"
#include "members/memberdeletion.h"
#include "members/memberhistory.h"
#include "members/memberlist.h"

#include "benchkit.h"
#include "hall.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {
constexpr int kRuns = 31;
constexpr int kMembers = 2000;
constexpr int kListMembers = 10000;
constexpr int kDays = 5 * 365;

Bench::Figures measure(const std::function<void(int)> &work) { return Bench::Measure(kRuns, work); }

// "n" rows a day over five years up to 2026-12-20, member (i % 2000) + 1
void addLog(Database &db, int perDay, const QString &insert, const QString &select)
{
    const QString time =
        QStringLiteral("datetime('2021-12-21', '+'||(i/%1)||' days', '+'||(32400+(i%%1)*30)||' seconds')").arg(perDay);
    const QString member = QStringLiteral("printf('M%04d', i%%1+1)").arg(kMembers);
    QString sel = select;
    sel.replace(QStringLiteral("{T}"), time).replace(QStringLiteral("{M}"), member);
    db.execScript(
        QStringLiteral("with recursive n(i) as (select 0 union all select i+1 from n where i<%1) %2 select %3 from n")
            .arg(kDays * perDay - 1)
            .arg(insert, sel));
}

void build(Database &db, const QString &file, bool withoutIndexes)
{
    Bench::CreateAndOpen(db, file);
    if (withoutIndexes)
        Bench::DropIndexes(db);
    Transaction tx(db);
    Bench::AddMembers(db, kMembers);
    db.execScript(
        QStringLiteral("insert into [会员计次信息] select [会员编号], '0'||k, '项目'||k, 10, 10 from [会员信息], "
                       "(select 1 as k union all select 2 union all select 3)"));
    addLog(db, 100, QStringLiteral("insert into [会员充值]"),
           QStringLiteral("{M}, 'x', {T}, 1000000, 1000000, '超级用户'"));
    addLog(db, 30, QStringLiteral("insert into [会员计次充值]"),
           QStringLiteral("{M}, 'x', 1, 3000000, '超级用户', {T}"));
    addLog(db, 40, QStringLiteral("insert into [会员转帐]"),
           QStringLiteral("{M}, 'x', case i%2 when 0 then '转出' else '转入' end, 100000, {T}, '超级用户'"));
    addLog(
        db, 30,
        QStringLiteral(
            "insert into [兑换商品记录] ([会员编号],[会员姓名],[兑换时间],[项目编码],[项目名称],[兑换数量],[兑换分数],[剩余积分])"),
        QStringLiteral("{M}, 'x', {T}, 'S1', '矿泉水', 1, 10, 0"));
    addLog(
        db, 150,
        QStringLiteral(
            "insert into [结帐单] ([帐单号],[场地号],[消费金额],[实收金额],[储值卡],[收款时间],[结帐状态],[会员编号],[会员姓名])"),
        QStringLiteral(
            "'ZD'||i, 'A1', 600000, 600000, 600000, {T}, '已结帐', case i%3 when 0 then '*' else {M} end, 'x'"));
    tx.commit();
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool withoutIndexes = Bench::WithoutIndexes(argc, argv);
    QTemporaryDir dir;
    Database &db = DB();
    build(db, dir.filePath(QStringLiteral("members.kvd")), withoutIndexes);
    std::printf("%d members; %lld recharges, %lld count-card recharges, %lld transfers, %lld exchanges, %lld bills\n",
                kMembers, Bench::Count(db, "会员充值"), Bench::Count(db, "会员计次充值"), Bench::Count(db, "会员转帐"),
                Bench::Count(db, "兑换商品记录"), Bench::Count(db, "结帐单"));

    const Bench::Table table{48, 8, 2};
    table.row("grids of one member (a click on the list)", measure([&](int run) {
                  MemberHistory(db, QStringLiteral("M%1").arg(run * 37 + 1, 4, 10, QLatin1Char('0')));
              }));
    table.row("five record tabs of one day (the opening)", measure([&](int run) {
                  const HistoryPeriod day = DayPeriod(QDate(2026, 12, 20).addDays(-run));
                  for (HistoryTab t : {HistoryTab::Bills, HistoryTab::Transfers, HistoryTab::TopUps,
                                       HistoryTab::CountTopUps, HistoryTab::Redemptions})
                      HistoryRows(db, t, day);
              }));
    table.row("member list read and narrowed by name and level", measure([&](int) {
                  FilterMembers(MemberList(db), {QStringLiteral("12"), QStringLiteral("金卡")});
              }));
    table.row("deleting a member with its logs", measure([&](int run) {
                  DeleteMember(db, QStringLiteral("M%1").arg(run * 41 + 2, 4, 10, QLatin1Char('0')));
              }));

    // the member list of a large hall on a file of its own: 10 000 members
    Database list;
    Bench::CreateAndOpen(list, dir.filePath(QStringLiteral("list.kvd")));
    if (withoutIndexes)
        Bench::DropIndexes(list);
    {
        Transaction tx(list);
        Bench::AddMembers(list, kListMembers);
        tx.commit();
    }
    std::printf("%d members in the member list's own file\n", kListMembers);
    const MemberFilter narrowed{QStringLiteral("12"), QStringLiteral("金卡")};
    table.row("every column read, then narrowed", measure([&](int) { FilterMembers(MemberList(list), narrowed); }));
    table.row("shown columns read and narrowed (ListedMembers)", measure([&](int) { ListedMembers(list, narrowed); }));
    table.row("the whole list unnarrowed (ListedMembers)", measure([&](int) { ListedMembers(list); }));
    // what the grid reads on showing it: the keys and the first page of cells
    table.row("the whole list and its first page of cells", measure([&](int) {
                  const KeyedRows rows = ListedMembers(list);
                  for (int c = 0; c < rows.columns.size(); ++c)
                      rows.value(0, c);
              }));
    // the floor: one plain SELECT of the shown columns, every cell stepped over
    table.row("  floor: plain SELECT of the shown columns", measure([&](int) {
                  long long touched = 0;
                  list.forEachRow(
                      QStringLiteral("select [会员编号],[会员姓名],[性别],[会员卡类型],[储值卡余额],[会员等级],"
                                     "[当前积分],[累计消费金额],[生日],[电话],[登记日期],[当前状态],[备注] "
                                     "from [会员信息] order by [会员编号]"),
                      {}, [&](const StepRow &row) {
                          for (int c = 0; c < row.columnCount(); ++c)
                              touched += row.utf8(c).size();
                      });
                  if (touched < 0)
                      std::puts("");
              }));
    return 0;
}
