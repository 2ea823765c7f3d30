#include "frontdesk/openbill.h"
#include "data/moneysum.h"

Money OpenBillLinesTotal(Database &db, const QString &billNo, const QString &courtNo)
{
    return SumMoneyColumns(db, QStringLiteral("顾客消费"), {QStringLiteral("消费金额")},
                           QStringLiteral("[帐单号]=:zdh and [场地号]=:cdh"),
                           {{QStringLiteral("zdh"), billNo}, {QStringLiteral("cdh"), courtNo}})
        .first();
}

void ResumOpenBill(Database &db, const QString &billNo, const QString &courtNo)
{
    db.exec(QStringLiteral("update [顾客开单] set [消费金额]=:je where [帐单号]=:zdh and [场地号]=:cdh"),
            {{QStringLiteral("je"), QVariant::fromValue(OpenBillLinesTotal(db, billNo, courtNo))},
             {QStringLiteral("zdh"), billNo}, {QStringLiteral("cdh"), courtNo}});
}

void DeleteOpenBillRows(Database &db, const QString &billNo, const std::optional<QString> &courtNo)
{
    if (!courtNo)
        db.exec(QStringLiteral("delete from [顾客开单] where [帐单号]=:b"), {{QStringLiteral("b"), billNo}});
    else
        db.exec(QStringLiteral("delete from [顾客开单] where [帐单号]=:b and [场地号]=:c"),
                {{QStringLiteral("b"), billNo}, {QStringLiteral("c"), *courtNo}});
}
