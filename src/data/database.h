#pragma once
// One SQLCipher connection. Statements take named parameters (":name"),
// bound from a QVariantMap; values from the user are never spliced into SQL.
// Each statement is prepared once per SQL text and kept until the connection
// closes: later runs of the same text reset it and bind afresh.
#include "data/row.h"
#include "data/rowset.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;
using Params = QVariantMap;

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens and keys the file; a wrong key or a file that is not a database
    // throws DbError with SQLite's message. An empty key is refused.
    void open(const QString &path, const QByteArray &key);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }

    RowSet query(const QString &sql, const Params &params = {});
    int exec(const QString &sql, const Params &params = {});   // rows changed
    QVariant scalar(const QString &sql, const Params &params = {});
    // The first row the query reads; none when it reads no row.
    std::optional<Row> queryOne(const QString &sql, const Params &params = {});
    void execScript(const QString &script);                     // several statements, no parameters
    qint64 lastInsertId() const;

    bool inTransaction() const;
    void rollbackIfActive();

    sqlite3 *handle() const { return m_db; }
    int cachedStatementCount() const { return int(m_statements.size()); }

private:
    class Statement;
    struct CachedStatement {
        sqlite3_stmt *stmt = nullptr;
        bool busy = false;   // in use now: a nested run of the same text prepares its own
    };
    struct TextHash {
        size_t operator()(const QString &s) const noexcept { return qHash(s); }
    };
    static constexpr size_t kMaxCachedStatements = 400;

    [[noreturn]] void fail(const QString &what) const;
    void finalizeStatements(bool idleOnly);
    sqlite3 *m_db = nullptr;
    QString m_path;
    // node-based, so an entry stays where it is while others come and go
    std::unordered_map<QString, CachedStatement, TextHash> m_statements;
};

// One unit of work: BEGIN IMMEDIATE ... COMMIT, rolled back when it goes out
// of scope uncommitted. Inside a running transaction it nests as a savepoint.
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();

private:
    Database &m_db;
    QString m_savepoint;
    bool m_done = false;
};

