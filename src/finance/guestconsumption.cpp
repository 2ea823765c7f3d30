/*
 * Supplies the consumption lines of open bills and of settled ones, and narrows them by keyword
 * and settlement state. The two datasets are defined here and run by name. The filters work on a
 * RowSet that has already been fetched, so changing a choice or a keyword needs no new query. The
 * choice lists, the state table and the key numbers are linked by index alone.
 */
#include "finance/guestconsumption.h"
#include "data/rowfilter.h"
#include "data/textmatch.h"
#include "data/thalvexdm.h"

namespace {
const DatasetDefinition kOnSite("ADODS_zdxf", "select * from [顾客消费] order by [场地号], [消费项目], rowid");
// The inner join supplies the settlement state and leaves out lines whose bill number has no row
// in 结帐单.
const DatasetDefinition kDeparted("ADOQ_ldxf",
                                  "select i.[帐单号],i.[场地号],b.[结帐状态],i.[消费项目],i.[项目单价],i.[打折比例],"
                                  "i.[消费数量],i.[应收金额],i.[入帐时间],i.[消费结束时间],i.[记帐人],i.[陪练] "
                                  "from [结帐清单] i join [结帐单] b on b.[帐单号]=i.[帐单号] "
                                  "where i.[消费结束时间]>=:time1 and i.[消费结束时间]<=:time2 "
                                  "order by i.[消费结束时间], i.rowid");
// the state each choice of the departed tab keeps; empty: every state
const QString kStates[] = {QString(), QStringLiteral("已结帐"), QStringLiteral("挂帐"), QStringLiteral("免费"),
                           QStringLiteral("退单")};
}

namespace Queries {

RowSet OnSiteLines(Database &db) { return queryDataset(db, QStringLiteral("ADODS_zdxf")); }

RowSet DepartedLines(Database &db, const QueryPeriod &period)
{
    return queryDataset(db, QStringLiteral("ADOQ_ldxf"),
                        {{QStringLiteral("time1"), period.from}, {QStringLiteral("time2"), period.to}});
}

const QStringList &OnSiteKeyChoices()
{
    static const QStringList c{QStringLiteral("按场地号"), QStringLiteral("按消费项目")};
    return c;
}

const QStringList &DepartedStateChoices()
{
    static const QStringList c{QStringLiteral("离场宾客"), QStringLiteral("结帐宾客"), QStringLiteral("挂帐宾客"),
                               QStringLiteral("免费宾客"), QStringLiteral("退单宾客")};
    return c;
}

const QStringList &DepartedKeyChoices()
{
    static const QStringList c{QStringLiteral("按结帐单号"), QStringLiteral("按消费项目")};
    return c;
}

RowSet FilterOnSiteLines(const RowSet &lines, int key, const QString &keyword)
{
    // Every key other than 1, including -1 for no selection, searches the court column.
    const QString column = key == 1 ? QStringLiteral("消费项目") : QStringLiteral("场地号");
    return FilterRows(lines, [&](int r) { return ContainsTyped(lines.text(r, column), keyword); });
}

RowSet FilterDepartedLines(const RowSet &lines, int state, int key, const QString &keyword)
{
    // Choice 2 keeps only 挂帐 lines. Choice 0 and any index outside the table give an empty text,
    // which switches the state test off.
    const QString wanted = state > 0 && state < int(std::size(kStates)) ? kStates[state] : QString();
    const QString column = key == 1 ? QStringLiteral("消费项目") : QStringLiteral("帐单号");
    return FilterRows(lines, [&](int r) {
        return (wanted.isEmpty() || lines.text(r, QStringLiteral("结帐状态")) == wanted)
            && ContainsTyped(lines.text(r, column), keyword);
    });
}

}   // namespace Queries
