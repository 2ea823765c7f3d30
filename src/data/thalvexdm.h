#pragma once
// The shared data-access module: the one connection mainADOC and the
// catalogue of named datasets the rules read.
#include "data/database.h"

#include <optional>

class ThalvexDMForm {
public:
    ThalvexDMForm();
    ~ThalvexDMForm();

    static ThalvexDMForm &instance();

    Database mainADOC;

    // Opens the database file with the given key and keeps both for reopening
    // (after a backup, a restore or a compaction).
    void connect(const QString &path, const QByteArray &key);
    void reopen();
    void close() { mainADOC.close(); }
    const QByteArray &key() const { return m_key; }
    QString databasePath() const { return m_path; }

    static QStringList catalogueNames();
    // The fixed SQL of a named dataset; throws DbError for an unknown name.
    static QString catalogueSql(const QString &name);

private:
    QByteArray m_key;
    QString m_path;
};

// Shorthand for the module and its connection.
inline ThalvexDMForm &DM() { return ThalvexDMForm::instance(); }
inline Database &DB() { return ThalvexDMForm::instance().mainADOC; }

// The rows of a named dataset, read on the given connection with the
// parameters bound by name: how the rules read the catalogue's datasets.
RowSet queryDataset(Database &db, const QString &name, const Params &params = {});
std::optional<Row> queryDatasetRow(Database &db, const QString &name, const Params &params = {});

// Registers catalogue SQL of a dataset that one subsystem alone uses.
struct DatasetDefinition {
    DatasetDefinition(const char *name, const char *sql);
};
