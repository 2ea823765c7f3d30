/*
 * Merging works on copies: FillMergeLeft snapshots the open bills into 合并区1, and the two move
 * functions shift single rows between it and 合并区2. Until MergeBills runs, no live bill is changed.
 * MergeBills then reads 合并区2 and rewrites the commissions, lines and open-bill row of each picked
 * court to the main court's bill number.
 */
#include "frontdesk/mergebills.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/utf8.h"
#include "frontdesk/billlines.h"
#include "frontdesk/openbill.h"
#include "frontdesk/partnerline.h"

namespace {
// Copy and delete share one transaction, so a row can't end up in both tables or in neither. Table
// names can't be bound as parameters, hence the arg() calls; the callers pass fixed names only. A
// pair absent from the source table inserts and deletes nothing.
void moveRow(Database &db, const QString &from, const QString &to, const QString &billNo, const QString &courtNo)
{
    const Params p{{S("zdh"), billNo}, {S("cdh"), courtNo}};
    Transaction t(db);
    db.exec(S("insert into [%1] ([帐单号],[场地号],[进场时间]) select [帐单号],[场地号],[进场时间] from [%2] "
              "where [帐单号]=:zdh and [场地号]=:cdh")
                .arg(to, from),
            p);
    db.exec(S("delete from [%1] where [帐单号]=:zdh and [场地号]=:cdh").arg(from), p);
    t.commit();
}
}

void FillMergeLeft(Database &db)
{
    Transaction t(db);
    db.exec(S("delete from [合并区1]"));
    db.exec(S("delete from [合并区2]"));
    db.exec(S(
        "insert into [合并区1] ([帐单号],[场地号],[进场时间]) select [帐单号],[场地号],[进场时间] from [顾客开单] order by rowid"));
    t.commit();
}

void MoveToMergeArea(Database &db, const QString &billNo, const QString &courtNo)
{
    moveRow(db, S("合并区1"), S("合并区2"), billNo, courtNo);
}

void MoveBackFromMergeArea(Database &db, const QString &billNo, const QString &courtNo)
{
    moveRow(db, S("合并区2"), S("合并区1"), billNo, courtNo);
}

RowSet MergeLeftRows(Database &db, const QString &courtFilter)
{
    const QString f = courtFilter.trimmed();
    if (f.isEmpty())
        return db.query(S("select [帐单号],[场地号],[进场时间] from [合并区1] order by rowid"));
    // instr takes the filter literally, so "%" or "_" typed by the user is no wildcard.
    return db.query(
        S("select [帐单号],[场地号],[进场时间] from [合并区1] where instr(lower([场地号]),lower(:f))>0 order by rowid"),
        {{S("f"), f}});
}

RowSet MergeRightRows(Database &db)
{
    return db.query(S("select [帐单号],[场地号],[进场时间] from [合并区2] order by rowid"));
}

void MergeBills(Database &db, const QString &mainCourt)
{
    const QString mainBill = OpenBillNoOfCourt(db, mainCourt);
    if (mainBill.isEmpty())
        throw Refusal(S("主单场地没有开单，不能合并！"));
    const RowSet right = MergeRightRows(db);
    Transaction t(db);
    for (int i = 0; i < right.size(); ++i) {
        const QString court = right.text(i, S("场地号"));
        // The main court may have been picked too. Its row already carries the main bill number,
        // so there is nothing to move.
        if (court.compare(mainCourt, Qt::CaseInsensitive) == 0)
            continue;
        const QString billNo = right.text(i, S("帐单号"));
        // The order matters: the commissions are found through the lines still stored under the
        // old bill number, so they go before the lines. The total is summed last, once lines and
        // row both carry mainBill.
        MoveBillCommissions(db, mainBill, billNo, court);
        MoveBillLines(db, mainBill, billNo, court);
        MoveOpenBillRowToBill(db, mainBill, billNo, court);
        ResumOpenBill(db, mainBill, court);
    }
    t.commit();
    Q_EMIT Notify().billChanged(mainBill, {});
}
