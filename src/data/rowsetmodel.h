#pragma once
// Shows the rows of a dataset in a grid: money columns as "0.00", rates and
// quantities where asked as "0.00", booleans as check marks, titles centred.
// The rows are a RowSet in memory, or KeyedRows whose cells are read as the
// grid shows them.
#include "data/keyedrows.h"
#include "data/rowset.h"

#include <QAbstractTableModel>
#include <QSet>

class RowSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RowSetModel(QObject *parent = nullptr);

    void setRows(const RowSet &rows);
    void setKeyedRows(const KeyedRows &rows);
    // the rows shown: a RowSet (empty while keyed rows are shown) ...
    const RowSet &rows() const { return m_rows; }
    // ... or keyed rows (empty while a RowSet is shown)
    const KeyedRows &keyedRows() const { return m_keyed; }
    bool isKeyed() const { return m_isKeyed; }
    void setMoneyColumns(const QStringList &names);        // shown as "0.00"
    void setTwoDecimalColumns(const QStringList &names);   // rates, quantities shown as "0.00"
    void setBoolColumns(const QStringList &names);         // shown as check boxes
    void setTitles(const QStringList &titles);             // header texts; column names otherwise

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    RowSet m_rows;
    KeyedRows m_keyed;
    bool m_isKeyed = false;
    const QStringList &columns() const { return m_isKeyed ? m_keyed.columns : m_rows.columns; }
    int column(const QString &name) const { return ColumnIndex(columns(), name); }
    QVariant cell(int row, int col) const;
    QSet<int> m_money;
    QSet<int> m_bool;
    QSet<int> m_twoDecimals;
    QStringList m_moneyNames, m_boolNames, m_twoDecimalNames, m_titles;
    void resolveColumns();
};
