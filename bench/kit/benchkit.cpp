/*
 * Times work and boils the samples down to a median with its extremes: the Measure functions
 * collect times from TimeMs, pass them to Summary, and Table prints the result. Memory is measured
 * apart from time, through Linux's per-process counters, and InChild can run a measurement in a
 * forked process and bring its number back through a pipe. The remaining functions prepare the
 * database: create and open it, drop indexes if wanted, fill in SQL and count rows. Failed memory
 * or child measurements come back as -1 instead of an exception.
 */
#include "benchkit.h"

#include "data/dbbuilder.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bench {

double TimeMs(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

namespace {
// a "VmRSS:" or "VmHWM:" figure of /proc/self/status, in kB
long statusKb(const char *field)
{
    // Gives -1 both when the file cannot be opened and when no line starts with the field.
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0) {
            // atol skips the blanks after the colon and stops at the unit, so "VmRSS:   5120 kB"
            // gives 5120.
            kb = std::atol(line + n);
            break;
        }
    std::fclose(f);
    return kb;
}
}

double PeakGrowthMb(const std::function<void()> &work)
{
    malloc_trim(0);   // what earlier work freed leaves the resident set, so the growth shows
    // Writing 5 sets the kernel's peak back to the present resident size. If the file cannot be
    // opened this is skipped, and the peak still covers the process's whole life.
    if (FILE *f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
    // Read after the trim and the reset, so that both figures start from the same level.
    const long before = statusKb("VmRSS:");
    work();
    const long peak = statusKb("VmHWM:");
    // Kilobytes to megabytes: a peak 15360 kB above the start gives 15.0.
    return before < 0 || peak < 0 ? -1 : std::max(0L, peak - before) / 1024.0;
}

double InChild(const std::function<double()> &measure)
{
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(stdout);
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    if (child == 0) {
        close(fds[0]);
        double value = -1;
        // An exception must not unwind into the child's copy of the caller's code; it leaves value
        // at -1.
        try {
            value = measure();
        } catch (...) {}
        const bool written = write(fds[1], &value, sizeof value) == sizeof value;
        // _exit does not flush stdio, so anything measure printed would be lost without this.
        std::fflush(stdout);
        _exit(written ? 0 : 1);
    }
    // While the parent held a write end, read would wait forever for a child that died without
    // writing; closed, it sees the end of the pipe.
    close(fds[1]);
    double value = -1;
    if (read(fds[0], &value, sizeof value) != sizeof value)
        value = -1;
    close(fds[0]);
    int status = 0;
    // Collects the child so that no zombie remains. A value that arrived still counts only if the
    // child then exited with 0.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? value : -1;
}

// With an even count this takes the upper of the two middle times: 1, 2, 3, 4 gives 3. An empty
// list would be read out of bounds.
Figures Summary(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

Figures Measure(int runs, const std::function<void(int)> &work)
{
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run)
        ms.push_back(TimeMs([&] { work(run); }));
    return Summary(ms);
}

// Both files get the same run number, so a work that picks its task by run does the same task on
// each.
std::pair<Figures, Figures> MeasurePair(int runs, const std::function<void(Database &, int)> &work, Database &a,
                                        Database &b)
{
    std::vector<double> ma, mb;
    for (int run = 0; run < runs; ++run) {
        ma.push_back(TimeMs([&] { work(a, run); }));
        mb.push_back(TimeMs([&] { work(b, run); }));
    }
    return {Summary(ma), Summary(mb)};
}

std::pair<Figures, Figures> MeasureByTurns(int runs, const std::function<void(int)> &a,
                                           const std::function<void(int)> &b)
{
    std::vector<double> ma, mb;
    for (int run = 0; run < runs; ++run) {
        ma.push_back(TimeMs([&] { a(run); }));
        mb.push_back(TimeMs([&] { b(run); }));
    }
    return {Summary(ma), Summary(mb)};
}

// printf pads by bytes, and a name longer than nameWidth is printed whole, pushing its figures to
// the right.
void Table::row(const char *what, const Figures &f) const
{
    std::printf("  %-*s median %*.*f ms  (min %.*f, max %.*f)\n", nameWidth, what, valueWidth, decimals, f.median,
                decimals, f.min, decimals, f.max);
}

void Table::byTurns(const char *what, const char *floor, int runs, const std::function<void(int)> &work,
                    const std::function<void(int)> &floorWork) const
{
    const auto [fa, fb] = MeasureByTurns(runs, work, floorWork);
    row(what, fa);
    row(floor, fb);
    // Medians of 12 ms and 8 ms print 1.50: above 1, the work is slower than its floor.
    std::printf("    ratio %.2f\n", fa.median / fb.median);
}

bool WithoutIndexes(int argc, char **argv)
{
    bool without = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--without-indexes") == 0)
            without = true;
    std::printf("%s\n", without ? "without the indexes" : "with the indexes");
    return without;
}

void DropIndexes(Database &db, bool alsoUnique)
{
    const RowSet names =
        db.query(alsoUnique ? QStringLiteral("select name from sqlite_master where type='index' and "
                                             "(name like 'ix!_%' escape '!' or name like 'ux!_%' escape '!')")
                            : QStringLiteral("select name from sqlite_master where type='index' and "
                                             "name like 'ix!_%' escape '!'"));
    for (int i = 0; i < names.size(); ++i)
        db.execScript(QStringLiteral("drop index [%1]").arg(names.text(i, QStringLiteral("name"))));
}

void CreateAndOpen(Database &db, const QString &file, const QByteArray &key)
{
    CreateDatabase(file, key, QStringLiteral("bench"));
    db.open(file, key);
}

Token::Token(const char *name, int value) : name(QString::fromUtf8(name)), value(QString::number(value)) {}
Token::Token(const char *name, const QString &value) : name(QString::fromUtf8(name)), value(value) {}

// Tokens are applied in order to the whole text, so a value containing a later token's {NAME} is
// replaced too. A name without a token stays in the SQL as written.
QString Sql(QString text, std::initializer_list<Token> tokens)
{
    for (const Token &t : tokens)
        text.replace(QLatin1Char('{') + t.name + QLatin1Char('}'), t.value);
    return text;
}

long long Count(Database &db, const char *table)
{
    // SQL cannot bind a table name as a parameter, so it goes into the text in brackets.
    return db.scalar(QStringLiteral("select count(*) from [%1]").arg(QString::fromUtf8(table))).toLongLong();
}

}   // namespace Bench
