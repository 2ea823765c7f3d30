// Writes the shipped database: mkdb <database file> <key file>
#include "data/apppaths.h"
#include "data/dbbuilder.h"
#include "data/errors.h"

#include <QCoreApplication>
#include <cstdio>

// Builds a database at the first path with the key read from the second. The key is checked before
// anything is created, so an empty one leaves no database behind. Exits with 2 on a wrong argument
// count, 1 on failure.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkdb <sport.kvd> <sport.key>\n");
        return 2;
    }
    const QByteArray key = readDatabaseKey(QString::fromLocal8Bit(argv[2]));
    if (key.isEmpty()) {
        std::fprintf(stderr, "mkdb: the key file is missing or empty\n");
        return 1;
    }
    try {
        CreateDatabase(QString::fromLocal8Bit(argv[1]), key, QStringLiteral(VARNEL_SUPERUSER_PASSWORD));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "mkdb: %s\n", e.what());
        return 1;
    }
    return 0;
}
