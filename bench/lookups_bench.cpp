// Lookups against a hall with history: one booking (opening a court) with
// 100 000 rows in the open-bill and line tables against none; the minute tick
// over 200 occupied courts with five years of history (done reminders,
// checkout bills and lines) against none; a member's daily-use count and the
// handover sums over five years of checkout bills. History is written with
// plain SQL in one transaction. Prints the median of several runs of each.
//
//   lookups_bench                    with the indexes
//   lookups_bench --without-indexes  the same work on files without them
#include "board/minutetick.h"
#include "data/clock.h"
#include "data/session.h"
#include "finance/handover.h"
#include "frontdesk/membercheck.h"
#include "frontdesk/opencourt.h"

#include "benchkit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {
using Bench::Figures;
constexpr int kRuns = 31;
constexpr int kOccupied = 200;
constexpr int kFreeCourts = 40;     // one opened per booking run (kRuns at most)
constexpr int kOpenRows = 100000;   // rows in each of the open-bill and line tables
constexpr int kBillsPerDay = 300;
constexpr int kDays = 5 * 365;   // five years: 547 500 checkout bills
const QDateTime kNow(QDate(2026, 12, 21), QTime(20, 0));
bool g_withoutIndexes = false;

// A new database with one billing type, a court type and its courts: the
// occupied ones with an open bill and a time-billed court-fee line each.
void openNew(Database &db, const QString &file)
{
    Bench::CreateAndOpen(db, file);
    Transaction tx(db);
    db.exec(QStringLiteral("insert into [包间计费类型] values ('标准','',10,1,'按时间片',1,3000000,0,0,1,1)"));
    db.exec(QStringLiteral("insert into [计费时间段] values ('标准',0,8,1,200000),('标准',8,18,1,300000),"
                           "('标准',18,24,2,1000000)"));
    db.exec(QStringLiteral(
        "insert into [包间类型] ([场地类型],[计费标准],[计费2],[计费3],[计费4]) values ('标准场','标准','','','')"));
    for (int i = 0; i < kOccupied + kFreeCourts; ++i) {
        const QString court = QStringLiteral("C%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        const bool occupied = i < kOccupied;
        db.exec(
            QStringLiteral("insert into [包间信息] ([场地编号],[名称],[状态],[所在区域]) values (:c,'标准场',:s,'')"),
            {{QStringLiteral("c"), court},
             {QStringLiteral("s"), occupied ? QStringLiteral("占用") : QStringLiteral("可供")}});
        if (!occupied)
            continue;
        const QString bill = QStringLiteral("KD20261221%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        const QString start = fmtDateTime(QDateTime(QDate(2026, 12, 21), QTime(8, 0)).addSecs(i * 97));
        db.exec(QStringLiteral("insert into [顾客开单] ([会员编号],[场地号],[押金金额],[消费金额],[帐单号],[进场时间],"
                               "[当前状态],[结帐单号],[计费方式],[开单员工],[备注]) values "
                               "('普通宾客',:c,1000000,0,:b,:t,'正在消费','*','标准','超级用户','')"),
                {{QStringLiteral("c"), court}, {QStringLiteral("b"), bill}, {QStringLiteral("t"), start}});
        db.exec(QStringLiteral("insert into [顾客消费] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[打折比例],"
                               "[消费数量],[消费金额],[消费时间],[陪练],[记帐人],[计费方式]) values "
                               "(:b,:c,'abc123','场租费',0,1,1,0,:t,'*','超级用户','标准')"),
                {{QStringLiteral("c"), court}, {QStringLiteral("b"), bill}, {QStringLiteral("t"), start}});
        // a reminder still to come for each occupied court
        db.exec(QStringLiteral("insert into [开房提醒] values ('2026-12-21 23:00:00','23:00:00','场地到时',0)"));
    }
    tx.commit();
}

// Five years of checkout history up to yesterday: 300 bills a day with two
// lines each, a done court reminder for every bill and a done partner
// reminder for every tenth, three handovers a day, every third bill a
// member's (2000 members).
void addHistory(Database &db)
{
    // plain SQL with the counts put in as text ("%" is SQLite's remainder here)
    auto sql = [](const QString &text) {
        return Bench::Sql(
            text, {{"BILLS", kDays * kBillsPerDay - 1}, {"PERDAY", kBillsPerDay}, {"HANDOVERS", kDays * 3 - 2}});
    };
    Transaction tx(db);
    // bill i is paid on day i/300 of the five years up to yesterday, between 09:00 and 19:00
    const QString payTime =
        QStringLiteral("datetime('2021-12-21', '+'||(i/{PERDAY})||' days', '+'||(32400+(i%{PERDAY})*120)||' seconds')");
    db.execScript(sql(
        QStringLiteral(
            "with recursive n(i) as (select 0 union all select i+1 from n where i<{BILLS}) "
            "insert into [结帐单] ([帐单号],[场地号],[押金],[消费金额],[优惠金额],[实收金额],[签单/抹零],[收款方式],[现金],"
            "[储值卡],[代金券],[信用卡],[计次卡],[收款时间],[进场时间],[收款人],[结帐状态],[当前状态],[会员编号],[会员姓名]) "
            "select 'KD'||strftime('%Y%m%d', {PAY})||printf('%04d', i%{PERDAY}+1), 'C'||printf('%03d', i%240+1), 0, 600000, 0, "
            "600000, 0, '现金', 600000, 0, 0, 0, 0, {PAY}, {PAY}, '超级用户', '已结帐', '已离场', "
            "case when i%3=0 then 'M'||printf('%04d', i%2000) else '*' end, '' from n")
            .replace(QStringLiteral("{PAY}"), payTime)));
    db.execScript(QStringLiteral(
        "insert into [结帐清单] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[打折比例],[消费数量],[应收金额],"
        "[入帐时间],[消费结束时间],[记帐人],[陪练]) "
        "select [帐单号],[场地号],'abc123','场租费',500000,1,1,500000,[进场时间],[收款时间],'超级用户','*' from [结帐单] "
        "union all "
        "select [帐单号],[场地号],'001','矿泉水',100000,1,1,100000,[进场时间],[收款时间],'超级用户','*' from [结帐单]"));
    db.execScript(QStringLiteral(
        "insert into [开房提醒] select [收款时间],substr([收款时间],12),'场地到时',1 from [结帐单];"
        "insert into [技师提醒] ([详细时间],[提醒时间],[提醒内容],[提醒陪练],[场地名称],[场地编号],[消费编号],[提醒标志]) "
        "select [收款时间],substr([收款时间],12),'陪练到时','P01','标准场',[场地号],rowid,1 from [结帐单] where rowid%10=0;"));
    // three handovers a day at 08:00, 14:00 and 20:00; the last yesterday at 14:00
    db.execScript(sql(QStringLiteral(
        "with recursive d(i) as (select 0 union all select i+1 from d where i<{HANDOVERS}) "
        "insert into [交班信息] ([交班时间],[交班员工],[接班员工],[交接金额],[本班收款金额],[上交营业款],[下放营业款],[签单金额]) "
        "select datetime('2021-12-21', '+'||(i/3)||' days', '+'||(8+(i%3)*6)||' hours'),'超级用户','超级用户',1000000,0,0,0,0 from d")));
    tx.commit();
}

// 100 000 open bills and lines spread over the past year (at most a few
// hundred a day, as bill numbers allow).
void addOpenRows(Database &db)
{
    Transaction tx(db);
    const QString enter =
        QStringLiteral("datetime('2025-12-21', '+'||(i/274)||' days', '+'||(28800+(i%274)*120)||' seconds')");
    db.execScript(QStringLiteral(
                      "with recursive n(i) as (select 0 union all select i+1 from n where i<{ROWS}) "
                      "insert into [顾客开单] ([会员编号],[场地号],[押金金额],[消费金额],[帐单号],[进场时间],"
                      "[当前状态],[结帐单号],[计费方式],[开单员工],[备注]) "
                      "select '普通宾客','H'||i,0,0,'KD'||strftime('%Y%m%d', {ENTER})||printf('%04d', i%274+1),{ENTER},"
                      "'正在消费','*','预设单价','超级用户','' from n")
                      .replace(QStringLiteral("{ROWS}"), QString::number(kOpenRows - 1))
                      .replace(QStringLiteral("{ENTER}"), enter));
    db.execScript(
        QStringLiteral("insert into [顾客消费] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[打折比例],"
                       "[消费数量],[消费金额],[消费时间],[陪练],[记帐人],[计费方式]) "
                       "select [帐单号],[场地号],'001','矿泉水',100000,1,1,100000,[进场时间],'*','超级用户','预设单价' "
                       "from [顾客开单] where [场地号] like 'H%'"));
    tx.commit();
}

void prepare(Database &db)
{
    // no ANALYZE: the program never runs one, so the planner works without statistics
    if (g_withoutIndexes)
        Bench::DropIndexes(db);
}

void tick(Database &db, int run) { RunMinuteTick(db, kNow.addSecs(60 * (run + 1)), false); }

void booking(Database &db, int run)
{
    OpeningRequest r;
    const QString court = QStringLiteral("C%1").arg(kOccupied + run + 1, 3, 10, QLatin1Char('0'));
    r.courts = {{court, QStringLiteral("标准场")}};
    r.mainCourt = court;
    r.leaveTime = QStringLiteral("23:00:00");
    r.remind = true;
    r.remindMinutes = QStringLiteral("10");
    OpenCourts(db, r);
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    g_withoutIndexes = Bench::WithoutIndexes(argc, argv);
    Session::setOperatorName(Session::kSuperUser);
    Clock::setFixed(kNow);
    QTemporaryDir dir;

    QElapsedTimer filling;
    filling.start();
    Database empty, open, history;
    openNew(empty, dir.filePath(QStringLiteral("empty.kvd")));
    openNew(open, dir.filePath(QStringLiteral("open.kvd")));
    addOpenRows(open);
    openNew(history, dir.filePath(QStringLiteral("history.kvd")));
    addHistory(history);
    for (Database *db : {&empty, &open, &history})
        prepare(*db);
    const double setup = filling.nsecsElapsed() / 1e9;
    const long long bills = Bench::Count(history, "结帐单");
    const long long lines = Bench::Count(history, "结帐清单");

    // the ticks first: the bookings then add lines to the empty file
    const auto [tickEmpty, tickFull] = Bench::MeasurePair(kRuns, tick, empty, history);
    const auto [bookEmpty, bookFull] = Bench::MeasurePair(kRuns, booking, empty, open);
    int uses = 0;
    const Figures member = Bench::Measure(kRuns, [&](int run) {
        // members M1200, M1203 ... have a bill on the last day of the history
        uses = MemberUsesToday(history, QStringLiteral("M%1").arg(1200 + run * 3), QDate(2026, 12, 19));
    });
    HandoverFigures hf;
    const Figures handover = Bench::Measure(kRuns, [&](int) { hf = ComputeHandoverFigures(history, kNow); });

    const Bench::Table table{58, 8, 3};
    std::printf("opening a court (one booking):\n");
    table.row("0 rows in the open-bill and line tables", bookEmpty);
    table.row("100 000 rows in each of them", bookFull);
    std::printf("  ratio of the medians %.2f, of the fastest runs %.2f\n", bookFull.median / bookEmpty.median,
                bookFull.min / bookEmpty.min);
    std::printf("minute tick over %d occupied courts:\n", kOccupied);
    table.row("no history", tickEmpty);
    std::printf("  five years of history: %lld checkout bills, %lld lines, done reminders\n", bills, lines);
    table.row("with that history", tickFull);
    std::printf("  ratio of the medians %.2f, of the fastest runs %.2f\n", tickFull.median / tickEmpty.median,
                tickFull.min / tickEmpty.min);
    std::printf("over five years of checkout bills:\n");
    table.row("a member's daily-use count", member);
    std::printf("  (the last member counted has %d uses that day)\n", uses);
    table.row("the handover sums", handover);
    std::printf("  (shift since %s, cash %s)\n", qPrintable(fmtDateTime(hf.shiftStart)), qPrintable(fmtMoney(hf.cash)));
    std::printf("(building the files took %.1f s)\n", setup);
    return 0;
}
