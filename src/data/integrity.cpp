#include "data/integrity.h"
#include "data/database.h"
#include "data/dbbuilder.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {
// The check's progress is the share of the file it has read: the check runs
// in one step of SQLite's machine, so its own progress handler is not called
// while it works. The check's connection opens the file through a thin layer
// over the default file system that counts what it reads of the database.
struct CheckProgress {
    const std::function<void(double)> *report = nullptr;
    double fileBytes = 1;
    double readBytes = 0;
};
thread_local CheckProgress *t_progress = nullptr;

struct CountingFile {
    sqlite3_file base;
    bool mainDb;
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};
CountingFile *counting(sqlite3_file *f) { return reinterpret_cast<CountingFile *>(f); }

int cClose(sqlite3_file *f)
{
    return counting(f)->real()->pMethods ? counting(f)->real()->pMethods->xClose(counting(f)->real()) : SQLITE_OK;
}
int cRead(sqlite3_file *f, void *buf, int n, sqlite3_int64 off)
{
    CountingFile *c = counting(f);
    const int rc = c->real()->pMethods->xRead(c->real(), buf, n, off);
    if (c->mainDb && t_progress && t_progress->report && *t_progress->report) {
        t_progress->readBytes += n;
        (*t_progress->report)(std::min(0.99, t_progress->readBytes / t_progress->fileBytes));
    }
    return rc;
}
int cWrite(sqlite3_file *f, const void *b, int n, sqlite3_int64 o)
{
    return counting(f)->real()->pMethods->xWrite(counting(f)->real(), b, n, o);
}
int cTruncate(sqlite3_file *f, sqlite3_int64 s)
{
    return counting(f)->real()->pMethods->xTruncate(counting(f)->real(), s);
}
int cSync(sqlite3_file *f, int fl) { return counting(f)->real()->pMethods->xSync(counting(f)->real(), fl); }
int cFileSize(sqlite3_file *f, sqlite3_int64 *s)
{
    return counting(f)->real()->pMethods->xFileSize(counting(f)->real(), s);
}
int cLock(sqlite3_file *f, int l) { return counting(f)->real()->pMethods->xLock(counting(f)->real(), l); }
int cUnlock(sqlite3_file *f, int l) { return counting(f)->real()->pMethods->xUnlock(counting(f)->real(), l); }
int cCheckReserved(sqlite3_file *f, int *r)
{
    return counting(f)->real()->pMethods->xCheckReservedLock(counting(f)->real(), r);
}
int cFileControl(sqlite3_file *f, int op, void *a)
{
    return counting(f)->real()->pMethods->xFileControl(counting(f)->real(), op, a);
}
int cSectorSize(sqlite3_file *f) { return counting(f)->real()->pMethods->xSectorSize(counting(f)->real()); }
int cDevice(sqlite3_file *f) { return counting(f)->real()->pMethods->xDeviceCharacteristics(counting(f)->real()); }

// version 1: no shared memory and no memory map, which a read-only check
// of a rollback-journal file never asks for
const sqlite3_io_methods kCountingMethods = {1,         cClose,  cRead,   cWrite,         cTruncate,    cSync,
                                             cFileSize, cLock,   cUnlock, cCheckReserved, cFileControl, cSectorSize,
                                             cDevice,   nullptr, nullptr, nullptr,        nullptr,      nullptr,
                                             nullptr};

sqlite3_vfs *g_base = nullptr;

int cOpen(sqlite3_vfs *, const char *name, sqlite3_file *f, int flags, int *outFlags)
{
    CountingFile *c = counting(f);
    c->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    c->real()->pMethods = nullptr;
    const int rc = g_base->xOpen(g_base, name, c->real(), flags, outFlags);
    // without methods of its own the file is not open and xClose is not called
    c->base.pMethods = c->real()->pMethods ? &kCountingMethods : nullptr;
    return rc;
}

const char *countingVfs()
{
    static const char *name = [] {
        static sqlite3_vfs vfs;
        g_base = sqlite3_vfs_find(nullptr);
        vfs = *g_base;
        vfs.zName = "varnel-check";
        vfs.szOsFile = int(sizeof(CountingFile)) + g_base->szOsFile;
        vfs.xOpen = cOpen;
        vfs.pNext = nullptr;
        sqlite3_vfs_register(&vfs, 0);
        return vfs.zName;
    }();
    return name;
}

QString errorText(sqlite3 *db, int rc)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
}
}

FileCheck CheckDatabaseFile(const QString &path, const QByteArray &key, const std::function<void(double)> &progress)
{
    FileCheck r;
    const QFileInfo fi(path);
    if (!fi.isFile()) {
        r.detail = fi.exists() ? QStringLiteral("not a file") : QStringLiteral("no such file");
        return r;
    }
    if (fi.size() == 0) {
        r.detail = QStringLiteral("empty file");
        return r;
    }
    if (key.isEmpty()) {
        r.detail = QStringLiteral("empty key");
        return r;
    }
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, countingVfs());
    if (rc == SQLITE_OK)
        rc = sqlite3_key(db, key.constData(), int(key.size()));
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // the first page does not decrypt: not a database of this key; it
        // decrypts but the file is cut short or its schema is broken: damage
        r.detail = errorText(db, rc);
        if ((rc & 0xff) == SQLITE_CORRUPT)
            r.outcome = FileCheck::Damaged;
        sqlite3_close(db);
        return r;
    }

    CheckProgress tracker;
    tracker.report = &progress;
    tracker.fileBytes = std::max<double>(1, double(fi.size()));
    t_progress = &tracker;
    if (progress)
        progress(0);
    sqlite3_stmt *st = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(20)", -1, &st, nullptr);
    QStringList findings;
    bool failed = rc != SQLITE_OK;
    if (!failed) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            findings << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        failed = rc != SQLITE_DONE;
    }
    if (failed)
        findings << errorText(db, rc);
    sqlite3_finalize(st);
    sqlite3_close(db);
    t_progress = nullptr;
    if (progress)
        progress(1);

    if (!failed && findings == QStringList{QStringLiteral("ok")}) {
        r.outcome = FileCheck::Good;
        return r;
    }
    // the first page opened with the key: whatever else fails is damage,
    // also a page that cannot be read or decrypted
    r.outcome = FileCheck::Damaged;
    r.detail = findings.mid(0, 3).join(QStringLiteral("; "));
    return r;
}

const QStringList &SystemTableNames()
{
    static const QStringList names = [] {
        QStringList out;
        static const QRegularExpression re(
            QStringLiteral("CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?\\[([^\\]]+)\\]"),
            QRegularExpression::CaseInsensitiveOption);
        auto it = re.globalMatch(SchemaScript());
        while (it.hasNext())
            out << it.next().captured(1);
        return out;
    }();
    return names;
}

QStringList TableNames(Database &db)
{
    return db.query(QStringLiteral("select name from sqlite_master where type='table' and name not like 'sqlite%'"))
        .texts(QStringLiteral("name"));
}

QStringList MissingTables(Database &db, const QStringList &required)
{
    QSet<QString> have;
    for (const QString &t : TableNames(db))
        have.insert(t.toLower());
    QStringList missing;
    for (const QString &t : required)
        if (!have.contains(t.toLower()))
            missing << t;
    return missing;
}
