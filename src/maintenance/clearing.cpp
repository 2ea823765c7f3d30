/*
 * Empties the listed tables and resets the state columns of two others in one transaction, then
 * announces it.
 */
#include "maintenance/clearing.h"
#include "data/database.h"
#include "data/notifier.h"

// Built once and returned by reference. The names go between brackets unescaped, so none may
// contain a closing bracket.
const QStringList &ClearedTables()
{
    static const QStringList t{QStringLiteral("单据汇总"),     QStringLiteral("单据明细"), QStringLiteral("调拨单号"),
                               QStringLiteral("兑换商品记录"), QStringLiteral("费用收入"), QStringLiteral("顾客开单"),
                               QStringLiteral("顾客消费"),     QStringLiteral("技师提醒"), QStringLiteral("结帐单"),
                               QStringLiteral("结帐单号"),     QStringLiteral("结帐清单"), QStringLiteral("进货单号"),
                               QStringLiteral("开房提醒"),     QStringLiteral("损溢单号"), QStringLiteral("退货单号"),
                               QStringLiteral("销售单号"),     QStringLiteral("预订包间"), QStringLiteral("员工提成")};
    return t;
}

void ClearBusinessData(Database &db)
{
    Transaction t(db);
    for (const QString &table : ClearedTables())
        db.exec(QStringLiteral("delete from [%1]").arg(table));
    db.exec(QStringLiteral("update [包间信息] set [状态]='可供'"));
    db.exec(QStringLiteral("update [技师] set [当前状态]='闲', [当前服务对象]=''"));
    // Not part of ClearedTables, but emptied in the same transaction.
    db.exec(QStringLiteral("delete from [即时提醒]"));
    t.commit();
    // Sent after the commit, so receivers that query again see the cleared data.
    Q_EMIT Notify().businessDataCleared();
}
