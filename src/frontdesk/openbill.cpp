/*
 * These are the single-statement steps on 顾客开单 that larger bookings combine; none opens a
 * transaction, so the caller's covers them. Bill number and court together pick one court's row,
 * while some steps use only one of the two and reach wider. The stored total is derived from 顾客消费
 * and has to be refreshed with ResumOpenBill after the lines change.
 */
#include "frontdesk/openbill.h"
#include "data/moneysum.h"

// SumMoneyColumns returns one sum per requested column; a single column is asked for, so the first
// is the total.
Money OpenBillLinesTotal(Database &db, const QString &billNo, const QString &courtNo)
{
    return SumMoneyColumns(db, QStringLiteral("顾客消费"), {QStringLiteral("消费金额")},
                           QStringLiteral("[帐单号]=:zdh and [场地号]=:cdh"),
                           {{QStringLiteral("zdh"), billNo}, {QStringLiteral("cdh"), courtNo}})
        .first();
}

void ResumOpenBill(Database &db, const QString &billNo, const QString &courtNo)
{
    // The total is recomputed from the lines, not adjusted by a difference, so a repeated call
    // gives the same result. Lines of 30 and 12.5 store 42.5 whatever was there before.
    db.exec(QStringLiteral("update [顾客开单] set [消费金额]=:je where [帐单号]=:zdh and [场地号]=:cdh"),
            {{QStringLiteral("je"), QVariant::fromValue(OpenBillLinesTotal(db, billNo, courtNo))},
             {QStringLiteral("zdh"), billNo},
             {QStringLiteral("cdh"), courtNo}});
}

void DeleteOpenBillRows(Database &db, const QString &billNo, const std::optional<QString> &courtNo)
{
    // Only nullopt means the whole bill. An empty court text still counts as a court and matches
    // only rows whose court number is empty.
    if (!courtNo)
        db.exec(QStringLiteral("delete from [顾客开单] where [帐单号]=:b"), {{QStringLiteral("b"), billNo}});
    else
        db.exec(QStringLiteral("delete from [顾客开单] where [帐单号]=:b and [场地号]=:c"),
                {{QStringLiteral("b"), billNo}, {QStringLiteral("c"), *courtNo}});
}

void InsertOpenBillRow(Database &db, const NewOpenBillRow &row)
{
    // The row starts with total 0, no actual leave time and '*' in place of a checkout number.
    // Lines added afterwards show in the total only after ResumOpenBill.
    db.exec(QStringLiteral("insert into [顾客开单] ([会员编号],[场地号],[押金金额],[消费金额],[帐单号],[进场时间],"
                           "[预离时间],[离场时间],[当前状态],[结帐单号],[计费方式],[开单员工],[备注]) values "
                           "(:hybh,:cdh,:yj,0,:zdh,:jcsj,:ylsj,null,'正在消费','*',:jffs,:kdyg,:bz)"),
            {{QStringLiteral("hybh"), row.memberNo},
             {QStringLiteral("cdh"), row.courtNo},
             {QStringLiteral("yj"), QVariant::fromValue(row.deposit)},
             {QStringLiteral("zdh"), row.billNo},
             {QStringLiteral("jcsj"), row.enterTime},
             {QStringLiteral("ylsj"), row.plannedLeave},
             {QStringLiteral("jffs"), row.billingType},
             {QStringLiteral("kdyg"), row.openedBy},
             {QStringLiteral("bz"), row.remark}});
}

void MoveOpenBillRowsToCourt(Database &db, const QString &oldCourt, const QString &newCourt)
{
    // This matches on the court alone, whatever the bill number, and leaves the lines in 顾客消费
    // untouched.
    db.exec(QStringLiteral("update [顾客开单] set [场地号]=:new where [场地号]=:old"),
            {{QStringLiteral("old"), oldCourt}, {QStringLiteral("new"), newCourt}});
}

void MoveOpenBillRowToBill(Database &db, const QString &mainBill, const QString &billNo, const QString &courtNo)
{
    // Entry time, deposit and total stay with the row. Afterwards the old bill number no longer
    // finds it, so later steps must use mainBill.
    db.exec(QStringLiteral("update [顾客开单] set [帐单号]=:main where [帐单号]=:zdh and [场地号]=:cdh"),
            {{QStringLiteral("main"), mainBill}, {QStringLiteral("zdh"), billNo}, {QStringLiteral("cdh"), courtNo}});
}

void SetOpenBillRegistration(Database &db, const QString &courtNo, Money deposit, const QString &remark)
{
    db.exec(QStringLiteral("update [顾客开单] set [押金金额]=:yj,[备注]=:bz where [场地号]=:cdh"),
            {{QStringLiteral("yj"), QVariant::fromValue(deposit)},
             {QStringLiteral("bz"), remark},
             {QStringLiteral("cdh"), courtNo}});
}
