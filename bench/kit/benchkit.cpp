#include "benchkit.h"

#include "data/dbbuilder.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Bench {

double TimeMs(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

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

void Table::row(const char *what, const Figures &f) const
{
    std::printf("  %-*s median %*.*f ms  (min %.*f, max %.*f)\n", nameWidth, what, valueWidth, decimals, f.median,
                decimals, f.min, decimals, f.max);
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
    const RowSet names = db.query(alsoUnique ? QStringLiteral("select name from sqlite_master where type='index' and "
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

QString Sql(QString text, std::initializer_list<Token> tokens)
{
    for (const Token &t : tokens)
        text.replace(QLatin1Char('{') + t.name + QLatin1Char('}'), t.value);
    return text;
}

long long Count(Database &db, const char *table)
{
    return db.scalar(QStringLiteral("select count(*) from [%1]").arg(QString::fromUtf8(table))).toLongLong();
}

}   // namespace Bench
