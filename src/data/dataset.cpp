/*
 * Keeps one SQL text and its bound parameters, and runs them through a Database it holds by
 * reference, so that Database must outlive it.
 */
#include "data/dataset.h"

Dataset::Dataset(Database &db, QString name, QString sql)
    : m_db(db), m_name(std::move(name)), m_sql(std::move(sql)) {}

void Dataset::setSql(const QString &sql)
{
    close();
    m_sql = sql;
    m_params.clear();
}

Dataset &Dataset::param(const QString &name, const QVariant &value)
{
    m_params.insert(name, value);
    return *this;
}

const RowSet &Dataset::open()
{
    // If the query throws, the earlier rows and active flag stay as they were.
    m_rows = m_db.query(m_sql, m_params);
    m_active = true;
    return m_rows;
}

int Dataset::execSQL() { return m_db.exec(m_sql, m_params); }

void Dataset::close()
{
    m_rows = RowSet();
    m_active = false;
}
