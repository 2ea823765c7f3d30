/*
 * Holds the shared connection and a map from dataset name to SQL text, which the query helpers
 * look up and run on the connection they are given. DatasetDefinition objects add their SQL as
 * they are constructed, the shared datasets when the module first is. connect must come before
 * reopen, which relies on the path and key it kept.
 */
#include "data/thalvexdm.h"
#include "data/dbbuilder.h"
#include "data/errors.h"

#include <QMap>

namespace {
QMap<QString, QString> &catalogue()
{
    // Built on first use, so a static DatasetDefinition in another source file can register
    // whatever the order in which the files are initialised.
    static QMap<QString, QString> c;
    return c;
}
}

// shared catalogue, defined in datasets.cpp
void registerSharedDatasets(QMap<QString, QString> &c);

DatasetDefinition::DatasetDefinition(const char *name, const char *sql)
{
    catalogue().insert(QString::fromUtf8(name), QString::fromUtf8(sql));
}

ThalvexDMForm::ThalvexDMForm()
{
    static bool shared = false;
    if (!shared) {
        registerSharedDatasets(catalogue());
        shared = true;
    }
}

ThalvexDMForm::~ThalvexDMForm() = default;

ThalvexDMForm &ThalvexDMForm::instance()
{
    static ThalvexDMForm dm;
    return dm;
}

void ThalvexDMForm::connect(const QString &path, const QByteArray &key)
{
    mainADOC.open(path, key);
    EnsureIndexes(mainADOC);
    // Reached only when the open and the index step return normally; an exception from either
    // leaves the former path and key in place.
    m_path = path;
    m_key = key;
}

void ThalvexDMForm::reopen()
{
    mainADOC.close();
    mainADOC.open(m_path, m_key);
    EnsureIndexes(mainADOC);
}

QStringList ThalvexDMForm::catalogueNames() { return catalogue().keys(); }

QString ThalvexDMForm::catalogueSql(const QString &name)
{
    instance();   // the shared catalogue is registered with the module
    const auto c = catalogue().constFind(name);
    if (c == catalogue().cend())
        throw DbError(QStringLiteral("数据集 %1 不存在").arg(name));
    return c.value();
}

RowSet queryDataset(Database &db, const QString &name, const Params &params)
{
    return db.query(ThalvexDMForm::catalogueSql(name), params);
}

std::optional<Row> queryDatasetRow(Database &db, const QString &name, const Params &params)
{
    return db.queryOne(ThalvexDMForm::catalogueSql(name), params);
}
