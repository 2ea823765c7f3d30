#pragma once
// One SQLCipher connection. Statements take named parameters (":name"),
// bound from a QVariantMap; values from the user are never spliced into SQL.
#include "data/row.h"
#include "data/rowset.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <optional>

struct sqlite3;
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

private:
    [[noreturn]] void fail(const QString &what) const;
    sqlite3 *m_db = nullptr;
    QString m_path;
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

// Doubles every single quote, for the few filter texts built from typed text.
QString quoteFilterText(const QString &text);
