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
#include <functional>
#include <optional>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;
using Params = QVariantMap;
class Fixed4;

// The current row of a stepped read: its cells read straight from the
// statement, converted only when asked for. Valid during the visit only.
class StepRow {
public:
    explicit StepRow(sqlite3_stmt *st) : m_st(st) {}
    int columnCount() const;
    QString columnName(int col) const;
    bool isNull(int col) const;
    qint64 integer(int col) const;
    Money money(int col) const { return Money::fromRaw(integer(col)); }
    // a stored quantity or rate, read as Fixed4::fromStored reads it
    Fixed4 fixed4(int col) const;
    QString text(int col) const;
    // the stored UTF-8 bytes of a text cell, without a copy
    QByteArrayView utf8(int col) const;
    QVariant value(int col) const;   // as query() gives it

private:
    sqlite3_stmt *m_st;
};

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
    // Steps through the rows of a query, handing each to visit, without
    // keeping any: reports aggregate as they read and lists convert the
    // cells they show.
    void forEachRow(const QString &sql, const Params &params, const std::function<void(const StepRow &)> &visit);
    int exec(const QString &sql, const Params &params = {});   // rows changed
    QVariant scalar(const QString &sql, const Params &params = {});
    // The first row the query reads; none when it reads no row.
    std::optional<Row> queryOne(const QString &sql, const Params &params = {});
    void execScript(const QString &script);   // several statements, no parameters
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
