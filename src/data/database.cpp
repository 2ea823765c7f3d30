/*
 * Wraps one SQLite connection to a file opened with a key, and throws DbError when a statement
 * fails. A run borrows a prepared statement from a cache keyed by the SQL text, binds its named
 * parameters, steps it and hands it back when its Statement object goes out of scope. Results are
 * either collected into a RowSet or shown to a visitor row by row through StepRow. Transactions
 * nest: the outermost is a real one, inner ones are savepoints, and each is undone on destruction
 * unless it was committed.
 */
#include "data/database.h"
#include "data/clock.h"
#include "data/decimal.h"
#include "data/errors.h"
#include "data/textmatch.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <atomic>

namespace {

// The text belongs to the connection and holds until its next call, so it has to be copied out
// before the handle is used again or closed.
QString sqliteMessage(sqlite3 *db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

// text goes in with its byte length, so a NUL inside it is stored and read back
int bindText(sqlite3_stmt *st, int idx, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once; the buffer is gone when this function
    // returns.
    return sqlite3_bind_text(st, idx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void bindValue(sqlite3 *db, sqlite3_stmt *st, int idx, const QVariant &v)
{
    int rc = SQLITE_OK;
    // In Qt 6 a variant holding a null QString is not itself null, so such a string passes this
    // test and is stored as empty text, not as NULL.
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(st, idx);
    } else if (v.metaType() == QMetaType::fromType<Money>()) {
        // Money goes in as its raw integer and so is not rounded through a double. Its type id is
        // not a compile-time constant, which is why it cannot be a case of the switch below.
        rc = sqlite3_bind_int64(st, idx, v.value<Money>().raw());
    } else {
        switch (v.metaType().id()) {
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(st, idx, v.toBool() ? 1 : 0);
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::Short:
            case QMetaType::UShort:
                rc = sqlite3_bind_int64(st, idx, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(st, idx, v.toDouble());
                break;
            case QMetaType::QDateTime:
                // Dates and times are stored as text in the form that sorts by time, so SQL can
                // compare them directly.
                rc = bindText(st, idx, fmtDateTime(v.toDateTime()));
                break;
            case QMetaType::QDate:
                rc = bindText(st, idx, fmtDate(v.toDate()));
                break;
            case QMetaType::QTime:
                rc = bindText(st, idx, fmtTime(v.toTime()));
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                rc = bindText(st, idx, v.toString());
        }
    }
    if (rc != SQLITE_OK)
        throw DbError(sqliteMessage(db));
}

void bindAll(sqlite3 *db, sqlite3_stmt *st, const Params &params)
{
    // The loop follows the statement's parameters, not the map: a missing value is an error, while
    // an extra entry in the map goes unnoticed. A name used twice in the SQL has one index and is
    // bound once.
    const int n = sqlite3_bind_parameter_count(st);
    for (int i = 1; i <= n; ++i) {
        const char *name = sqlite3_bind_parameter_name(st, i);
        if (!name)
            throw DbError(QStringLiteral("SQL 语句含有未命名的参数"));
        const QString key = QString::fromUtf8(name + 1);   // drop ':'
        // The exact name is looked up first; the scan that ignores case runs just when that fails.
        auto it = params.find(key);
        if (it == params.end()) {
            // parameter names are matched without regard to case, like the datasets'
            for (it = params.begin(); it != params.end(); ++it)
                if (it.key().compare(key, Qt::CaseInsensitive) == 0)
                    break;
        }
        if (it == params.end())
            throw DbError(QStringLiteral("参数 %1 没有赋值").arg(key));
        bindValue(db, st, i, it.value());
    }
}

QVariant columnValue(sqlite3_stmt *st, int c)
{
    // SQLite keeps a type with each value, not just with the column, so it is asked for again in
    // each row.
    switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER:
            return QVariant(qint64(sqlite3_column_int64(st, c)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(st, c));
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)),
                                              sqlite3_column_bytes(st, c)));
        case SQLITE_BLOB:
            return QVariant(
                QByteArray(static_cast<const char *>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c)));
        default:
            return QVariant();
    }
}

// Shared by all connections and atomic, so each savepoint gets a name of its own.
std::atomic<int> g_savepointCounter{0};

}   // namespace

// One run of a statement: the cached one for its text when it is free,
// otherwise one prepared for this run alone. Reset with its bindings cleared
// when the run ends, however it ends.
class Database::Statement {
public:
    Statement(Database &db, const QString &sql)
    {
        if (!db.m_db)
            throw DbError(QStringLiteral("数据库连接没有打开"));
        auto it = db.m_statements.find(sql);
        // An entry is busy when, for instance, a visitor in forEachRow runs the same SQL again.
        // One prepared statement cannot serve two runs, since binding and stepping the inner one
        // would disturb the outer.
        if (it != db.m_statements.end() && !it->second.busy) {
            // The pointer leads into the cache, so an entry must stay there as long as it is busy;
            // finalizeStatements(true) keeps to that.
            m_entry = &it->second;
            m_entry->busy = true;
            m_stmt = m_entry->stmt;
            return;
        }
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db.m_db, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK) {
            // A constructor that throws gets no destructor call, so the cleanup happens here.
            // After a failed prepare the handle is null and finalizing it does nothing, which
            // leaves the error text intact for fail.
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            db.fail(sql);
        }
        if (!m_stmt)   // only blanks or a comment: nothing to run
            throw DbError(QStringLiteral("SQL 语句为空"));
        if (it != db.m_statements.end())
            return;   // the cached one is busy: this run keeps its own
        // A full cache drops all its idle statements at once. Busy ones stay, so the cache can
        // grow past the limit while many runs are open.
        if (db.m_statements.size() >= kMaxCachedStatements)
            db.finalizeStatements(true);
        // Entered as busy, because this run is its first user.
        m_entry = &db.m_statements.emplace(sql, CachedStatement{m_stmt, true}).first->second;
    }
    ~Statement()
    {
        // Resetting ends the run and releases the read lock it held. The returned code merely
        // repeats the error of the last step, so it is ignored. Clearing the bindings frees the
        // copied values and keeps them out of the next run.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        if (m_entry)
            m_entry->busy = false;
        else
            sqlite3_finalize(m_stmt);
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    sqlite3_stmt *get() const { return m_stmt; }

private:
    sqlite3_stmt *m_stmt = nullptr;
    CachedStatement *m_entry = nullptr;
};

Database::~Database() { close(); }

void Database::finalizeStatements(bool idleOnly)
{
    for (auto it = m_statements.begin(); it != m_statements.end();) {
        // A busy statement still belongs to a live Statement object that will reset it. close()
        // passes false and finalizes those as well, so it must not be called while a query of this
        // connection is running, for example from a visitor.
        if (idleOnly && it->second.busy) {
            ++it;
            continue;
        }
        sqlite3_finalize(it->second.stmt);
        it = m_statements.erase(it);
    }
}

void Database::fail(const QString &what) const
{
    Q_UNUSED(what);
    throw DbError(sqliteMessage(m_db));
}

void Database::open(const QString &path, const QByteArray &key)
{
    // The old connection goes first and m_db is set at the very end, so an open that fails leaves
    // the object closed.
    close();
    if (key.isEmpty())
        throw DbError(QStringLiteral("数据库密码为空，不能打开数据库！"));
    sqlite3 *db = nullptr;
    // Without the CREATE flag a missing file is an error; SQLite does not make an empty database
    // in its place.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still returns a handle, which carries the message and has to be
        // closed. It is null when memory ran out, and closing null does nothing.
        const QString msg = db ? sqliteMessage(db) : QStringLiteral("unable to open database file");
        sqlite3_close(db);
        throw DbError(msg + QStringLiteral("：") + path);
    }
    // The key has to be set before anything reads the file. This call does not test it, so the
    // query below reads the schema to find out.
    if (sqlite3_key(db, key.constData(), int(key.size())) != SQLITE_OK) {
        const QString msg = sqliteMessage(db);
        sqlite3_close(db);
        throw DbError(msg);
    }
    // a wrong key shows here as "file is encrypted or is not a database"
    char *err = nullptr;
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &err) != SQLITE_OK) {
        // SQLite allocates this text, so it is copied and then released with sqlite3_free.
        const QString msg = err ? QString::fromUtf8(err) : sqliteMessage(db);
        sqlite3_free(err);
        sqlite3_close(db);
        throw DbError(msg);
    }
    // a commit deletes the journal and then syncs the folder: a power cut
    // after a commit can no longer leave the journal to roll the commit back
    if (sqlite3_exec(db, "PRAGMA synchronous=EXTRA", nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : sqliteMessage(db);
        sqlite3_free(err);
        sqlite3_close(db);
        throw DbError(msg);
    }
    // the keyword filters' match, for the lists that narrow in SQL
    if (RegisterContainsTyped(db) != SQLITE_OK) {
        const QString msg = sqliteMessage(db);
        sqlite3_close(db);
        throw DbError(msg);
    }
    // A statement that meets another connection's lock is retried for up to 5000 milliseconds
    // before it fails as busy.
    sqlite3_busy_timeout(db, 5000);
    m_db = db;
    m_path = path;
}

void Database::close()
{
    // open and the destructor both call this, so closing twice must do no harm.
    if (!m_db)
        return;
    // every statement goes with its connection: the next file may hold other tables
    finalizeStatements(false);
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

RowSet Database::query(const QString &sql, const Params &params)
{
    Statement st(*this, sql);
    bindAll(m_db, st.get(), params);
    RowSet rs;
    int rc = sqlite3_step(st.get());
    // the column list is read after the first step: a statement prepared again
    // for a changed schema has its new columns by then
    const int n = sqlite3_column_count(st.get());
    for (int c = 0; c < n; ++c)
        rs.columns << QString::fromUtf8(sqlite3_column_name(st.get(), c));
    // The first step was taken above. A result without rows skips the loop but still has its
    // column names.
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st.get())) {
        QVector<QVariant> row;
        row.reserve(n);
        for (int c = 0; c < n; ++c)
            row << columnValue(st.get(), c);
        rs.rows << row;
    }
    // Errors such as a broken constraint or a lock appear while stepping; the rows read so far are
    // then thrown away.
    if (rc != SQLITE_DONE)
        fail(sql);
    return rs;
}

void Database::forEachRow(const QString &sql, const Params &params, const std::function<void(const StepRow &)> &visit)
{
    Statement st(*this, sql);
    bindAll(m_db, st.get(), params);
    // One StepRow serves the whole loop and shows whichever row the statement is on, so a visitor
    // must copy what it wants to keep. If the visitor throws, the Statement destructor still ends
    // the run.
    const StepRow row(st.get());
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW)
        visit(row);
    if (rc != SQLITE_DONE)
        fail(sql);
}

int StepRow::columnCount() const { return sqlite3_column_count(m_st); }
QString StepRow::columnName(int col) const { return QString::fromUtf8(sqlite3_column_name(m_st, col)); }
bool StepRow::isNull(int col) const { return sqlite3_column_type(m_st, col) == SQLITE_NULL; }
qint64 StepRow::integer(int col) const { return sqlite3_column_int64(m_st, col); }
QVariant StepRow::value(int col) const { return columnValue(m_st, col); }

Fixed4 StepRow::fixed4(int col) const
{
    switch (sqlite3_column_type(m_st, col)) {
        case SQLITE_NULL:
            // NULL reads as a default Fixed4 and does not reach fromStored.
            return {};
        case SQLITE_INTEGER:
            return Fixed4::fromStored(QVariant(qint64(sqlite3_column_int64(m_st, col))));
        case SQLITE_FLOAT:
            return Fixed4::fromStored(QVariant(sqlite3_column_double(m_st, col)));
        default:
            return Fixed4::fromStored(value(col));
    }
}

QByteArrayView StepRow::utf8(int col) const
{
    // The text is fetched before its length, because the first call may convert the value: an
    // integer 12 becomes "12" and the length is then 2. NULL gives a null pointer and length 0.
    // The view lasts until the next step.
    const char *p = reinterpret_cast<const char *>(sqlite3_column_text(m_st, col));
    return QByteArrayView(p, p ? sqlite3_column_bytes(m_st, col) : 0);
}

QString StepRow::text(int col) const
{
    const QByteArrayView b = utf8(col);
    // This makes a copy, so unlike the view from utf8 the result outlives the row.
    return QString::fromUtf8(b.data(), b.size());
}

int Database::exec(const QString &sql, const Params &params)
{
    Statement st(*this, sql);
    bindAll(m_db, st.get(), params);
    int rc;
    // Rows that a statement returns are stepped over, so it runs to its end.
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE)
        fail(sql);
    // SQLite counts the rows of the latest insert, update or delete. After other statements, such
    // as BEGIN, the number is left over from earlier and says nothing.
    return sqlite3_changes(m_db);
}

QVariant Database::scalar(const QString &sql, const Params &params)
{
    const RowSet rs = query(sql, params);
    // No row gives an invalid variant, for which isNull is true just as for a stored NULL, so a
    // caller cannot tell the two apart. The whole result is read first, so the query should be a
    // small one.
    if (rs.isEmpty() || rs.columns.isEmpty())
        return QVariant();
    return rs.rows[0][0];
}

void Database::execScript(const QString &script)
{
    if (!m_db)
        throw DbError(QStringLiteral("数据库连接没有打开"));
    char *err = nullptr;
    // Runs several statements separated by semicolons, without parameters and without the cache.
    // It stops at the first failure, and what ran before stays in effect unless a transaction
    // around it is rolled back. Savepoints go this way too: each has a new name and would
    // otherwise take a cache entry of its own.
    if (sqlite3_exec(m_db, script.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : sqliteMessage(m_db);
        sqlite3_free(err);
        throw DbError(msg);
    }
}

qint64 Database::lastInsertId() const { return m_db ? sqlite3_last_insert_rowid(m_db) : 0; }

// Asked of SQLite each time rather than kept in a flag, since some errors make SQLite roll back by
// itself.
bool Database::inTransaction() const { return m_db && sqlite3_get_autocommit(m_db) == 0; }

void Database::rollbackIfActive()
{
    // ROLLBACK outside a transaction would be an error, hence the test.
    if (inTransaction())
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

Transaction::Transaction(Database &db) : m_db(db)
{
    if (db.inTransaction()) {
        // SQLite does not allow BEGIN inside a transaction, so a nested one becomes a savepoint.
        // This lets a function with its own Transaction be called within a larger booking.
        m_savepoint = QStringLiteral("sp%1").arg(++g_savepointCounter);
        db.execScript(QStringLiteral("SAVEPOINT ") + m_savepoint);
    } else {
        // IMMEDIATE takes the write lock at the start, so what is read inside cannot be changed by
        // another connection before the write. Waiting for the lock also happens here and not
        // halfway through the work.
        db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
}

Transaction::~Transaction()
{
    if (m_done || !m_db.isOpen())
        return;
    // This may run while another exception is unwinding, and one that left the destructor would
    // end the program, so errors stop here.
    try {
        // ROLLBACK TO undoes the work but leaves the savepoint open; the RELEASE after it removes
        // it. The outer transaction goes on.
        if (m_savepoint.isEmpty())
            m_db.rollbackIfActive();
        else
            m_db.execScript(QStringLiteral("ROLLBACK TO ") + m_savepoint + QStringLiteral("; RELEASE ") + m_savepoint);
    } catch (...) {}
}

void Transaction::commit()
{
    // Just the outermost commit makes changes permanent. Releasing a savepoint hands its changes
    // to the enclosing transaction, which can still undo them.
    if (m_savepoint.isEmpty())
        m_db.exec(QStringLiteral("COMMIT"));
    else
        m_db.execScript(QStringLiteral("RELEASE ") + m_savepoint);
    // Reached when the commit went through. If it threw, m_done stays false and the destructor
    // rolls back.
    m_done = true;
}
