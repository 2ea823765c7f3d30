#pragma once
// A named dataset of the data-access module: fixed SQL (or, for the scratch
// query, SQL set before each use), parameters bound by name, its rows read on
// open and dropped on close.
#include "data/database.h"

class Dataset {
public:
    Dataset(Database &db, QString name, QString sql = {});

    const QString &name() const { return m_name; }
    void setSql(const QString &sql);
    const QString &sql() const { return m_sql; }

    Dataset &param(const QString &name, const QVariant &value);
    void clearParams() { m_params.clear(); }

    const RowSet &open();      // SELECT: reads every row
    int execSQL();             // INSERT/UPDATE/DELETE: rows changed
    void close();
    bool isActive() const { return m_active; }
    const RowSet &rows() const { return m_rows; }
    int recordCount() const { return m_rows.size(); }

private:
    Database &m_db;
    QString m_name;
    QString m_sql;
    Params m_params;
    RowSet m_rows;
    bool m_active = false;
};
