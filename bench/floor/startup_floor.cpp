// The floor that start-up is measured against: a program that opens the
// database with its key and shows one bare window, then leaves. It links
// only Qt Widgets and SQLCipher. Prints "floor-shown 1" once the window is up.
//   startup_floor <sport.kvd> <sport.key>
#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: startup_floor <sport.kvd> <sport.key>\n");
        return 2;
    }
    QFile keyFile(QString::fromLocal8Bit(argv[2]));
    if (!keyFile.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray key = keyFile.readAll().trimmed();
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_key(db, key.constData(), int(key.size())) != SQLITE_OK
        || sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "startup_floor: %s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    QWidget window;
    window.resize(400, 300);
    window.show();
    QTimer::singleShot(0, [&] {
        std::printf("floor-shown %d\n", window.isVisible() ? 1 : 0);
        std::fflush(stdout);
        sqlite3_close(db);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
