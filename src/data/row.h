#pragma once
// One row a query read, its values by column name with the same typed
// getters as a RowSet.
#include "data/rowset.h"

class Row {
public:
    Row(QStringList columns, QVector<QVariant> values);

    const QStringList &columns() const { return m_set.columns; }
    QVariant value(const QString &col) const { return m_set.value(0, col); }
    QVariant value(int col) const { return m_set.value(0, col); }
    QString text(const QString &col) const { return m_set.text(0, col); }
    qint64 integer(const QString &col) const { return m_set.integer(0, col); }
    double real(const QString &col) const { return m_set.real(0, col); }
    bool boolean(const QString &col) const { return m_set.boolean(0, col); }
    Money money(const QString &col) const { return m_set.money(0, col); }
    QDateTime dateTime(const QString &col) const { return m_set.dateTime(0, col); }
    bool isNull(const QString &col) const { return m_set.isNull(0, col); }

private:
    RowSet m_set;   // exactly one row
};
