#include "data/rowsetmodel.h"
#include "data/decimal.h"
#include "data/errors.h"

#include <QLocale>
#include <stdexcept>

RowSetModel::RowSetModel(QObject *parent) : QAbstractTableModel(parent) {}

void RowSetModel::setRows(const RowSet &rows)
{
    beginResetModel();
    m_rows = rows;
    m_keyed = KeyedRows();
    m_isKeyed = false;
    resolveColumns();
    endResetModel();
}

void RowSetModel::setKeyedRows(const KeyedRows &rows)
{
    beginResetModel();
    m_rows = RowSet();
    m_keyed = rows;
    m_isKeyed = true;
    resolveColumns();
    endResetModel();
}

// A cell of keyed rows is read from the database while the grid paints: a
// failed read shows an empty cell rather than unwinding through the paint.
QVariant RowSetModel::cell(int row, int col) const
{
    if (!m_isKeyed)
        return m_rows.value(row, col);
    try {
        return m_keyed.value(row, col);
    } catch (const DbError &e) {
        qWarning("%s", qPrintable(e.message()));
        return {};
    }
}

void RowSetModel::setMoneyColumns(const QStringList &names)
{
    m_moneyNames = names;
    resolveColumns();
}
void RowSetModel::setBoolColumns(const QStringList &names)
{
    m_boolNames = names;
    resolveColumns();
}
void RowSetModel::setTwoDecimalColumns(const QStringList &names)
{
    m_twoDecimalNames = names;
    resolveColumns();
}
void RowSetModel::setTitles(const QStringList &titles) { m_titles = titles; }

// A money or check-box column named that the rows do not have is a fault of
// the window (a misspelt name would show raw counts or numbers): it throws
// once rows with columns are set. Rows without columns (none read yet) pass.
void RowSetModel::resolveColumns()
{
    m_money.clear();
    m_bool.clear();
    const auto resolve = [this](const QStringList &names, QSet<int> &into) {
        for (const QString &n : names) {
            const int c = column(n);
            if (c >= 0)
                into.insert(c);
            else if (!columns().isEmpty())
                throw std::logic_error(QStringLiteral("表格没有列“%1”（现有列：%2）")
                                           .arg(n, columns().join(QStringLiteral("，")))
                                           .toStdString());
        }
    };
    m_twoDecimals.clear();
    resolve(m_twoDecimalNames, m_twoDecimals);
    resolve(m_moneyNames, m_money);
    resolve(m_boolNames, m_bool);
}

int RowSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_isKeyed ? m_keyed.size() : m_rows.size();
}
int RowSetModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(columns().size()); }

QVariant RowSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const QVariant v = cell(index.row(), index.column());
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
            return section < m_titles.size() ? m_titles[section] : columns().value(section);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
    }
    return QAbstractTableModel::headerData(section, o, role);
}
