#include "frontdesk/openbill.h"

Money OpenBillLinesTotal(Database &db, const QString &billNo, const QString &courtNo)
{
    return Money::fromRaw(db.scalar(QStringLiteral("select coalesce(sum([消费金额]),0) from [顾客消费] "
                                                   "where [帐单号]=:zdh and [场地号]=:cdh"),
                                    {{QStringLiteral("zdh"), billNo}, {QStringLiteral("cdh"), courtNo}})
                              .toLongLong());
}

void ResumOpenBill(Database &db, const QString &billNo, const QString &courtNo)
{
    db.exec(QStringLiteral("update [顾客开单] set [消费金额]=:je where [帐单号]=:zdh and [场地号]=:cdh"),
            {{QStringLiteral("je"), QVariant::fromValue(OpenBillLinesTotal(db, billNo, courtNo))},
             {QStringLiteral("zdh"), billNo}, {QStringLiteral("cdh"), courtNo}});
}
