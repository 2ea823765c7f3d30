/*
 * Removes one member's rows from six tables in a single transaction, then announces the change; an
 * exception before the commit skips the announcement as well.
 */
#include "members/memberdeletion.h"
#include "data/notifier.h"

void DeleteMember(Database &db, const QString &memberNo)
{
    static const char *const kLogs[] = {"兑换商品记录", "会员充值", "会员计次充值",
                                        "会员计次信息", "会员转帐", "会员信息"};
    const Params p{{QStringLiteral("hybh"), memberNo}};
    Transaction tx(db);
    for (const char *table : kLogs)
        db.exec(QStringLiteral("delete from [%1] where [会员编号]=:hybh").arg(QString::fromUtf8(table)), p);
    tx.commit();
    Notify().membersChanged(memberNo);
}
