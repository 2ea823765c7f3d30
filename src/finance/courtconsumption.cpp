/*
 * Reads what an occupied court has consumed so far, keeping no state between calls.
 * CheckCourtForConsumption throws unless the court is stored as occupied; ReadCourtConsumption
 * goes from the court to its open bill number, then from both to the lines it totals. The read
 * does not repeat the check: without an open bill it just returns nothing.
 */
#include "finance/courtconsumption.h"
#include "data/errors.h"
#include "data/thalvexdm.h"
#include "frontdesk/billlines.h"

namespace Queries {

void CheckCourtForConsumption(Database &db, const QString &courtNo)
{
    if (courtNo.isEmpty())
        throw Refusal(kNoCourtChosen, MsgIcon::Exclamation);
    // A number that matches no row is refused with the same message as a court in another state.
    const auto court = queryDatasetRow(db, QStringLiteral("ADOQ_bjxxcdbh"), {{QStringLiteral("cdbh"), courtNo}});
    if (!court || court->text(QStringLiteral("状态")) != QStringLiteral("占用"))
        throw Refusal(kCourtNotOccupied, MsgIcon::Exclamation);
}

int GuestsOnSite(Database &db)
{
    return int(db.scalar(QStringLiteral("select count(*) from [顾客开单]")).toLongLong());
}

QVector<OccupiedType> OccupiedCourtTree(Database &db)
{
    QVector<OccupiedType> tree;
    for (const QString &type : queryDataset(db, QStringLiteral("ADODS_listbjlx")).texts(QStringLiteral("场地类型")))
        tree.push_back({type,
                        db.query(QStringLiteral("select [场地编号] from [包间信息] where [名称]=:mc and "
                                                "[状态]='占用' order by [场地编号]"),
                                 {{QStringLiteral("mc"), type}})
                            .texts(QStringLiteral("场地编号"))});
    return tree;
}

std::optional<CourtConsumption> ReadCourtConsumption(Database &db, const QString &courtNo)
{
    const QString billNo = OpenBillNoOfCourt(db, courtNo);
    if (billNo.isEmpty())
        return std::nullopt;
    CourtConsumption c;
    c.courtNo = courtNo;
    c.billNo = billNo;
    // Both keys are passed because one bill can span several courts, and just this court's lines
    // may enter the total.
    c.lines = queryDataset(db, QStringLiteral("ADOQ_xfmx"),
                           {{QStringLiteral("zdh"), billNo}, {QStringLiteral("cdh"), courtNo}});
    for (int r = 0; r < c.lines.size(); ++r)
        c.total += c.lines.money(r, QStringLiteral("消费金额"));
    return c;
}

}   // namespace Queries
