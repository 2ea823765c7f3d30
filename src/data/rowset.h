#pragma once
// The rows a SELECT read, held in memory like a client-side recordset.
#include "data/money.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The place of a column among the names a SELECT gave, compared without
// regard to case as SQLite compares column names; -1 when missing.
int ColumnIndex(const QStringList &columns, const QString &name);

class RowSet {
public:
    QStringList columns;
    QVector<QVector<QVariant>> rows;

    int size() const { return int(rows.size()); }
    bool isEmpty() const { return rows.isEmpty(); }
    int column(const QString &name) const;   // -1 when missing

    QVariant value(int row, const QString &col) const;
    QVariant value(int row, int col) const { return rows.at(row).at(col); }
    QString text(int row, const QString &col) const;
    qint64 integer(int row, const QString &col) const;
    double real(int row, const QString &col) const;
    bool boolean(int row, const QString &col) const;
    Money money(int row, const QString &col) const;
    QDateTime dateTime(int row, const QString &col) const;
    bool isNull(int row, const QString &col) const;
    // the texts of one column, row by row
    QStringList texts(const QString &col) const;
};
