#pragma once
// Compaction of the database file: a compacted, keyed copy is written to
// data/sport1.kvd (mode 0600, like the key), checked page by page and table
// by table, synced and renamed over data/sport.kvd in one step. Any failure
// leaves data/sport.kvd as it was and the connection open.
#include "maintenance/backup.h"

#include <QMap>

class Database;

// Row count of every table of the database.
QMap<QString, qint64> TableRowCounts(Database &db);

// On failure the reason is the technical detail shown after kCompactionFailed.
MaintenanceResult CompactDataFile(ThalvexDMForm &dm, const ProgressSpan &progress = {});
inline const QString kCompactionFailed =
    QStringLiteral("压缩失败,可能是其它程序也打开了此数据库，请退出其它程序后再试。");
