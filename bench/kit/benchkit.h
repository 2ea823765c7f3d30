// What every benchmark does around the work it times: a fresh encrypted
// database made from the schema, the indexes dropped for the "without" run,
// plain SQL with named counts put in, a step timed several times and its
// median, and one printed row per figure.
#pragma once

#include "data/database.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Bench {

inline const QByteArray kKey = QByteArrayLiteral("b3nchm4rk0k3");

struct Figures {
    double median, min, max;
};

// milliseconds one call of work takes
double TimeMs(const std::function<void()> &work);
// megabytes the resident set grows to above where it stood while work runs:
// the free heap is returned and the peak reset before (Linux:
// /proc/self/clear_refs), the peak read after
double PeakGrowthMb(const std::function<void()> &work);
// What measure returns when run in a child process forked from this one,
// which then ends without tidying up; -1 when the child fails. A process that
// has held a large result keeps part of that heap resident after freeing it,
// and a later peak reusing it shows no growth: a child forked before the
// heavy work starts from the same small heap each time. The child must not
// use this process's open databases (it opens its own).
double InChild(const std::function<double()> &measure);
// the median, fastest and slowest of the times given (at least one)
Figures Summary(std::vector<double> ms);
// work(run) for run 0 .. runs-1, each timed
Figures Measure(int runs, const std::function<void(int)> &work);
// The same work on two files, run by turns so that the machine's other load
// falls on both alike.
std::pair<Figures, Figures> MeasurePair(int runs, const std::function<void(Database &, int)> &work, Database &a,
                                        Database &b);
// Two works on the same file, run by turns for the same reason.
std::pair<Figures, Figures> MeasureByTurns(int runs, const std::function<void(int)> &a,
                                           const std::function<void(int)> &b);

// "  <what>  median <ms> ms  (min <ms>, max <ms>)" with the name padded to
// one width, so that the rows of one benchmark line up
struct Table {
    int nameWidth = 58;
    int valueWidth = 9;   // of the median
    int decimals = 2;
    void row(const char *what, const Figures &f) const;
    // work and its floor by turns (MeasureByTurns): a row each and their ratio
    void byTurns(const char *what, const char *floor, int runs, const std::function<void(int)> &work,
                 const std::function<void(int)> &floorWork) const;
};

// true when the command line asks for the run without the indexes; prints
// which of the two runs this is
bool WithoutIndexes(int argc, char **argv);
// drops the schema's plain indexes ("ix_…"), and its unique ones ("ux_…") too
// when asked
void DropIndexes(Database &db, bool alsoUnique = false);
// a new database file from the schema, opened in db
void CreateAndOpen(Database &db, const QString &file, const QByteArray &key = kKey);

// SQL with every {NAME} replaced by its value (the SQL's own "%" stays as it is)
struct Token {
    Token(const char *name, int value);
    Token(const char *name, const QString &value);
    QString name, value;
};
QString Sql(QString text, std::initializer_list<Token> tokens);

// count(*) of a table
long long Count(Database &db, const char *table);

}   // namespace Bench
