#include "data/integrity.h"
#include "data/database.h"
#include "data/dbbuilder.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {
// SQLite calls back every kOpsPerCall virtual-machine steps of the check;
// the check takes about kCallsPerPage calls per page of the file
constexpr int kOpsPerCall = 4000;
constexpr double kCallsPerPage = 0.25;

struct CheckProgress {
    const std::function<void(double)> *report;
    double expected;
    qint64 calls = 0;
};

int onProgress(void *p)
{
    auto *c = static_cast<CheckProgress *>(p);
    ++c->calls;
    (*c->report)(std::min(0.99, double(c->calls) / c->expected));
    return 0;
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
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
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

    CheckProgress tracker{&progress, 1};
    if (progress) {
        progress(0);
        sqlite3_stmt *pages = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &pages, nullptr) == SQLITE_OK && sqlite3_step(pages) == SQLITE_ROW)
            tracker.expected = std::max(1.0, double(sqlite3_column_int64(pages, 0)) * kCallsPerPage);
        sqlite3_finalize(pages);
        sqlite3_progress_handler(db, kOpsPerCall, onProgress, &tracker);
    }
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
    sqlite3_progress_handler(db, 0, nullptr, nullptr);
    sqlite3_close(db);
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
        static const QRegularExpression re(QStringLiteral("CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?\\[([^\\]]+)\\]"),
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
    return db.query(QStringLiteral("select name from sqlite_master where type='table' and name not like 'sqlite%'")).texts(QStringLiteral("name"));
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
