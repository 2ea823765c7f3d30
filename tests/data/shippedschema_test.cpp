// The tables and rows a new database ships with, as one fingerprint: each
// table's stored definition and its rows in table order (the super user,
// whose password hash is salted anew at every build, left out). Moving a
// table's definition between the schema files keeps it; a changed column, a
// changed or reordered shipped row or a lost table changes it. A deliberate
// change of the schema writes the new fingerprint here.
#include "fixture.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {
const char *const kShippedFingerprint = "a8c9d05bab17b61463b671375c93b13531cf89fae856d1aa553a432a67c12469";

QString quotedRows(Database &db, const QString &table)
{
    QStringList cols;
    const RowSet info = db.query(QStringLiteral("PRAGMA table_info([%1])").arg(table));
    for (int r = 0; r < info.size(); ++r)
        cols << QStringLiteral("quote([%1])").arg(info.text(r, QStringLiteral("name")));
    const QString where =
        table == QStringLiteral("操作人员") ? QStringLiteral(" where [操作人员]<>'超级用户'") : QString();
    const RowSet rows = db.query(QStringLiteral("select %1 as [v] from [%2]%3 order by rowid")
                                     .arg(cols.join(QStringLiteral("||','||")), table, where));
    return rows.texts(QStringLiteral("v")).join(QLatin1Char('\n'));
}
}

class ShippedSchemaTest : public DbTest {};

TEST_F(ShippedSchemaTest, TheTablesAndRowsThatShipAreTheSameWhereverTheirDefinitionStands)
{
    const RowSet tables = db().query(QStringLiteral(
        "select [name],[sql] from sqlite_master where type='table' and name not like 'sqlite%' order by [name]"));
    EXPECT_EQ(tables.size(), 78);
    QByteArray text;
    for (int r = 0; r < tables.size(); ++r) {
        const QString name = tables.text(r, QStringLiteral("name"));
        text += (name + QLatin1Char('\n') + tables.text(r, QStringLiteral("sql")) + QLatin1Char('\n')
                 + quotedRows(db(), name) + QLatin1Char('\n'))
                    .toUtf8();
    }
    EXPECT_EQ(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().toStdString(),
              std::string(kShippedFingerprint));
}
