#include "data/rowsetmodel.h"
#include "data/decimal.h"

#include <QLocale>

RowSetModel::RowSetModel(QObject *parent) : QAbstractTableModel(parent) {}

void RowSetModel::setRows(const RowSet &rows)
{
    beginResetModel();
    m_rows = rows;
    resolveColumns();
    endResetModel();
}

void RowSetModel::setMoneyColumns(const QStringList &names) { m_moneyNames = names; resolveColumns(); }
void RowSetModel::setBoolColumns(const QStringList &names) { m_boolNames = names; resolveColumns(); }
void RowSetModel::setTwoDecimalColumns(const QStringList &names) { m_twoDecimalNames = names; resolveColumns(); }
void RowSetModel::setTitles(const QStringList &titles) { m_titles = titles; }

void RowSetModel::resolveColumns()
{
    m_money.clear();
    m_bool.clear();
    m_twoDecimals.clear();
    for (const QString &n : m_twoDecimalNames)
        if (int c = m_rows.column(n); c >= 0) m_twoDecimals.insert(c);
    for (const QString &n : m_moneyNames)
        if (int c = m_rows.column(n); c >= 0) m_money.insert(c);
    for (const QString &n : m_boolNames)
        if (int c = m_rows.column(n); c >= 0) m_bool.insert(c);
}

int RowSetModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows.size(); }
int RowSetModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.columns.size()); }

QVariant RowSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const QVariant v = m_rows.value(index.row(), index.column());
    if (m_bool.contains(index.column())) {
        if (role == Qt::CheckStateRole)
            return v.toLongLong() != 0 ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole)
            return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (m_money.contains(index.column()) && !v.isNull())
            return fmtMoney(Money::fromRaw(v.toLongLong()));
        if (role == Qt::DisplayRole && m_twoDecimals.contains(index.column()) && !v.isNull())
            return Fixed4::fromStored(v).toFixed(2);
        // quantities and rates: every digit, never "1e+09" from six significant ones
        if (role == Qt::DisplayRole && v.typeId() == QMetaType::Double)
            return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
        return v;
    }
    return {};
}

QVariant RowSetModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal) {
        if (role == Qt::DisplayRole)
            return section < m_titles.size() ? m_titles[section] : m_rows.columns.value(section);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
    }
    return QAbstractTableModel::headerData(section, o, role);
}
