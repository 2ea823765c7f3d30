// The reports over the file of a hall that has run five years (bench/kit's
// hall: 547 800 bills with 2 191 200 lines, 10 000 members, 43 824 stock
// documents, a commission ledger of 547 800 services and the income/expense
// entries, written once per run). Each report is the rule its window calls,
// timed over one day, one month, one year and the whole span beside one SQL
// query over the same rows (an aggregate or a filtered count over the same
// range, the floor of reading them at all), the two run by turns; the medians
// and their ratio are printed, and the peak memory of each over the whole
// span beside its floor's, each measured on a connection opened afresh.
//
//   reports_bench            five years, 2022-01-01 .. 2026-12-31
//   reports_bench --years N  N years ending with 2026
#include "data/clock.h"
#include "data/thalvexdm.h"
#include "finance/billquery.h"
#include "finance/businessstatement.h"
#include "finance/collections.h"
#include "finance/commissions.h"
#include "finance/dailyrevenue.h"
#include "finance/goodssales.h"
#include "goods/costanalysis.h"

#include "benchkit.h"
#include "floors.h"
#include "hall.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
using Bench::Floors::BillFilter;
using Work = std::function<long long(Database &, const QueryPeriod &)>;   // the rows it gave

struct Range {
    const char *name;
    int runs;
    std::function<QueryPeriod(int)> period;   // of run r
};

struct Report {
    const char *what;
    const char *floor;
    Work report, floorQuery;
    // a second floor where the first one differs in kind: without its grouping
    // where that sorts, or writing the work table the report writes
    const char *secondWhat = nullptr;
    Work second = {};
};

DayRange daysOf(const QueryPeriod &p) { return {p.from.left(10), p.to.left(10)}; }

void printRatio(const char *range, const Bench::Figures &r, const Bench::Figures &f)
{
    std::printf("    %-12s report %10.2f ms  floor %10.2f ms  ratio %5.2f   (report min %.2f max %.2f; floor min %.2f "
                "max %.2f)\n",
                range, r.median, f.median, r.median / f.median, r.min, r.max, f.min, f.max);
}

void printMemory(double reportMb, double floorMb)
{
    std::printf("    peak memory growth over the span: report %8.1f MB  floor %6.1f MB  ratio %s\n", reportMb, floorMb,
                floorMb >= 0.1 ? qPrintable(QString::number(reportMb / floorMb, 'f', 2)) : "(floor below 0.1 MB)");
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int years = Bench::YearsOption(argc, argv, 5);
    const Bench::HallSpan span = Bench::HallYears(years);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("reports.kvd"));
    Database &hall = DB();
    Bench::CreateAndOpen(hall, file);
    const double buildMs = Bench::TimeMs([&] { Bench::BuildHall(hall, years); });
    std::printf("a hall of %d years (%s .. %s): %lld bills, %lld bill lines, %lld members, %lld documents with %lld "
                "lines, %lld ledger rows, %lld income/expense entries\n  written in %.1f s, file %.1f MB\n",
                years, qPrintable(fmtDate(span.first)), qPrintable(fmtDate(span.last)), Bench::Count(hall, "结帐单"),
                Bench::Count(hall, "结帐清单"), Bench::Count(hall, "会员信息"), Bench::Count(hall, "单据汇总"),
                Bench::Count(hall, "单据明细"), Bench::Count(hall, "员工提成"), Bench::Count(hall, "费用收入"),
                buildMs / 1000, QFileInfo(file).size() / 1048576.0);
    // the file as the program meets it: opened afresh
    hall.close();
    hall.open(file, Bench::kKey);
    std::fflush(stdout);

    const QueryPeriod whole = QueryPeriodFromTexts(fmtDate(span.first), fmtDate(span.last));
    std::vector<Range> ranges = {
        {"one day", 11, [](int r) { return QueryDayPeriod(QDate(2026, 12, 20).addDays(-7 * r)); }},
        {"one month", 5,
         [](int r) {
             const QDate first(2026, 12 - r % 12, 1);
             return QueryPeriodFromTexts(fmtDate(first), fmtDate(first.addMonths(1).addDays(-1)));
         }},
        {"one year", 3,
         [](int) { return QueryPeriodFromTexts(QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31")); }},
    };
    if (years > 1)
        ranges.push_back({years == 5 ? "five years" : "the span", 3, [&](int) { return whole; }});

    const QString partner = QStringLiteral("P07");
    const BillFilter cashierAndMeans{QStringLiteral("小张"), QStringLiteral("现金"), {}, {}};
    const QString keyword = QStringLiteral("0123");
    const QString state = QStringLiteral("挂帐");
    using namespace Bench::Floors;
    using namespace Queries;
    const std::vector<Report> reports = {
        {"cost analysis (RunCostAnalysis)", "lines per code, one SQL aggregate",
         [&](Database &db, const QueryPeriod &p) { return (long long)RunCostAnalysis(db, p).size(); },
         [&](Database &db, const QueryPeriod &p) { return (long long)CostAggregate(db, p); },
         "the lines' ungrouped count and sums",
         [&](Database &db, const QueryPeriod &p) { return (long long)LineSums(db, p); }},
        {"goods sales statistics (RunGoodsSalesSummary)", "lines per name, one SQL aggregate",
         [&](Database &db, const QueryPeriod &p) { return (long long)RunGoodsSalesSummary(db, p, {}).size(); },
         [&](Database &db, const QueryPeriod &p) { return (long long)SalesAggregate(db, p); },
         "the lines' ungrouped count and sums",
         [&](Database &db, const QueryPeriod &p) { return (long long)LineSums(db, p); }},
        {"collections, every cashier and means (CollectionRows)", "count and sums of the bills",
         [&](Database &db, const QueryPeriod &p) { return (long long)CollectionRows(db, p).size(); },
         [&](Database &db, const QueryPeriod &p) { return (long long)BillSums(db, p); }},
        {"collections of 小张 in 现金 (CollectionRows)", "count and sums of the bills so narrowed",
         [&](Database &db, const QueryPeriod &p) {
             return (long long)CollectionRows(db, p, cashierAndMeans.cashier, cashierAndMeans.payMethod).size();
         },
         [&](Database &db, const QueryPeriod &p) { return (long long)BillSums(db, p, cashierAndMeans); }},
        {"bill query (BillQueryRows)", "count and sums of the bills",
         [&](Database &db, const QueryPeriod &p) { return (long long)BillQueryRows(db, p).size(); },
         [&](Database &db, const QueryPeriod &p) { return (long long)BillSums(db, p); }},
        {"bill query narrowed by the keyword \"0123\"", "count and sums of the bills so narrowed",
         [&](Database &db, const QueryPeriod &p) { return (long long)BillQueryRows(db, p, keyword).size(); },
         [&](Database &db, const QueryPeriod &p) {
             return (long long)BillSums(db, p, {{}, {}, {}, keyword});
         }},
        {"bill query narrowed to the state 挂帐", "count and sums of the bills so narrowed",
         [&](Database &db, const QueryPeriod &p) { return (long long)BillQueryRowsOfState(db, p, state).size(); },
         [&](Database &db, const QueryPeriod &p) {
             return (long long)BillSums(db, p, {{}, {}, state, {}});
         }},
        {"commission summary (BuildCommissionSummary)", "commissions per partner, one SQL aggregate",
         [&](Database &db, const QueryPeriod &p) { return (long long)BuildCommissionSummary(db, p).size(); },
         [&](Database &db, const QueryPeriod &p) { return (long long)CommissionAggregate(db, p); }},
        {"commission detail of P07 (BuildCommissionDetail)", "one partner's commissions, one SQL aggregate",
         [&](Database &db, const QueryPeriod &p) { return (long long)BuildCommissionDetail(db, p, partner).size(); },
         [&](Database &db, const QueryPeriod &p) { return (long long)CommissionAggregate(db, p, partner); },
         "the same rows copied into the work table by one INSERT … SELECT",
         [&](Database &db, const QueryPeriod &p) { return (long long)CommissionDetailCopy(db, p, partner); }},
        {"daily business report, the bill list (PaidBills)", "count and sums of the bills",
         [&](Database &db, const QueryPeriod &p) { return (long long)PaidBills(db, p).size(); },
         [&](Database &db, const QueryPeriod &p) { return (long long)BillSums(db, p); }},
        {"monthly business report (BuildDailyRevenue, every state)", "sums per pay day, one SQL aggregate",
         [&](Database &db, const QueryPeriod &p) {
             return (long long)BuildDailyRevenue(db, p, BillStates::All).size();
         },
         [&](Database &db, const QueryPeriod &p) { return (long long)DailyRevenueAggregate(db, p); }},
        {"business statement (BuildBusinessStatement)", "the range's and all-time amounts, one SQL query",
         [&](Database &db, const QueryPeriod &p) { return (long long)BuildBusinessStatement(db, daysOf(p)).size(); },
         [&](Database &db, const QueryPeriod &p) {
             const DayRange d = daysOf(p);
             return (long long)StatementAggregate(db, d.from, d.to);
         }},
    };

    // The peak memory of each over the widest range first, each in a child
    // forked from this still small process, on a connection of its own; one
    // day's run before brings in the code the child has not touched yet.
    const QueryPeriod widest = ranges.back().period(0);
    const auto peakMb = [&](const Work &work) {
        return Bench::InChild([&] {
            Database own;
            own.open(file, Bench::kKey);
            work(own, ranges.front().period(0));
            return Bench::PeakGrowthMb([&] { work(own, widest); });
        });
    };
    struct Memory {
        double report, floor, second;
    };
    std::vector<Memory> memory;
    for (const Report &r : reports)
        memory.push_back({peakMb(r.report), peakMb(r.floorQuery), r.second ? peakMb(r.second) : 0});

    for (size_t i = 0; i < reports.size(); ++i) {
        const Report &r = reports[i];
        long long rows = 0, floorRows = 0;
        std::printf("%s against %s\n", r.what, r.floor);
        for (const Range &range : ranges) {
            const auto [report, floor] = Bench::MeasureByTurns(
                range.runs, [&](int run) { rows = r.report(hall, range.period(run)); },
                [&](int run) { floorRows = r.floorQuery(hall, range.period(run)); });
            printRatio(range.name, report, floor);
            if (r.second) {
                const Bench::Figures second =
                    Bench::Measure(range.runs, [&](int run) { r.second(hall, range.period(run)); });
                std::printf("      against %s %10.2f ms  ratio %5.2f\n", r.secondWhat, second.median,
                            report.median / second.median);
            }
        }
        std::printf("    rows over the widest range: report %lld, floor %lld\n", rows, floorRows);
        printMemory(memory[i].report, memory[i].floor);
        if (r.second)
            std::printf("      against %s %6.1f MB  ratio %.2f\n", r.secondWhat, memory[i].second,
                        memory[i].report / memory[i].second);
        std::fflush(stdout);
    }

    // the statement of one day beside the all-time column's aggregate alone,
    // which it cannot do without
    std::printf("business statement of one day against the all-time column's aggregate alone\n");
    const auto [oneDay, allTime] = Bench::MeasureByTurns(
        11, [&](int run) { BuildBusinessStatement(hall, daysOf(ranges.front().period(run))); },
        [&](int) { AllTimeAggregate(hall); });
    printRatio("one day", oneDay, allTime);
    return 0;
}
